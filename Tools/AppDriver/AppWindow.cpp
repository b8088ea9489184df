#include "AppDriver/AppWindow.hpp"

#include "AppDriver/AppDriver.hpp"
#include "CoreGraphics/CGImage.hpp"
#include "Foundation/RunLoop.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UIWindow.hpp"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <thread>

struct AppWindow::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    double scale = 1;
    bool closed = false;
    bool dirty = true;
    std::shared_ptr<CGImage> shown;
    // The finger the mouse holds down, while it does.
    std::optional<UIInput::Finger> finger;

    ~Impl() {
        finger.reset();
        if (texture) SDL_DestroyTexture(texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    [[nodiscard]] CGPoint toPoints(int x, int y) const { return {x / scale, y / scale}; }

    void touchDown(CGPoint point) {
        finger.reset();
        const auto windows = AppDriver::visibleWindowsFrontFirst();
        for (const auto& w : windows) {
            const CGPoint inWindow{point.x - w->frame().minX(), point.y - w->frame().minY()};
            if (w->hitTest(inWindow, nullptr) || w == windows.back()) {
                finger.emplace(w, inWindow);
                return;
            }
        }
    }
    void touchMove(CGPoint point) {
        if (finger) finger->moveTo(point, 0);
    }
    void touchUp(CGPoint point) {
        if (!finger) return;
        finger->moveTo(point, 0);
        finger->lift();
        finger.reset();
    }

    void handle(const SDL_Event& event) {
        switch (event.type) {
        case SDL_QUIT: closed = true; break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) closed = true;
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED) dirty = true;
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
        case SDL_TEXTINPUT:
            if (const auto input = AppDriver::firstResponder()) UIInput::type(input, event.text.text);
            dirty = true;
            break;
        case SDL_KEYDOWN: {
            const auto input = AppDriver::firstResponder();
            if (!input) break;
            if (event.key.keysym.sym == SDLK_BACKSPACE) UIInput::backspace(input);
            else if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER)
                UIInput::pressReturn(input);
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
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return fail(std::string("no display to open a window on (") + SDL_GetError() + ")");
    auto impl = std::make_unique<Impl>();
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0)
        usable = {0, 0, 1280, 1024};
    // Shrunk to fit, keeping a margin for the window's frame.
    const double fit = std::min((usable.w - 40) / screenSize.width,
                                (usable.h - 80) / screenSize.height);
    impl->scale = std::max(0.1, std::min(scale, fit));
    // Whole pixels as the screen's picture has them.
    impl->width = static_cast<int>(std::ceil(screenSize.width * impl->scale));
    impl->height = static_cast<int>(std::ceil(screenSize.height * impl->scale));
    impl->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    impl->width, impl->height, SDL_WINDOW_SHOWN);
    if (!impl->window) return fail(std::string("the window cannot be opened: ") + SDL_GetError());
    impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
    if (!impl->renderer)
        return fail(std::string("the window cannot be drawn in: ") + SDL_GetError());
    impl->texture = SDL_CreateTexture(impl->renderer, SDL_PIXELFORMAT_RGBA32,
                                      SDL_TEXTUREACCESS_STREAMING, impl->width, impl->height);
    if (!impl->texture)
        return fail(std::string("the window's picture cannot be made: ") + SDL_GetError());
    SDL_StartTextInput();
    auto window = std::unique_ptr<AppWindow>(new AppWindow(std::move(impl)));
    window->redraw();
    return window;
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

std::shared_ptr<CGImage> AppWindow::shownImage() const { return impl_->shown; }

void AppWindow::redraw() {
    auto& impl = *impl_;
    impl.dirty = false;
    auto image = UIWindow::screenImage(impl.scale);
    if (!image) return;
    const auto& bytes = image->dataProvider()->bytes();
    const int rows = std::min<int>(impl.height, static_cast<int>(image->height()));
    const std::size_t rowBytes =
        std::min<std::size_t>(static_cast<std::size_t>(impl.width) * 4, image->bytesPerRow());
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(impl.texture, nullptr, &pixels, &pitch) == 0) {
        auto* out = static_cast<std::uint8_t*>(pixels);
        for (int y = 0; y < impl.height; ++y)
            std::memset(out + static_cast<std::ptrdiff_t>(y) * pitch, 0xff,
                        static_cast<std::size_t>(pitch));
        for (int y = 0; y < rows; ++y)
            std::memcpy(out + static_cast<std::ptrdiff_t>(y) * pitch,
                        bytes.data() + static_cast<std::size_t>(y) * image->bytesPerRow(), rowBytes);
        SDL_UnlockTexture(impl.texture);
    }
    SDL_RenderClear(impl.renderer);
    SDL_RenderCopy(impl.renderer, impl.texture, nullptr, nullptr);
    SDL_RenderPresent(impl.renderer);
    impl.shown = std::move(image);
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
    if (impl.closed) return false;
    if (Foundation::RunLoop::main().runUntilIdle() > 0 || CALayer::hasAnimationInFlight())
        impl.dirty = true;
    if (impl.dirty) redraw();
    return true;
}

void AppWindow::run() {
    while (pump())
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
}
