#pragma once
// The process's screen (every visible window, in level order) as UIWindow::screenImage draws
// it, kept between frames: each window has frames of its own (see CAFrameRenderer), and the
// screen is composited again only where a window changed, came, went or moved. A frame is drawn
// from a snapshot of the windows taken on the main queue, either at once on the caller's thread
// (render) or on the frames' own drawing thread (beginFrame), so that a window's loop goes on
// taking input while a large change is drawn. Made, read and ended on the main queue.

#include "CoreGraphics/CGGeometry.hpp"
#include "QuartzCore/CAFrameRenderer.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class CGImage;

class ScreenFrames {
public:
    explicit ScreenFrames(double scale);
    // Waits for a frame being drawn, then ends the drawing thread.
    ~ScreenFrames();
    ScreenFrames(const ScreenFrames&) = delete;
    ScreenFrames& operator=(const ScreenFrames&) = delete;

    // What the screen shows at one moment: each visible window's snapshot and where it lands,
    // in screen pixels.
    struct Snapshot {
        struct Window {
            // The window, only to be compared off the main queue.
            const void* window = nullptr;
            std::weak_ptr<const void> alive;
            CAFrameRenderer::Snapshot frame;
            CGRect destination;
        };
        std::size_t width = 0;
        std::size_t height = 0;
        std::vector<Window> windows;
    };
    // The windows' passes run, then each is copied. Main queue only.
    [[nodiscard]] Snapshot snapshot() const;

    // Brings the picture up to date with the screen now, on the calling (main) thread, after
    // the frame in flight if there is one (which it takes); returns the screen pixels drawn
    // again, empty when nothing changed.
    CGRect render();

    // Takes the screen's snapshot and draws it on the drawing thread; false, taking nothing,
    // while the frame begun before is still being drawn or waits to be taken (so at most one
    // frame is on its way, and the next one shows the screen as it is when it begins).
    bool beginFrame();
    // Whether a frame begun has not been taken yet (it is being drawn, or is drawn).
    [[nodiscard]] bool hasFrameInFlight() const;
    // The frame begun, once drawn: the screen pixels it drew again (empty when nothing
    // changed). None while it is being drawn, or when no frame is in flight. Rethrows what its
    // drawing threw.
    std::optional<CGRect> takeDrawnFrame();
    // Waits until the frame begun (if any) is drawn.
    void waitUntilDrawn() const;

    // The picture, read while no frame is being drawn (the readers below wait for one).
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
