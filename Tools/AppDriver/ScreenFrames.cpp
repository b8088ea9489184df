#include "AppDriver/ScreenFrames.hpp"

#include "CoreGraphics/CGContext.hpp"
#include "CoreGraphics/CGImage.hpp"
#include "CoreGraphics/detail/CairoPath.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/UIScreen.hpp"
#include "UIKit/UIWindow.hpp"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>

namespace {

bool sameOwner(const std::weak_ptr<const void>& a, const std::weak_ptr<const void>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

} // namespace

// The drawing thread's states, kept under `mutex`:
//   idle      no frame in flight; the main queue reads and draws the picture (render).
//   drawing   beginFrame handed a snapshot to the thread (`job`), which owns the picture until
//             it has drawn it; the main queue waits before it reads the picture.
//   drawn     the thread has set `result` (or `failure`) and holds the snapshot in `finished`;
//             takeDrawnFrame hands the result out, releases the snapshot on the main queue and
//             goes back to idle.
// The thread is started by the first beginFrame and ended by the destructor.
struct ScreenFrames::Impl {
    struct Shown {
        const void* window = nullptr;
        std::weak_ptr<const void> alive;
        std::unique_ptr<CAFrameRenderer> frames;
        // Where its frame lands on the screen, in screen pixels.
        CGRect destination;
    };
    double scale = 1;
    // The picture, and the windows composited in it, in their order: the drawing thread's while
    // a frame is being drawn, the main queue's otherwise.
    std::shared_ptr<CGContext> screen;
    std::vector<Shown> shown;

    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    std::optional<Snapshot> job;
    bool drawing = false;
    bool inFlight = false;
    std::optional<CGRect> result;
    std::exception_ptr failure;
    std::optional<Snapshot> finished;
    bool stopping = false;
    std::thread thread;

    CGRect draw(const Snapshot& snapshot);
    void composite(CGRect damage);
    void serve();
    void waitUntilDrawn() const {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return !drawing; });
    }
};

// Composites the windows over the cleared `damage`, as screenImage draws each window's picture
// into the screen's.
void ScreenFrames::Impl::composite(CGRect damage) {
    cairo_t* cr = detail::cairoContext(*screen);
    cairo_save(cr);
    cairo_identity_matrix(cr);
    detail::clipAndClear(cr, damage);
    for (const auto& item : shown) {
        const auto& frames = *item.frames;
        if (!frames.pixels() || !item.destination.intersects(damage)) continue;
        cairo_surface_t* surface = cairo_image_surface_create_for_data(
            const_cast<unsigned char*>(frames.pixels()), CAIRO_FORMAT_ARGB32,
            static_cast<int>(frames.width()), static_cast<int>(frames.height()),
            static_cast<int>(frames.stride()));
        const CGRect r = item.destination;
        cairo_save(cr);
        detail::appendPath(cr, CGPath::make(r));
        cairo_clip(cr);
        cairo_translate(cr, r.minX(), r.minY());
        cairo_scale(cr, r.width() / static_cast<double>(frames.width()),
                    r.height() / static_cast<double>(frames.height()));
        cairo_set_source_surface(cr, surface, 0, 0);
        cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint_with_alpha(cr, 1);
        cairo_restore(cr);
        cairo_surface_destroy(surface);
    }
    cairo_restore(cr);
}

CGRect ScreenFrames::Impl::draw(const Snapshot& snapshot) {
    const CGRect whole{0, 0, CGFloat(snapshot.width), CGFloat(snapshot.height)};
    CGRect damage;
    if (!screen || screen->width() != snapshot.width || screen->height() != snapshot.height) {
        screen = CGContext::makeBitmap(snapshot.width, snapshot.height);
        damage = whole;
    }
    std::vector<Shown> now;
    for (const auto& window : snapshot.windows) {
        const auto was = std::find_if(shown.begin(), shown.end(), [&](const Shown& s) {
            return s.window == window.window && sameOwner(s.alive, window.alive);
        });
        Shown item;
        item.window = window.window;
        item.alive = window.alive;
        item.frames = was != shown.end() ? std::move(was->frames)
                                         : std::make_unique<CAFrameRenderer>(scale);
        item.destination = window.destination;
        const CGRect drawn = item.frames->render(window.frame);
        const bool placedAsBefore =
            was != shown.end() && was->destination == item.destination &&
            was - shown.begin() == static_cast<std::ptrdiff_t>(now.size());
        if (!placedAsBefore) {
            damage = damage.unionWith(item.destination);
            if (was != shown.end()) damage = damage.unionWith(was->destination);
        } else if (!drawn.isEmpty()) {
            const CGRect d = item.destination;
            const double sx = d.width() / static_cast<double>(item.frames->width());
            const double sy = d.height() / static_cast<double>(item.frames->height());
            // A pixel more for the filter that scales a window drawn at another size.
            damage = damage.unionWith(CGRect{d.minX() + drawn.minX() * sx,
                                             d.minY() + drawn.minY() * sy, drawn.width() * sx,
                                             drawn.height() * sy}
                                          .insetBy(-1, -1));
        }
        now.push_back(std::move(item));
    }
    for (const auto& item : shown)
        if (item.frames) damage = damage.unionWith(item.destination); // gone or hidden
    shown = std::move(now);
    damage = damage.intersection(whole).integral();
    if (damage.isEmpty()) return {};
    composite(damage);
    return damage;
}

