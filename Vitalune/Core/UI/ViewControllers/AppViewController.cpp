/*
 * Runs a screen from loading to teardown and restyles the navigation bar on each appearance.
 * Loading swaps in the typed root view and wires the back button; viewWillAppear then reads the
 * virtual style and item getters and passes them to the bar, the navigation item and the pop
 * gesture. The bar belongs to the navigation controller and is shared by its screens, so a screen
 * sets it again when it returns. Bar interaction is settled after appearing, in a later main-queue
 * turn.
 */
#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"

#include "Foundation/DispatchQueue.hpp"
#include "Foundation/Shared.hpp"
#include "Rx/Disposable.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UINavigationBar.hpp"
#include "UIKit/UINavigationController.hpp"
#include "UIKit/UINavigationItem.hpp"
#include "UIKit/UIView.hpp"
#include "Vitalune/Core/UI/ViewControllers/ChildViews/AppBarBackItem.hpp"

namespace {

// An image around a null CGImage has nothing to draw. UIKit takes nil as a request for its default
// shadow or background, so an empty image is passed instead.
std::shared_ptr<UIImage> emptyImage() {
    return Foundation::makeShared<UIImage>(std::shared_ptr<CGImage>());
}

NSAttributedString::Attributes foreground(const UIColor& color) {
    return {{NSAttributedString::Key::foregroundColor, color}};
}

} // namespace

AppViewControllerBase::AppViewControllerBase() = default;

AppViewControllerBase::~AppViewControllerBase() {
    // Subscriptions end here, before this class's members are destroyed.
    disposeBag = Rx::DisposeBag();
}

const std::shared_ptr<AppBarBackItem>& AppViewControllerBase::backBarButton() {
    if (!backBarButton_) backBarButton_ = Foundation::makeShared<AppBarBackItem>();
    return backBarButton_;
}

void AppViewControllerBase::loadView() {
    UIViewController::loadView();
    // The base call makes the default view, whose frame is read before that view is replaced.
    const auto frame = viewIfLoaded()->frame();
    setView(makeRootView(frame));
}

void AppViewControllerBase::viewDidLoad() {
    UIViewController::viewDidLoad();
    // The tap is wired to the item held now, so a replacement given to setBackBarButton() must
    // arrive before the view loads.
    const auto button = backBarButton()->backButton();
    // The screen holds the button through its back item, so a strong capture in the button's
    // closure would form a cycle.
    std::weak_ptr<AppViewControllerBase> weak =
        std::static_pointer_cast<AppViewControllerBase>(shared_from_this());
    const auto target = button->addTarget(UIControlEvents::touchUpInside, [weak] {
        const auto self = weak.lock();
        if (!self) return;
        if (const auto navigation = self->navigationController())
            navigation->popViewController(true);
    });
    std::weak_ptr<UIControl> weakButton = button;
    Rx::Disposable([weakButton, target] {
        if (auto control = weakButton.lock()) control->removeTarget(target);
    }).disposed(disposeBag);
}

void AppViewControllerBase::viewWillAppear(bool animated) {
    UIViewController::viewWillAppear(animated);
    if (const auto navigation = navigationController()) {
        applyBarAppearance(*navigation);
        setupNavigationItem();
        applyTitle(*navigation);
        applyBarItems();
    }
    if (!wasFirstViewWillAppear_) {
        // Set before the hook runs, so a nested call cannot run it twice. The hook does not depend
        // on there being a navigation controller.
        wasFirstViewWillAppear_ = true;
        viewWillAppearFirstTime();
    }
}

void AppViewControllerBase::viewDidAppear(bool animated) {
    UIViewController::viewDidAppear(animated);
    if (!navigationController()) return;
    std::weak_ptr<AppViewControllerBase> weak =
        std::static_pointer_cast<AppViewControllerBase>(shared_from_this());
    // The navigation controller is looked up again when the block runs, because the screen may
    // have been popped or destroyed by then.
    Foundation::DispatchQueue::main().async([weak] {
        const auto self = weak.lock();
        if (!self) return;
        if (const auto navigation = self->navigationController())
            navigation->navigationBar()->setUserInteractionEnabled(
                self->isNavigationBarInteractionEnabled());
    });
}

