/*
 * Keeps a row of child controllers with at most one selected, and shows that one's view beneath a
 * tab bar built on first use. Replacing the tabs, selecting in code and a user's tap all lead to
 * installSelectedView(), which puts the selected view into the container and lays it out with the
 * bar. A switch runs at once in select(), or through a delegate's animator in selectAnimated(),
 * whose completion settles or reverts it. Setting tabs and making the bar both call
 * shared_from_this(), so a shared_ptr must already own the controller by then.
 */
#include "UIKit/UITabBarController.hpp"

#include "Foundation/Shared.hpp"
#include "UIKit/UINavigationController.hpp"
#include "UIKit/UIScreen.hpp"
#include "UIKit/UITabBar.hpp"
#include "UIKit/UITabBarItem.hpp"
#include "UIKit/detail/ControllerContainerView.hpp"
#include "UIKit/detail/ControllerTransition.hpp"

#include <algorithm>

UITabBarController::UITabBarController() = default;

UITabBarController::~UITabBarController() = default;

std::shared_ptr<UITabBar> UITabBarController::makeTabBar() {
    return Foundation::makeShared<UITabBar>();
}

const std::shared_ptr<UITabBar>& UITabBarController::tabBar() {
    if (!tabBar_) {
        tabBar_ = makeTabBar();
        // The bar belongs to this controller and keeps the handler, so capturing a strong pointer
        // in it would form a cycle that frees neither.
        std::weak_ptr<UITabBarController> weak =
            std::static_pointer_cast<UITabBarController>(shared_from_this());
        tabBar_->setTapHandler([weak](const std::shared_ptr<UITabBarItem>& item) {
            if (auto tabs = weak.lock()) tabs->userTapped(item);
        });
        // Has to follow the assignment to tabBar_, because it returns at once while there is no
        // bar. It fills the new bar with tabs that were set before the bar existed.
        tabBarItemsDidChange();
    }
    return tabBar_;
}

void UITabBarController::loadView() {
    auto container =
        Foundation::makeShared<detail::ControllerContainerView>(UIScreen::mainScreen()->bounds());
    std::weak_ptr<UITabBarController> weak =
        std::static_pointer_cast<UITabBarController>(shared_from_this());
    container->setLayout([weak] {
        if (auto tabs = weak.lock()) tabs->layoutContent();
    });
    // The view is set first because installSelectedView() does nothing without a loaded container,
    // and the bar goes in before the selected view, which is inserted below it.
    setView(container);
    container->addSubview(tabBar());
    installSelectedView();
}

std::vector<std::shared_ptr<UIViewController>> UITabBarController::childrenForAppearance() const {
    if (auto selected = selectedViewController()) return {selected};
    return {};
}

std::shared_ptr<UIViewController> UITabBarController::selectedViewController() const {
    // notFound is the largest std::size_t, so this one range test also covers having no selection.
    return selected_ < tabs_.size() ? tabs_[selected_] : nullptr;
}

void UITabBarController::setViewControllers(
    std::vector<std::shared_ptr<UIViewController>> controllers, bool animated) {
    (void)animated;
    const auto self = std::static_pointer_cast<UITabBarController>(shared_from_this());
    // Read before tabs_ is replaced, since the new index is found by looking for this controller
    // in the new list.
    const auto previous = selectedViewController();
    const bool onScreen = appearanceState() == AppearanceState::appeared ||
                          appearanceState() == AppearanceState::appearing;
    for (const auto& old : tabs_) {
        if (std::find(controllers.begin(), controllers.end(), old) != controllers.end()) continue;
        old->willMove(nullptr);
        // A view that now sits in some other superview is left there; only one directly in this
        // container is taken out.
        if (old->viewIfLoaded() && old->viewIfLoaded()->superviewPointer() == viewIfLoaded().get())
            old->viewIfLoaded()->removeFromSuperview();
        old->removeFromParent();
    }
    std::vector<std::shared_ptr<UIViewController>> added;
    for (const auto& tab : controllers) {
        // A controller that stays a tab is already a child, so it is neither added again nor sent
        // didMove() below.
        if (tab->parent() != self) {
            addChild(tab);
            added.push_back(tab);
        }
    }
    tabs_ = std::move(controllers);
    const auto kept = std::find(tabs_.begin(), tabs_.end(), previous);
    // With B selected in A, B, C, the new list C, B gives index 1, while C, D gives 0 because B is
    // gone. Without an earlier selection the search for null finds nothing, so the first tab is
    // chosen.
    selected_ = tabs_.empty()         ? notFound
                : kept != tabs_.end() ? static_cast<std::size_t>(kept - tabs_.begin())
                                      : 0;
    tabBarItemsDidChange();
    installSelectedView();
    for (const auto& tab : added)
        tab->didMove(self);
    const auto selected = selectedViewController();
    // A selection that survived the change is already showing and gets no second round of
    // appearance callbacks.
    if (onScreen && selected && selected != previous) {
        selected->beginAppearanceTransition(true, false);
        selected->endAppearanceTransition();
    }
}

