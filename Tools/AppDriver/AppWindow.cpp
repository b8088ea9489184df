#include "AppDriver/AppWindow.hpp"

#include "AVFoundation/AVAudioOutput.hpp"
#include "AppDriver/AppDriver.hpp"
#include "AppDriver/AppPromptWindow.hpp"
#include "CoreGraphics/CGImage.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/Shared.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UIWindow.hpp"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <tuple>
#include <utility>
#include <vector>

// MARK: The window's sound

namespace {

// Plays what the players write through the desktop's sound: the samples are queued on the
// device, which plays them on its own thread.
class DesktopAudioSink : public AVAudioSink {
public:
    // None when the desktop has no sound device.
    static std::shared_ptr<DesktopAudioSink> open() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
        SDL_AudioSpec wanted{};
        wanted.freq = 48000;
        wanted.format = AUDIO_F32SYS;
        wanted.channels = 2;
        wanted.samples = 1024;
        const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        if (device == 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return nullptr;
        }
        SDL_PauseAudioDevice(device, 0);
        return Foundation::makeShared<DesktopAudioSink>(device);
    }
    explicit DesktopAudioSink(SDL_AudioDeviceID device) : device_(device) {}
    ~DesktopAudioSink() override {
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void write(std::span<const float> samples) override {
        SDL_QueueAudio(device_, samples.data(), static_cast<Uint32>(samples.size_bytes()));
    }

private:
    SDL_AudioDeviceID device_;
};

} // namespace

// MARK: The display's errors

namespace {

// The X windows of this process's open windows, and the handler the display's errors went to
// before ours. A window can be destroyed under us (by a tool, or the display going): the
// requests already sent for it then come back as errors, which Xlib's default handler ends the
// process for. Those errors mark the window closed instead; any other goes on as before.
struct DisplayErrors {
    std::vector<std::pair<unsigned long, bool*>> windows;
    // Windows destroyed under us, whose late errors are ignored for the rest of the run.
    std::vector<unsigned long> gone;
    XErrorHandler before = nullptr;
};

DisplayErrors& displayErrors() {
    static DisplayErrors errors;
    return errors;
}

int onDisplayError(Display* display, XErrorEvent* error) {
    auto& errors = displayErrors();
    for (const auto& [window, gone] : errors.windows) {
        if (error->resourceid != window) continue;
        *gone = true;
        return 0;
    }
    if (std::find(errors.gone.begin(), errors.gone.end(), error->resourceid) != errors.gone.end())
        return 0;
    return errors.before ? errors.before(display, error) : 0;
}

// The X window of `window` and its display; none when the display is not an X display.
std::pair<unsigned long, Display*> x11Window(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {0, nullptr};
    return {info.info.x11.window, info.info.x11.display};
}

void watchDisplayErrors(unsigned long window, bool* gone) {
    auto& errors = displayErrors();
    // SDL puts its own handler in when its video starts: ours goes in front of whichever is in.
    const XErrorHandler now = XSetErrorHandler(onDisplayError);
    if (now != onDisplayError) errors.before = now;
    errors.windows.emplace_back(window, gone);
}

void unwatchDisplayErrors(unsigned long window, bool gone) {
    auto& errors = displayErrors();
    std::erase_if(errors.windows, [window](const auto& w) { return w.first == window; });
    if (gone) errors.gone.push_back(window);
}

} // namespace

// MARK: The window

struct AppWindow::Impl {
    // Points of content one notch of a mouse wheel scrolls.
    static constexpr CGFloat wheelStep = 40;
    SDL_Window* window = nullptr;
    int width = 0;
    int height = 0;
    double scale = 1;
    bool closed = false;
    bool dirty = true;
    // The display lost the window's pixels (it was covered or shown again): all of them go again.
    bool exposed = false;
    // The layers' latest content version when the last frame was drawn.
    std::uint64_t shownVersion = 0;
    std::unique_ptr<ScreenFrames> frames;
    // The display's refresh: one frame each period at most, when the next one is due.
    std::chrono::steady_clock::duration period = std::chrono::microseconds(16667);
    std::chrono::steady_clock::time_point nextFrame;
    unsigned framesShown = 0;
    // The finger the mouse holds down, while it does.
    std::optional<UIInput::Finger> finger;
    CGPoint fingerWindowOrigin;
    std::unique_ptr<AppPromptWindow> prompts;
    // The window's X window (0 on another display), and whether it was destroyed under us.
    unsigned long x11 = 0;
    Display* x11Display = nullptr;
    bool gone = false;

