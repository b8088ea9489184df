/*
 * Keeps two process-wide lists of weak window references, one for key status and one for drawing
 * order, and drives layout and display for each window's tree. Showing a window or giving it a
 * root controller puts it on the drawing list, which windows() prunes and sorts by level whenever
 * it is read. Trait updates and screen pictures both walk that sorted result. Neither list keeps a
 * window alive, and several methods need the window to be owned by a shared_ptr already.
 */
#include "UIKit/UIWindow.hpp"

#include "CoreGraphics/CGContext.hpp"
#include "CoreGraphics/CGImage.hpp"
#include "Foundation/DispatchQueue.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"
#include "QuartzCore/CALayer.hpp"
#include "QuartzCore/CARenderer.hpp"
#include "UIKit/UIApplication.hpp"
#include "UIKit/UIDevice.hpp"
#include "UIKit/UIScreen.hpp"
#include "UIKit/UIViewController+Window.hpp"
#include "UIKit/UIViewController.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace {

// The windows made key, held weakly, the key one last. A window that is released leaves the
// list, and key status goes back to the one made key before it (hiding keeps it key).
struct KeyWindowSlot {
    std::vector<std::weak_ptr<UIWindow>> history;

    // Sweeps out expired entries along with the given window, so the history does not grow with
    // released windows.
    void remove(const UIWindow* window) {
        std::erase_if(history, [window](const auto& weak) {
            const auto held = weak.lock();
            return !held || held.get() == window;
        });
    }
    [[nodiscard]] std::shared_ptr<UIWindow> key() {
        // Only expired entries at the back are dropped; the first live one ends the search. With
        // A, B, C made key in turn and C released, this pops C and returns B.
        while (!history.empty()) {
            if (auto window = history.back().lock()) return window;
            history.pop_back();
        }
        return nullptr;
    }
};

// The windows that joined windows(), in joining order; gone ones are dropped on each read.
struct WindowList {
    std::vector<std::weak_ptr<UIWindow>> windows;
};

WindowList& windowList() {
    return *Foundation::Process::current().shared<WindowList>();
}

KeyWindowSlot& keySlot() {
    return *Foundation::Process::current().shared<KeyWindowSlot>();
}

UIEdgeInsets deviceInsets() {
    const auto& insets = UIDevice::current()->profile().safeAreaInsets;
    return {insets.top, insets.left, insets.bottom, insets.right};
}

} // namespace

UIWindow::UIWindow() : UIWindow(UIScreen::mainScreen()->bounds()) {
    // Only this constructor takes the device's insets; a window made from a frame keeps the
    // default ones until setWindowSafeAreaInsets is called.
    windowInsets_ = deviceInsets();
}

UIWindow::UIWindow(const CGRect& frame) : UIView(frame) {}

UIWindow::~UIWindow() = default;

void UIWindow::setRootView(std::shared_ptr<UIView> view) {
    if (view == rootView_) return;
    if (rootView_) rootView_->removeFromSuperview();
    rootView_ = std::move(view);
    // A null view leaves the window without a root; makeKeyAndVisible then puts a plain view in.
    if (!rootView_) return;
    rootView_->setFrame(bounds());
    // Index 0 keeps the root below any subviews the window already has.
    insertSubview(rootView_, 0);
}

void UIWindow::setWindowSafeAreaInsets(const UIEdgeInsets& insets) {
    if (insets == windowInsets_) return;
    windowInsets_ = insets;
    propagateSafeAreaChange();
}

void UIWindow::makeKeyAndVisible() {
    auto& slot = keySlot();
    // Removing before appending keeps one entry per window. With A then B made key, making A key
    // again leaves B, A, so B takes over once A is released.
    slot.remove(this);
    slot.history.push_back(std::static_pointer_cast<UIWindow>(shared_from_this()));
    setHidden(false);
    if (!rootView_) setRootView(Foundation::makeShared<UIView>());
    schedulePasses();
    // Covers a window that did not reach the list through hiddenDidChange; one already listed
    // keeps its place.
    joinWindows();
    UIViewControllerWindowRoot::windowDidBecomeVisible(*this);
}

void UIWindow::makeVisible() {
    setHidden(false);
    schedulePasses();
    joinWindows();
}

void UIWindow::setRootViewController(std::shared_ptr<UIViewController> controller) {
    // Joining first brings the window's traits up to date before the controller is handed over.
    joinWindows();
    UIViewControllerWindowRoot::setRootViewController(*this, std::move(controller));
}

UIStatusBarStyle UIWindow::statusBarStyle() const {
    auto style = UIApplication::shared()->statusBarStyle();
    if (style == UIStatusBarStyle::default_) {
        // The holder starts at the root and moves up the presentation chain to the last controller
        // that qualifies. If the root presents a non-capturing sheet that presents a full-screen
        // controller, the full-screen one decides; with the sheet alone, the root still does.
        auto holder = rootViewController_;
        for (auto shown = holder ? holder->presentedViewController() : nullptr; shown;
             shown = shown->presentedViewController()) {
            if (shown->modalPresentationStyle() == UIModalPresentationStyle::fullScreen ||
                shown->modalPresentationCapturesStatusBarAppearance())
                holder = shown;
        }
        if (holder) style = holder->preferredStatusBarStyle();
    }
    if (style != UIStatusBarStyle::default_) return style;
    return effectiveUserInterfaceStyle() == UIUserInterfaceStyle::dark
               ? UIStatusBarStyle::lightContent
               : UIStatusBarStyle::darkContent;
}