void UITabBarController::setSelectedIndex(std::size_t index) {
    if (index >= tabs_.size()) return;
    select(index);
}

void UITabBarController::setSelectedViewController(
    const std::shared_ptr<UIViewController>& controller) {
    const auto found = std::find(tabs_.begin(), tabs_.end(), controller);
    if (found != tabs_.end()) select(static_cast<std::size_t>(found - tabs_.begin()));
}

// Expects an index below tabs_.size(): setSelectedIndex() checks it, and the other callers take it
// from a search of tabs_. Choosing the current tab again does nothing.
void UITabBarController::select(std::size_t index) {
    if (index == selected_) return;
    const auto from = selectedViewController();
    const auto to = tabs_[index];
    const bool onScreen = appearanceState() == AppearanceState::appeared ||
                          appearanceState() == AppearanceState::appearing;
    const auto delegate = delegate_.lock();
    // An animator needs a controller to leave and a container on screen, and none is asked for
    // while another transition is running.
    if (onScreen && from && delegate && !transitioning_) {
        if (const auto animator = delegate->animationController(*this, from, to)) {
            selectAnimated(index, animator, delegate->interactionController(*this, animator));
            return;
        }
    }
    // Both transitions begin before the views are swapped and end after it, so the callbacks
    // bracket the change.
    if (onScreen) {
        if (from) from->beginAppearanceTransition(false, false);
        to->beginAppearanceTransition(true, false);
    }
    selected_ = index;
    if (from && from->viewIfLoaded() &&
        from->viewIfLoaded()->superviewPointer() == viewIfLoaded().get())
        from->viewIfLoaded()->removeFromSuperview();
    installSelectedView();
    if (tabBar_) tabBar_->setSelectedItem(to->tabBarItem());
    if (onScreen) {
        if (from) from->endAppearanceTransition();
        to->endAppearanceTransition();
    }
}

void UITabBarController::selectAnimated(
    std::size_t index, const std::shared_ptr<UIViewControllerAnimatedTransitioning>& animator,
    const std::shared_ptr<UIViewControllerInteractiveTransitioning>& interaction) {
    // Kept for a cancelled transition, because selected_ already names the new tab while the
    // animation runs.
    const auto previous = selected_;
    const auto from = selectedViewController();
    const auto to = tabs_[index];
    transitioning_ = true;
    from->beginAppearanceTransition(false, true);
    to->beginAppearanceTransition(true, true);
    selected_ = index;
    // Adds the incoming view without removing the outgoing one, so the animator has both in the
    // container. The completion removes whichever lost.
    installSelectedView();
    if (tabBar_) tabBar_->setSelectedItem(to->tabBarItem());
    std::weak_ptr<UITabBarController> weak =
        std::static_pointer_cast<UITabBarController>(shared_from_this());
    detail::runControllerTransition(animator, interaction, viewIfLoaded(), from, to,
                            [weak, from, to, previous](bool didComplete) {
        const auto self = weak.lock();
        if (!self) return;
        self->transitioning_ = false;
        const auto& container = self->viewIfLoaded();
        const auto& leaving = didComplete ? from : to;
        if (leaving->viewIfLoaded() && container &&
            leaving->viewIfLoaded()->superviewPointer() == container.get())
            leaving->viewIfLoaded()->removeFromSuperview();
        if (!didComplete) {
            // Cancelling a switch from tab 0 to tab 1 sets selected_ back to 0. The reversed begin
            // calls turn the two controllers round, so the shared end calls below finish with
            // `from` appeared and `to` disappeared.
            self->selected_ = previous;
            from->beginAppearanceTransition(true, false);
            to->beginAppearanceTransition(false, false);
        }
        // The animator may have moved the views about: the selected one goes back under the bar.
        if (const auto selected = self->selectedViewController(); selected && container) {
            if (selected->viewIfLoaded() &&
                selected->viewIfLoaded()->superviewPointer() == container.get())
                container->insertSubviewBelow(selected->viewIfLoaded(), self->tabBar());
            self->installSelectedView();
            if (self->tabBar_) self->tabBar_->setSelectedItem(selected->tabBarItem());
        }
        from->endAppearanceTransition();
        to->endAppearanceTransition();
    });
}

