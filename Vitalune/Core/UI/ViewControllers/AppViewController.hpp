#pragma once
// AppViewController<View, ViewModel>: the base of the app's screens. Its root view is a `View`
// made over the platform's default root view's frame; its view model is set by whoever creates
// the screen, before bind(). Each time the screen comes into view inside a navigation controller
// it styles the bar from navigationBarStyle() and sets up the navigation item, the title and the
// bar items; the first time it is about to appear, viewWillAppearFirstTime() runs. The standard
// back button pops the screen. The screen holds its coordinator weakly and keeps its
// subscriptions in disposeBag, which is emptied first when the screen goes. Main queue only.
//
// Creating a screen: make<Screen>(), setViewModel(...), bind() once, setCoordinator(...), then
// push or present it.

#include "Foundation/Shared.hpp"
#include "Rx/DisposeBag.hpp"
#include "UIKit/UIGestureRecognizer.hpp"
#include "UIKit/UIViewController.hpp"
#include "Vitalune/Core/UI/AppViewModel.hpp"
#include "Vitalune/Core/UI/ViewControllers/NavigationBarStyle.hpp"

#include <memory>
#include <type_traits>

class AppBarBackItem;
class BaseCoordinator;
class UIBarButtonItem;
class UINavigationController;

class AppViewControllerBase : public UIViewController, public UIGestureRecognizerDelegate {
public:
    AppViewControllerBase();
    ~AppViewControllerBase() override;

    [[nodiscard]] std::shared_ptr<BaseCoordinator> coordinator() const {
        return coordinator_.lock();
    }
    // Held weakly.
    void setCoordinator(const std::shared_ptr<BaseCoordinator>& coordinator) {
        coordinator_ = coordinator;
    }

    // Read anew each time it is needed.
    [[nodiscard]] virtual NavigationBarStyle navigationBarStyle() const { return {}; }
    [[nodiscard]] virtual LeftBarItem leftBarItem() const { return LeftBarItem::none(); }
    [[nodiscard]] virtual std::shared_ptr<UIBarButtonItem> rightBarButtonItem() const {
        return nullptr;
    }
    [[nodiscard]] virtual bool isInteractivePopEnabled() const { return true; }
    [[nodiscard]] virtual bool isNavigationBarInteractionEnabled() const { return true; }
    [[nodiscard]] virtual bool isNavigationBarHidden() const { return false; }

    [[nodiscard]] bool wasFirstViewWillAppear() const { return wasFirstViewWillAppear_; }
    void setWasFirstViewWillAppear(bool was) { wasFirstViewWillAppear_ = was; }
    // The standard back item, made on first read and kept.
    [[nodiscard]] const std::shared_ptr<AppBarBackItem>& backBarButton();
    void setBackBarButton(std::shared_ptr<AppBarBackItem> item) {
        backBarButton_ = std::move(item);
    }

    // Runs once, the first time the screen is about to appear; empty here.
    virtual void viewWillAppearFirstTime() {}
    // Subscribes the root view and the view model to each other; called once by the creator.
    virtual void bind() {}
    // Shows or hides the bar, gives the next screen an empty back title and hides the system
    // back button.
    virtual void setupNavigationItem();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

protected:
    // The root view, made over `frame` by the typed screen.
    [[nodiscard]] virtual std::shared_ptr<UIView> makeRootView(const CGRect& frame) = 0;
    void loadView() override;

private:
    void applyBarAppearance(UINavigationController& navigation);
    void applyTitle(UINavigationController& navigation);
    void applyBarItems();

    std::weak_ptr<BaseCoordinator> coordinator_;
    std::shared_ptr<AppBarBackItem> backBarButton_;
    bool wasFirstViewWillAppear_ = false;

protected:
    Rx::DisposeBag disposeBag;
};

template <class View, class ViewModel> class AppViewController : public AppViewControllerBase {
    static_assert(std::is_base_of_v<AppViewModelProtocol, ViewModel>,
                  "a screen's view model conforms to AppViewModelProtocol");

public:
    // The loaded root view (loading it when needed).
    [[nodiscard]] std::shared_ptr<View> rootView() {
        return std::static_pointer_cast<View>(view());
    }
    [[nodiscard]] const std::shared_ptr<ViewModel>& viewModel() const { return viewModel_; }
    void setViewModel(std::shared_ptr<ViewModel> viewModel) { viewModel_ = std::move(viewModel); }

protected:
    std::shared_ptr<UIView> makeRootView(const CGRect& frame) override {
        if constexpr (requires { typename View::TwoPhaseRoot; })
            return make<View>(frame);
        else
            return Foundation::makeShared<View>(frame);
    }

private:
    std::shared_ptr<ViewModel> viewModel_;
};