    ~Impl() {
        // The drawing thread ends before anything it could be drawing goes.
        frames.reset();
        finger.reset();
        prompts.reset();
        if (x11) unwatchDisplayErrors(x11, gone);
        if (window) SDL_DestroyWindow(window);
        if (gone && x11Display) {
            // Destroying a window already gone is an error too: it comes back now, to ours.
            XSync(x11Display, False);
            // SDL's video stays up: its shutdown reads the errors of requests other threads
            // sent to the window (their wake-ups) under the handler it started with, which
            // ends the process.
            return;
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // Writes the frame's pixels of `rect` (window pixels) into the window's surface.
    void writeDamage(SDL_Surface& surface, const SDL_Rect& rect) {
        const int columns = std::min(rect.w, static_cast<int>(frames->width()) - rect.x);
        const int rows = std::min(rect.h, static_cast<int>(frames->height()) - rect.y);
        // Parts past the picture (a window a pixel larger than it) stay white.
        if (columns < rect.w || rows < rect.h)
            SDL_FillRect(&surface, &rect, SDL_MapRGB(surface.format, 0xff, 0xff, 0xff));
        if (columns <= 0 || rows <= 0) return;
        if (SDL_MUSTLOCK(&surface) && SDL_LockSurface(&surface) != 0) return;
        const std::size_t stride = frames->stride();
        const auto* in = frames->pixels() + static_cast<std::size_t>(rect.y) * stride +
                         static_cast<std::size_t>(rect.x) * 4;
        auto* out = static_cast<std::uint8_t*>(surface.pixels) +
                    static_cast<std::ptrdiff_t>(rect.y) * surface.pitch +
                    static_cast<std::ptrdiff_t>(rect.x) * surface.format->BytesPerPixel;
        // The frames' words (alpha, red, green, blue) in the window's own format; alpha is
        // dropped, as the screen's picture is opaque.
        SDL_ConvertPixels(columns, rows, SDL_PIXELFORMAT_ARGB8888, in, static_cast<int>(stride),
                          surface.format->format, out, surface.pitch);
        if (SDL_MUSTLOCK(&surface)) SDL_UnlockSurface(&surface);
    }

    [[nodiscard]] CGPoint toPoints(int x, int y) const { return {x / scale, y / scale}; }

    void touchDown(CGPoint point) {
        finger.reset();
        const auto windows = AppDriver::visibleWindowsFrontFirst();
        for (const auto& w : windows) {
            const CGPoint inWindow{point.x - w->frame().minX(), point.y - w->frame().minY()};
            if (w->hitTest(inWindow, nullptr) || w == windows.back()) {
                finger.emplace(w, inWindow);
                fingerWindowOrigin = w->frame().origin;
                return;
            }
        }
    }
    // The finger moves in the coordinates of the window it landed in (the keyboard's bar sits
    // in one of its own, lower on the screen).
    [[nodiscard]] CGPoint inFingerWindow(CGPoint point) const {
        return {point.x - fingerWindowOrigin.x, point.y - fingerWindowOrigin.y};
    }
    void touchMove(CGPoint point) {
        if (finger) finger->moveTo(inFingerWindow(point), 0);
    }
    void touchUp(CGPoint point) {
        if (!finger) return;
        finger->moveTo(inFingerWindow(point), 0);
        finger->lift();
        finger.reset();
    }

    // A wheel's or touchpad's scroll where the pointer is: to the front-most window with
    // something under it.
    void wheel(CGPoint point, CGPoint delta) {
        for (const auto& w : AppDriver::visibleWindowsFrontFirst()) {
            const CGPoint inWindow{point.x - w->frame().minX(), point.y - w->frame().minY()};
            if (!w->hitTest(inWindow, nullptr)) continue;
            UIInput::scrollWheel(w, inWindow, delta);
            return;
        }
    }

    void handle(const SDL_Event& event) {
        switch (event.type) {
        case SDL_QUIT: closed = true; break;
        case SDL_SYSWMEVENT: {
            const auto* message = event.syswm.msg;
            if (message && message->subsystem == SDL_SYSWM_X11 &&
                message->msg.x11.event.type == DestroyNotify &&
                message->msg.x11.event.xdestroywindow.window == x11)
                closed = gone = true;
            break;
        }
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) closed = true;
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED) dirty = exposed = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                touchDown(toPoints(event.button.x, event.button.y));
            dirty = true;
            break;
        case SDL_MOUSEMOTION:
            if (finger && (event.motion.state & SDL_BUTTON_LMASK)) {
                touchMove(toPoints(event.motion.x, event.motion.y));
                dirty = true;
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                touchUp(toPoints(event.button.x, event.button.y));
            dirty = true;
            break;
        case SDL_MOUSEWHEEL: {
            // Away from the person (positive y) shows what lies above; a notch is wheelStep
            // points, a touchpad's share of one as much less.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            const CGPoint delta{flip * event.wheel.preciseX * wheelStep,
                                -flip * event.wheel.preciseY * wheelStep};
            wheel(toPoints(event.wheel.mouseX, event.wheel.mouseY), delta);
            dirty = true;
            break;
        }
        case SDL_TEXTINPUT:
            if (const auto input = AppDriver::firstResponder()) UIInput::type(input, event.text.text);
            dirty = true;
            break;
        case SDL_KEYDOWN: {
            const auto input = AppDriver::firstResponder();
            if (!input) break;
            const auto key = event.key.keysym.sym;
            if (key == SDLK_BACKSPACE) UIInput::backspace(input);
            else if (key == SDLK_RETURN || key == SDLK_KP_ENTER)
                UIInput::pressDesktopKey(input, UIInput::DesktopKey::returnKey);
            else if (key == SDLK_ESCAPE)
                UIInput::pressDesktopKey(input, UIInput::DesktopKey::escape);
            dirty = true;
            break;
        }
        default: break;
        }
    }
};