void UIWindow::setWindowLevel(CGFloat level) {
    // No reordering is needed here, because windows() sorts by the current level on each call.
    windowLevel_ = level;
}

void UIWindow::hiddenDidChange() {
    if (isHidden()) return;
    auto& list = windowList().windows;
    // Locking the weak reference gives null for a window no shared_ptr owns yet, where
    // shared_from_this would throw.
    const auto shared = weak_from_this().lock();
    if (!shared) return;
    const auto self = std::static_pointer_cast<UIWindow>(shared);
    // Taking the window out and appending it makes it the newest of its level, which the stable
    // sort in windows() then places in front.
    std::erase_if(list, [&](const auto& weak) { return weak.lock() == self; });
    list.push_back(self);
}

void UIWindow::joinWindows() {
    auto& list = windowList().windows;
    const bool joined = std::any_of(list.begin(), list.end(),
                                    [this](const auto& weak) { return weak.lock().get() == this; });
    if (joined) return;
    list.push_back(std::static_pointer_cast<UIWindow>(shared_from_this()));
    // The window itself, and views that saw other traits while it was off the list, catch up.
    propagateTraits(UIScreen::mainScreen()->traitCollection());
}

void UIWindow::updateTraitsOfWindows() {
    const auto traits = UIScreen::mainScreen()->traitCollection();
    // The loop holds strong references in a separate vector, so a trait handler may show or
    // release windows without disturbing it.
    for (const auto& window : windows())
        window->propagateTraits(traits);
}

std::vector<std::shared_ptr<UIWindow>> UIWindow::windows() {
    auto& list = windowList().windows;
    std::erase_if(list, [](const auto& weak) { return weak.expired(); });
    std::vector<std::shared_ptr<UIWindow>> result;
    for (const auto& weak : list)
        result.push_back(weak.lock());
    // Stability keeps joining order within a level: A at 0, B at 1000 and C at 0 come out as A, C,
    // B.
    std::stable_sort(result.begin(), result.end(), [](const auto& a, const auto& b) {
        return a->windowLevel() < b->windowLevel();
    });
    return result;
}

std::shared_ptr<CGImage> UIWindow::screenImage(CGFloat scale) {
    const auto screen = UIScreen::mainScreen()->bounds();
    // Rounding up keeps a partly covered last pixel: 375 points at scale 1.5 is 562.5, so the
    // bitmap is 563 wide.
    const auto context =
        CGContext::makeBitmap(static_cast<std::size_t>(std::ceil(screen.size.width * scale)),
                              static_cast<std::size_t>(std::ceil(screen.size.height * scale)));
    for (const auto& window : windows()) {
        if (window->isHidden()) continue;
        // Pending layout and drawing are finished first, so the picture does not show an outdated
        // tree.
        window->runPasses();
        const auto image = CARenderer::makeImage(*window->layer(), scale);
        context->draw(*image, pictureFrameOnScreen(window->frame(), scale));
    }
    return context->makeImage();
}

CGRect UIWindow::pictureFrameOnScreen(const CGRect& windowFrame, CGFloat scale) {
    const auto screen = UIScreen::mainScreen()->bounds();
    // Origins round to the nearest pixel and sizes round up. At scale 1.5, x 10.3 becomes 15 and
    // width 100.5 becomes 151.
    return {std::round((windowFrame.origin.x - screen.origin.x) * scale),
            std::round((windowFrame.origin.y - screen.origin.y) * scale),
            std::ceil(windowFrame.size.width * scale), std::ceil(windowFrame.size.height * scale)};
}

void UIWindow::writeScreenPNG(const std::filesystem::path& path, CGFloat scale) {
    // Encoding comes before the file is opened, so an exception while drawing leaves an existing
    // file untouched.
    const auto png = screenImage(scale)->pngData();
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!file) throw CARenderError("cannot write " + path.string());
}

bool UIWindow::isKeyWindow() const {
    return keySlot().key().get() == this;
}

std::shared_ptr<UIWindow> UIWindow::keyWindow() {
    return keySlot().key();
}

void UIWindow::layoutSubviews() {
    // The root view follows the window's size unless constraints place it.
    if (rootView_ && rootView_->translatesAutoresizingMaskIntoConstraints())
        rootView_->setFrame(bounds());
}

void UIWindow::runPasses() {
    // Cleared before the work, so a request made during layout or drawing can queue another turn.
    passesScheduled_ = false;
    layoutAndDisplayIfNeeded();
}

void UIWindow::schedulePasses() {
    if (passesScheduled_) return;
    passesScheduled_ = true;
    std::weak_ptr<UIWindow> weak = std::static_pointer_cast<UIWindow>(weak_from_this().lock());
    // With no owner there is nothing to queue, and the flag is reset so that a later request is
    // not swallowed.
    if (weak.expired()) {
        passesScheduled_ = false;
        return;
    }
    // The weak capture lets the window be released before the turn comes; the block then does
    // nothing.
    Foundation::DispatchQueue::main().async([weak] {
        if (auto window = weak.lock()) window->runPasses();
    });
}
