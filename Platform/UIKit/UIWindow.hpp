#pragma once
// UIWindow: the top of a view tree on the screen. It holds a root view that fills it, gives the
// tree its safe-area insets (the device's, by default), and runs the tree's passes: a layout pass
// and a display pass, scheduled once on the main queue whenever something in the tree asks for
// layout or display, and run at once by runPasses(). Shared as std::shared_ptr; main queue only.

#include "UIKit/UIStatusBarStyle.hpp"
#include "UIKit/UIView.hpp"

#include <filesystem>
#include <memory>
#include <vector>

class CGImage;
class UIViewController;

// Where a window sits among the others: higher levels are drawn above lower ones.
struct UIWindowLevel {
    static constexpr CGFloat normal = 0;
    static constexpr CGFloat statusBar = 1000;
    static constexpr CGFloat alert = 2000;
};

class UIWindow : public UIView {
public:
    // Screen-sized (the main screen's bounds), with the device's safe-area insets.
    UIWindow();
    explicit UIWindow(const CGRect& frame);
    ~UIWindow() override;

    // The view that fills the window (a plain view until another is set). Setting one removes
    // the old one and sizes the new one to the window.
    [[nodiscard]] const std::shared_ptr<UIView>& rootView() const { return rootView_; }
    void setRootView(std::shared_ptr<UIView> view);

    // The controller whose view is the root view; the window keeps it. Setting one takes the old
    // root (with everything it presents) off the screen; the new one appears on the next turn
    // while the window is not hidden.
    [[nodiscard]] const std::shared_ptr<UIViewController>& rootViewController() const {
        return rootViewController_;
    }
    void setRootViewController(std::shared_ptr<UIViewController> controller);

    // The style the status bar shows over this window: the application's own style when it set
    // one; otherwise the preferred style of the controller that holds the bar (the root, or the
    // top-most controller presented full screen or capturing the status-bar appearance above
    // it); a default from both gives dark content over a light appearance and light content
    // over a dark one.
    [[nodiscard]] UIStatusBarStyle statusBarStyle() const;

    [[nodiscard]] CGFloat windowLevel() const { return windowLevel_; }
    void setWindowLevel(CGFloat level);
    // The windows of the process that were made key and visible or given a root controller,
    // lowest level first (equal levels in the order they joined).
    [[nodiscard]] static std::vector<std::shared_ptr<UIWindow>> windows();
    // Brings every view of windows() up to the main screen's traits: each view whose last seen
    // traits differ hears traitCollectionDidChange, parents before children (the device calls it
    // when its traits change).
    static void updateTraitsOfWindows();
    // The main screen as the user sees it: every window of windows() that is not hidden, drawn
    // by level at its frame, `scale` pixels per point.
    [[nodiscard]] static std::shared_ptr<CGImage> screenImage(CGFloat scale = 1);
    // Where a window's picture at `scale` lands on the screen's picture: whole pixels, as many as
    // the picture has (the whole pixels its points cover), so it is copied pixel for pixel at any
    // scale rather than resampled a fraction of a pixel smaller.
    [[nodiscard]] static CGRect pictureFrameOnScreen(const CGRect& windowFrame, CGFloat scale);
    // screenImage written as a PNG file. Throws CARenderError naming the path when it cannot be
    // written.
    static void writeScreenPNG(const std::filesystem::path& path, CGFloat scale = 1);

    // The insets of the window's own edges that content should keep clear of.
    [[nodiscard]] UIEdgeInsets windowSafeAreaInsets() const { return windowInsets_; }
    void setWindowSafeAreaInsets(const UIEdgeInsets& insets);

    // The window's key status; at most one window of the process is key. A key window that is
    // released hands key status back to the window made key before it that is still there;
    // hiding a window keeps its key status.
    void makeKeyAndVisible();
    // Shows the window among windows() without making it key (the keyboard's accessory strip).
    void makeVisible();
    [[nodiscard]] bool isKeyWindow() const;
    [[nodiscard]] static std::shared_ptr<UIWindow> keyWindow();

    // Lays out the tree and draws the views marked for display, now.
    void runPasses();

    void layoutSubviews() override;

    // Asks for the passes to run on the main queue (once, however often it is asked).
    void schedulePasses();
    // A window that comes out of hiding goes in front of the others of its level.
    void hiddenDidChange() override;

private:
    friend class UIViewControllerWindowRoot;

    std::shared_ptr<UIView> rootView_;
    UIEdgeInsets windowInsets_;
    // Adds this window to windows() (once).
    void joinWindows();

    bool passesScheduled_ = false;
    CGFloat windowLevel_ = UIWindowLevel::normal;
    std::shared_ptr<UIViewController> rootViewController_;
};