std::unique_ptr<AppWindow> AppWindow::open(CGSize screenSize, double scale,
                                           const std::string& title, std::string* why) {
    const auto fail = [why](const std::string& reason) -> std::unique_ptr<AppWindow> {
        if (why) *why = reason;
        return nullptr;
    };
    // A desktop's display only: SDL's off-screen and console drivers would open a window nobody
    // sees (and nobody closes).
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!x11 || !*x11) && (!wayland || !*wayland))
        return fail("no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
    // The window's own pixels in shared memory, not a texture of a GL renderer.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return fail(std::string("no display to open a window on (") + SDL_GetError() + ")");
    auto impl = std::make_unique<Impl>();
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0)
        usable = {0, 0, 1280, 1024};
    // Shrunk to fit, keeping a margin for the window's frame.
    const double fit = std::min((usable.w - 40) / screenSize.width,
                                (usable.h - 80) / screenSize.height);
    impl->scale = wholePixelScale(screenSize, std::max(0.1, std::min(scale, fit)));
    // Whole pixels as the screen's picture has them.
    impl->width = static_cast<int>(std::ceil(screenSize.width * impl->scale));
    impl->height = static_cast<int>(std::ceil(screenSize.height * impl->scale));
    impl->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    impl->width, impl->height, SDL_WINDOW_SHOWN);
    if (!impl->window) return fail(std::string("the window cannot be opened: ") + SDL_GetError());
    if (!SDL_GetWindowSurface(impl->window))
        return fail(std::string("the window's picture cannot be made: ") + SDL_GetError());
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate >= 20)
        impl->period = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(1.0 / mode.refresh_rate));
    // Told when the window is destroyed under us, rather than failing on its next request.
    std::tie(impl->x11, impl->x11Display) = x11Window(impl->window);
    if (impl->x11) {
        SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
        watchDisplayErrors(impl->x11, &impl->gone);
    }
    impl->frames = std::make_unique<ScreenFrames>(impl->scale);
    impl->prompts = std::make_unique<AppPromptWindow>(title);
    // The process keeps the sink (and so the sound device) for as long as it runs.
    if (auto sound = DesktopAudioSink::open()) AVAudioOutput::setSink(std::move(sound));
    SDL_StartTextInput();
    auto window = std::unique_ptr<AppWindow>(new AppWindow(std::move(impl)));
    window->beginFrame();
    return window;
}

