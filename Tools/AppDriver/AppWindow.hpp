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
// the display. A frame is drawn off the main thread from a snapshot of the screen (see
// ScreenFrames): the loop goes on taking events while it is drawn, and shows it once it is done;
// what changed meanwhile is the next frame, begun as soon as that one is shown. Closed by the
// desktop or destroyed by another program, the window ends its turns. Main thread only.

#include "AppDriver/ScreenFrames.hpp"
#include "CoreGraphics/CGGeometry.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class CGImage;

class AppWindow {
public:
    // Opens the window for a screen of `screenSize` points at `scale` pixels per point (less when
    // that does not fit the display, and then a scale at which the screen is whole pixels wide and
    // high: wholePixelScale). None, with the reason in `why`, when no display is there.
    [[nodiscard]] static std::unique_ptr<AppWindow> open(CGSize screenSize, double scale,
                                                         const std::string& title,
                                                         std::string* why = nullptr);
    // The largest scale up to `scale` at which a screen of `screenSize` (whole points) is whole
    // pixels wide and high, so no column or row of the picture is only partly the screen's (a
    // partly covered edge pixel shows grey); `scale` itself when the size is not whole points or
    // when that scale would be below 0.1.
    [[nodiscard]] static double wholePixelScale(CGSize screenSize, double scale);
    AppWindow(const AppWindow&) = delete;
    AppWindow& operator=(const AppWindow&) = delete;
    ~AppWindow();

    // Pixels per point of the window's picture.
    [[nodiscard]] double scale() const;
    // The window's id on the display (for tools that find it there).
    [[nodiscard]] std::uint32_t windowID() const;
    // Where the window's picture sits on the display, in display pixels.
    [[nodiscard]] CGRect frameOnDisplay() const;

    // One turn, never waiting: takes the window's events, runs the app's work that is due,
    // shows the frame drawn since the turn before, and begins the next one when anything ran or
    // moved, the display's next refresh has come and no frame is being drawn. False once the
    // window has been closed.
    bool pump();
    // Waits for the next refresh or an event, whichever comes first (at most one refresh; a
    // millisecond while a frame is being drawn, so that it shows once done).
    void waitForNextTurn();
    // Turns until the window is closed.
    void run();
    // The picture the window shows now, or the one it shows next once a frame being drawn is
    // done (which it waits for).
    [[nodiscard]] std::shared_ptr<CGImage> shownImage() const;
    // Frames drawn and shown since the window opened (those where something changed).
    [[nodiscard]] unsigned framesShown() const;
    // The display's refresh rate the frames keep to, in frames per second.
    [[nodiscard]] double refreshRate() const;

private:
    struct Impl;
    explicit AppWindow(std::unique_ptr<Impl> impl);
    // Begins drawing the next frame; shows the frame drawn, once it is.
    void beginFrame();
    void showDrawnFrame();

    std::unique_ptr<Impl> impl_;
};
