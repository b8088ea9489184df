#pragma once
// A desktop window (SDL2) that shows the process's screen and turns the mouse and keyboard into a
// finger and the keyboard of the phone: mouse down, drag and up are a touch (taps, swipes, pans),
// typed text goes to the view that has the keyboard, and Backspace and Return are its keys. Its
// events are polled from our own run loop (no second main loop), and the screen's pixels go
// straight into a texture: phone-sized at the device's scale, shrunk to fit the display, redrawn
// when something ran or moved. Main thread only.

#include "CoreGraphics/CGGeometry.hpp"

#include <memory>
#include <optional>
#include <string>

class CGImage;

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

    // One turn: takes the window's events, runs the app's work that is due, and redraws when
    // anything ran or moved. False once the window has been closed.
    bool pump();
    // Turns until the window is closed.
    void run();
    // The picture the window shows now (the last one drawn).
    [[nodiscard]] std::shared_ptr<CGImage> shownImage() const;

private:
    struct Impl;
    explicit AppWindow(std::unique_ptr<Impl> impl);
    void redraw();

    std::unique_ptr<Impl> impl_;
};