void ScreenFrames::Impl::serve() {
    std::unique_lock lock(mutex);
    for (;;) {
        changed.wait(lock, [this] { return stopping || job; });
        if (stopping) return;
        Snapshot snapshot = std::move(*job);
        job.reset();
        lock.unlock();
        std::optional<CGRect> drawn;
        std::exception_ptr error;
        try {
            drawn = draw(snapshot);
        } catch (...) {
            error = std::current_exception();
        }
        lock.lock();
        result = drawn;
        failure = error;
        // The copies go on the main queue, with the frame.
        finished = std::move(snapshot);
        drawing = false;
        changed.notify_all();
    }
}

ScreenFrames::ScreenFrames(double scale) : impl_(std::make_unique<Impl>()) {
    impl_->scale = scale;
}

ScreenFrames::~ScreenFrames() {
    auto& impl = *impl_;
    if (!impl.thread.joinable()) return;
    {
        const std::lock_guard lock(impl.mutex);
        impl.stopping = true;
    }
    impl.changed.notify_all();
    impl.thread.join();
}

ScreenFrames::Snapshot ScreenFrames::snapshot() const {
    const double scale = impl_->scale;
    const CGRect bounds = UIScreen::mainScreen()->bounds();
    Snapshot snapshot;
    snapshot.width = static_cast<std::size_t>(std::ceil(bounds.width() * scale));
    snapshot.height = static_cast<std::size_t>(std::ceil(bounds.height() * scale));
    for (const auto& window : UIWindow::windows()) {
        if (window->isHidden()) continue;
        window->runPasses();
        Snapshot::Window shown;
        shown.window = window.get();
        shown.alive = window;
        shown.frame = CAFrameRenderer::snapshot(*window->layer());
        // Pixel for pixel: a destination a fraction of a pixel smaller than the picture would
        // resample it, smearing a column of letters where the shift reaches half a pixel.
        shown.destination = UIWindow::pictureFrameOnScreen(window->frame(), scale);
        snapshot.windows.push_back(std::move(shown));
    }
    return snapshot;
}

CGRect ScreenFrames::render() {
    impl_->waitUntilDrawn();
    // A frame drawn and not taken yet is part of what this one brings up to date.
    const CGRect before = takeDrawnFrame().value_or(CGRect{});
    return before.unionWith(impl_->draw(snapshot()));
}

bool ScreenFrames::beginFrame() {
    auto& impl = *impl_;
    if (hasFrameInFlight()) return false;
    auto next = snapshot();
    {
        const std::lock_guard lock(impl.mutex);
        impl.job = std::move(next);
        impl.drawing = impl.inFlight = true;
    }
    // The picture's own thread, so that a window's loop never waits for its drawing; it touches
    // nothing but the snapshot and the picture.
    if (!impl.thread.joinable()) impl.thread = std::thread([&impl] { impl.serve(); });
    impl.changed.notify_all();
    return true;
}

bool ScreenFrames::hasFrameInFlight() const {
    const std::lock_guard lock(impl_->mutex);
    return impl_->inFlight;
}

std::optional<CGRect> ScreenFrames::takeDrawnFrame() {
    auto& impl = *impl_;
    std::optional<Snapshot> released;
    std::optional<CGRect> result;
    std::exception_ptr failure;
    {
        const std::lock_guard lock(impl.mutex);
        if (!impl.inFlight || impl.drawing) return std::nullopt;
        impl.inFlight = false;
        released = std::exchange(impl.finished, std::nullopt);
        result = std::exchange(impl.result, std::nullopt);
        failure = std::exchange(impl.failure, nullptr);
    }
    if (failure) std::rethrow_exception(failure);
    return result.value_or(CGRect{});
}

void ScreenFrames::waitUntilDrawn() const { impl_->waitUntilDrawn(); }

std::size_t ScreenFrames::width() const {
    waitUntilDrawn();
    return impl_->screen ? impl_->screen->width() : 0;
}

std::size_t ScreenFrames::height() const {
    waitUntilDrawn();
    return impl_->screen ? impl_->screen->height() : 0;
}

const std::uint8_t* ScreenFrames::pixels() const {
    waitUntilDrawn();
    return impl_->screen ? impl_->screen->bytes().data : nullptr;
}

std::size_t ScreenFrames::stride() const {
    waitUntilDrawn();
    return impl_->screen ? impl_->screen->bytes().bytesPerRow : 0;
}

std::shared_ptr<CGImage> ScreenFrames::makeImage() const {
    waitUntilDrawn();
    return impl_->screen ? impl_->screen->makeImage() : nullptr;
}