void UITabBarController::userTapped(const std::shared_ptr<UITabBarItem>& item) {
    // Holds the controller while delegate code runs, which might drop the last other reference to
    // it.
    const auto self = std::static_pointer_cast<UITabBarController>(shared_from_this());
    for (std::size_t index = 0; index < tabs_.size(); ++index) {
        const auto tab = tabs_[index];
        // Items are matched by identity, not by title or image.
        if (tab->tabBarItem() != item) continue;
        const auto delegate = delegate_.lock();
        if (delegate && !delegate->shouldSelect(*this, tab)) return;
        select(index);
        if (delegate) delegate->didSelect(*this, tab);
        return;
    }
}

// Goes through the bar and its tap handler to userTapped(), so the delegate is consulted as for a
// finger, unlike in setSelectedIndex().
bool UITabBarController::tapTab(std::size_t index) {
    return tabBar()->tapItem(index);
}

void UITabBarController::tabBarItemsDidChange() {
    if (!tabBar_) return;
    std::vector<std::shared_ptr<UITabBarItem>> items;
    items.reserve(tabs_.size());
    for (const auto& tab : tabs_)
        items.push_back(tab->tabBarItem());
    tabBar_->setItems(std::move(items));
    if (const auto selected = selectedViewController())
        tabBar_->setSelectedItem(selected->tabBarItem());
}

void UITabBarController::installSelectedView() {
    const auto& container = viewIfLoaded();
    const auto selected = selectedViewController();
    if (!container || !selected) return;
    // view() is used here, not viewIfLoaded(), since this is the point where a selected tab needs
    // its view.
    const auto& selectedView = selected->view();
    if (selectedView->superviewPointer() != container.get())
        container->insertSubviewBelow(selectedView, tabBar());
    container->setNeedsLayout();
    layoutContent();
}

void UITabBarController::layoutContent() {
    const auto& container = viewIfLoaded();
    if (!container) return;
    const auto bounds = container->bounds();
    const auto& bar = tabBar();
    const auto selected = selectedViewController();
    const auto navigation = std::dynamic_pointer_cast<UINavigationController>(selected);
    const bool barHidden = navigation && navigation->hidesBottomBar();
    bar->setHidden(barHidden);
    const CGFloat height = bar->sizeThatFits(bounds.size).height;
    bar->setFrame({bounds.origin.x, bounds.maxY() - height, bounds.size.width, height});
    if (!selected || !selected->viewIfLoaded()) return;
    const auto& selectedView = selected->viewIfLoaded();
    selectedView->setFrame(bounds);
    auto insets = selectedView->additionalSafeAreaInsets();
    const CGFloat windowBottom = container->safeAreaInsets().bottom;
    // The selected view fills the bounds and runs behind the bar, so the bar's height reaches it
    // as a safe-area inset. In bounds 812 high with a bottom safe area of 34, the bar is 49 + 34 =
    // 83 high and starts at 729; the extra inset is 83 - 34 = 49, as the container's own 34 is
    // already counted. A hidden bar adds nothing, and the other edges keep their values.
    insets.bottom = barHidden ? 0 : std::max<CGFloat>(0, height - windowBottom);
    selectedView->setAdditionalSafeAreaInsets(insets);
}
