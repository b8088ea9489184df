#pragma once
// A desktop window (SDL2) that shows the process's screen and turns the mouse and keyboard into a
// finger and the keyboard of the phone: mouse down, drag and up are a touch (taps, swipes, pans),
// the wheel (and a touchpad's scroll) scrolls the scroll view under the pointer, typed text goes
// to the view that has the keyboard, Backspace and Return are its keys, and Return and Escape
// answer a number keyboard's accessory bar (its default and cancel controls). A permission prompt
// waiting for its answer shows as an alert that a click answers. Its events are polled from our
// own run loop (no second main loop), and the screen's pixels are written into the window's own
// pixels (shared with the display, no GL): phone-sized at the device's scale, shrunk to fit the
// display. A frame is drawn on the display's refresh when something ran, moved or changed in a
// layer, and only its damage (what changed since the frame before) is drawn, written and sent to
// the display; a change larger than half a refresh's drawing is drawn in parts over the next
// turns, the events between them taken. Closed by the desktop or destroyed by another program,
// the window ends its turns. Main thread only.

#include "CoreGraphics/CGGeometry.hpp"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>

class CGImage;

// The process's screen (every visible window, in level order) as UIWindow::screenImage draws
// it, kept between frames: each window has frames of its own (see CAFrameRenderer), and the
// screen is composited again only where a window changed, came, went or moved.
class ScreenFrames {
public:
    explicit ScreenFrames(double scale);
    ~ScreenFrames();
    ScreenFrames(const ScreenFrames&) = delete;
    ScreenFrames& operator=(const ScreenFrames&) = delete;

    // Brings the picture up to date (the windows' passes run first); returns the screen pixels
    // drawn again, empty when nothing changed. With a `budget` in seconds, the windows are drawn
    // in parts (CAFrameRenderer::render) and drawing stops once it has gone: what is left is
    // drawn by the next renders.
    CGRect render(double budget = std::numeric_limits<double>::infinity());
    // Whether parts of a change are still to be drawn.
    [[nodiscard]] bool hasPendingDamage() const;
    [[nodiscard]] std::size_t width() const;
    [[nodiscard]] std::size_t height() const;
    // Premultiplied alpha, red, green, blue in native 32-bit words, stride() bytes a row.
    [[nodiscard]] const std::uint8_t* pixels() const;
    [[nodiscard]] std::size_t stride() const;
    [[nodiscard]] std::shared_ptr<CGImage> makeImage() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

class AppWindow {
public:
    // Opens the window for a screen of `screenSize` points at `scale` pixels per point (less when
    // that does not fit the display). None, with the reason in `why`, when no display is there.
    [[nodiscard]] static std::unique_ptr<AppWindow> open(CGSize screenSize, double scale,
                                                         const std::string& title,
                                                         std::string* why = nullptr);
    AppWindow(const AppWindow&) = delete;
    AppWindow& operator=(const AppWindow&) = delete;
    ~AppWindow();

    // Pixels per point of the window's picture.
    [[nodiscard]] double scale() const;
    // The window's id on the display (for tools that find it there).
    [[nodiscard]] std::uint32_t windowID() const;
    // Where the window's picture sits on the display, in display pixels.
    [[nodiscard]] CGRect frameOnDisplay() const;

    // One turn, never waiting: takes the window's events, runs the app's work that is due, and
    // draws a frame when anything ran or moved and the display's next refresh has come. False
    // once the window has been closed.
    bool pump();
    // Waits for the next refresh or an event, whichever comes first (at most one refresh).
    void waitForNextTurn();
    // Turns until the window is closed.
    void run();
    // The picture the window shows now (the last one drawn).
    [[nodiscard]] std::shared_ptr<CGImage> shownImage() const;
    // Frames drawn and shown since the window opened (those where something changed).
    [[nodiscard]] unsigned framesShown() const;
    // The display's refresh rate the frames keep to, in frames per second.
    [[nodiscard]] double refreshRate() const;

private:
    struct Impl;
    explicit AppWindow(std::unique_ptr<Impl> impl);
    void redraw();

    std::unique_ptr<Impl> impl_;
};