double AppWindow::wholePixelScale(CGSize screenSize, double scale) {
    const auto width = std::lround(screenSize.width), height = std::lround(screenSize.height);
    if (width <= 0 || height <= 0 || std::abs(screenSize.width - double(width)) > 1e-9 ||
        std::abs(screenSize.height - double(height)) > 1e-9)
        return scale;
    // Whole pixels on both sides come in steps of 1 / gcd(width, height) pixels per point.
    const auto steps = static_cast<double>(std::gcd(width, height));
    const double whole = std::floor(scale * steps + 1e-9) / steps;
    return whole >= 0.1 ? whole : scale;
}

AppWindow::AppWindow(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

AppWindow::~AppWindow() = default;

double AppWindow::scale() const { return impl_->scale; }

std::uint32_t AppWindow::windowID() const { return SDL_GetWindowID(impl_->window); }

CGRect AppWindow::frameOnDisplay() const {
    int x = 0;
    int y = 0;
    SDL_GetWindowPosition(impl_->window, &x, &y);
    return {static_cast<CGFloat>(x), static_cast<CGFloat>(y), static_cast<CGFloat>(impl_->width),
            static_cast<CGFloat>(impl_->height)};
}

std::shared_ptr<CGImage> AppWindow::shownImage() const { return impl_->frames->makeImage(); }

unsigned AppWindow::framesShown() const { return impl_->framesShown; }

double AppWindow::refreshRate() const {
    return 1.0 / std::chrono::duration<double>(impl_->period).count();
}

void AppWindow::beginFrame() {
    auto& impl = *impl_;
    if (impl.gone || !impl.frames->beginFrame()) return;
    impl.dirty = false;
    // Read after the snapshot, whose copies count as layers made.
    impl.shownVersion = CALayer::latestContentVersion();
}

void AppWindow::showDrawnFrame() {
    auto& impl = *impl_;
    const auto damage = impl.frames->takeDrawnFrame();
    if (!damage || impl.gone) return;
    SDL_Surface* surface = SDL_GetWindowSurface(impl.window);
    if (!surface) return;
    const SDL_Rect whole{0, 0, impl.width, impl.height};
    const int x = std::max(0, static_cast<int>(damage->minX()));
    const int y = std::max(0, static_cast<int>(damage->minY()));
    const SDL_Rect rect{x, y, std::min(static_cast<int>(damage->maxX()), impl.width) - x,
                        std::min(static_cast<int>(damage->maxY()), impl.height) - y};
    if (!damage->isEmpty()) {
        ++impl.framesShown;
        if (rect.w > 0 && rect.h > 0) impl.writeDamage(*surface, rect);
    }
    // Only the damage goes to the display, unless it lost the window's pixels.
    if (std::exchange(impl.exposed, false)) {
        SDL_UpdateWindowSurfaceRects(impl.window, &whole, 1);
    } else if (rect.w > 0 && rect.h > 0) {
        SDL_UpdateWindowSurfaceRects(impl.window, &rect, 1);
    }
}

bool AppWindow::pump() {
    auto& impl = *impl_;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        try {
            impl.handle(event);
        } catch (const UIInputError&) {
            // A key for a view that takes none: nothing happens, as on the phone.
        }
    }
    if (impl.gone) impl.closed = true;
    if (impl.closed) return false;
    impl.prompts->update();
    if (Foundation::RunLoop::main().runUntilIdle() > 0 || CALayer::hasAnimationInFlight() ||
        CALayer::latestContentVersion() != impl.shownVersion)
        impl.dirty = true;
    showDrawnFrame();
    const auto now = std::chrono::steady_clock::now();
    if (impl.dirty && now >= impl.nextFrame && !impl.frames->hasFrameInFlight()) {
        // Frames keep to the refresh's beat; one that came late starts the beat again.
        impl.nextFrame = now - impl.nextFrame > impl.period ? now + impl.period
                                                            : impl.nextFrame + impl.period;
        beginFrame();
    }
    return true;
}

void AppWindow::waitForNextTurn() {
    if (impl_->frames->hasFrameInFlight()) {
        SDL_WaitEventTimeout(nullptr, 1);
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    const auto until = std::max(impl_->nextFrame, now + std::chrono::milliseconds(1));
    const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::min(until - now, impl_->period));
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::max<long long>(1, wait.count())));
}

void AppWindow::run() {
    while (pump())
        waitForNextTurn();
}