void AppViewControllerBase::applyBarAppearance(UINavigationController& navigation) {
    const auto& bar = navigation.navigationBar();
    const auto clear = UIColor::clearColor();

    UINavigationBarAppearance appearance;
    appearance.configureWithDefaultBackground();
    appearance.backgroundColor = navigationBarStyle().backgroundColor;
    // With a clear background the default blur would still show, so the effect is removed unless
    // the style keeps the platform's look.
    if (!navigationBarStyle().keepsDefaultScrollEdgeAppearance &&
        navigationBarStyle().backgroundColor == clear)
        appearance.backgroundEffect.reset();
    appearance.titleTextAttributes = foreground(navigationBarStyle().foregroundColor);
    appearance.largeTitleTextAttributes = foreground(navigationBarStyle().foregroundColor);
    appearance.shadowImage = emptyImage();
    appearance.shadowColor = clear;

    bar->setStandardAppearance(appearance);
    bar->setCompactAppearance(appearance);
    if (!navigationBarStyle().keepsDefaultScrollEdgeAppearance)
        bar->setScrollEdgeAppearance(appearance);
    bar->setTintColor(navigationBarStyle().foregroundColor);
    bar->setBarTintColor(navigationBarStyle().backgroundColor);
    bar->setTitleTextAttributes(foreground(navigationBarStyle().foregroundColor));
    bar->setLargeTitleTextAttributes(foreground(navigationBarStyle().foregroundColor));
    // Only a text title carries a large-title choice; the other kinds leave the bar's earlier
    // setting in place.
    if (const auto title = navigationBarStyle().title; title.kind() == NavigationTitle::Case::text)
        bar->setPrefersLargeTitles(title.prefersLargeTitles());
    if (navigationBarStyle().backgroundColor == clear) {
        bar->setTranslucent(true);
        bar->setBackgroundImage(emptyImage(), UIBarMetrics::default_);
    } else {
        bar->setTranslucent(false);
    }
    bar->setShadowImage(emptyImage());
    setExtendedLayoutIncludesOpaqueBars(true);
    navigationItem()->setLargeTitleDisplayMode(UINavigationItem::LargeTitleDisplayMode::automatic);

    const auto& gesture = navigation.interactivePopGestureRecognizer();
    // The gesture is shared by the whole stack, so a screen makes itself the delegate as it
    // appears. UIKit's own delegate blocks the swipe once the system back button is hidden.
    gesture->setDelegate(std::static_pointer_cast<AppViewControllerBase>(shared_from_this()));
    gesture->setEnabled(isInteractivePopEnabled());
    navigation.setHidesBarsOnSwipe(false);
}

void AppViewControllerBase::setupNavigationItem() {
    if (const auto navigation = navigationController())
        navigation->setNavigationBarHidden(isNavigationBarHidden(), false);
    navigationItem()->setBackBarButtonItem(
        Foundation::makeShared<UIBarButtonItem>(std::string(), UIBarButtonItemStyle::plain));
    navigationItem()->setHidesBackButton(true);
}

void AppViewControllerBase::applyTitle(UINavigationController& navigation) {
    const auto title = navigationBarStyle().title;
    switch (title.kind()) {
    case NavigationTitle::Case::text:
        navigationItem()->setTitle(title.text());
        navigation.navigationBar()->setPrefersLargeTitles(title.prefersLargeTitles());
        break;
    case NavigationTitle::Case::view:
        navigationItem()->setTitleView(title.view());
        break;
    case NavigationTitle::Case::none:
        navigationItem()->setTitle(std::nullopt);
        break;
    }
}

void AppViewControllerBase::applyBarItems() {
    const auto left = leftBarItem();
    switch (left.kind()) {
    case LeftBarItem::Case::back:
        navigationItem()->setLeftBarButtonItems({backBarButton()}, false);
        // The item is kept between appearances, so the tint is applied again in case leftBarItem()
        // now gives another.
        backBarButton()->configure(left.tint());
        break;
    case LeftBarItem::Case::custom:
        navigationItem()->setLeftBarButtonItems({left.item()}, false);
        break;
    case LeftBarItem::Case::none:
        break;
    }
    // Null leaves whatever right items are already set.
    if (auto right = rightBarButtonItem())
        navigationItem()->setRightBarButtonItems({std::move(right)}, false);
}
