/*
 * Hosts a button in a fixed square view, with the loading animation as the button's child, and
 * shows one of three states. Because of that nesting, hiding the button hides the animation too.
 * Assigning `state` changes nothing on screen until applyState runs.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Header/Dashboard+Header+SyncButton.hpp"

#include "Foundation/Shared.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Core/Async.hpp"

namespace DashboardView {

namespace {

std::shared_ptr<UIImage> syncIcon() {
    return UIImage::named("Dashboard/HealthKit/ico_healthkit_sync");
}

} // namespace

// The host view is made first because the constructor passes it both to the bar item and to
// `view`. The item has to live in a shared_ptr, or the weak pointer in showSyncIcon would be empty
// and its delayed check would do nothing.
std::shared_ptr<SyncButton> SyncButton::make() {
    auto item = Foundation::makeShared<SyncButton>(Passkey{}, Foundation::makeShared<UIView>());
    item->view->setFrame(CGRect{0, 0, side, side});
    item->view->addSubview(item->button);
    item->button->addSubview(item->loadingView);
    item->button->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    item->loadingView->makeConstraints(
        [](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    item->view->makeConstraints([](ConstraintMaker& make) {
        make.size().equalTo(CGSize{side, side});
    });
    return item;
}

SyncButton::SyncButton(Passkey, std::shared_ptr<UIView> customView)
    : UIBarButtonItem(customView), view(std::move(customView)),
      loadingView(VectorAnimation::AnimationView::make("HealthKit_refresh")) {
    button->setHidden(true);
    button->setUserInteractionEnabled(false);
    button->setAdjustsImageWhenHighlighted(false);
    loadingView->setContentMode(UIViewContentMode::scaleAspectFit);
    loadingView->setUserInteractionEnabled(false);
}

void SyncButton::applyState() {
    switch (state) {
    case Style::default_:
        button->setHidden(true);
        button->setUserInteractionEnabled(false);
        loadingView->setHidden(true);
        loadingView->stop();
        return;
    // The button must be visible here, as it contains the animation. Its image is cleared so that
    // the icon does not show behind, and it takes no taps.
    case Style::refresh:
        button->setHidden(false);
        button->setUserInteractionEnabled(false);
        button->setImage(nullptr, UIControlState::normal);
        loadingView->setHidden(false);
        loadingView->setLoopMode(VectorAnimation::LoopMode::loop);
        loadingView->play();
        return;
    case Style::sync:
        showSyncIcon();
        return;
    }
}

void SyncButton::showSyncIcon() {
    // Looks again every 0.1 s. If the animation stops after 0.25 s, the third check, at 0.3 s,
    // shows the icon. A change of state ends the chain, and the weak pointer lets the item go away
    // in the meantime.
    if (loadingView->isAnimationPlaying()) {
        Async::main(0.1, [weak = weak_from_this()] {
            const auto self = weak.lock();
            if (self && self->state == Style::sync) self->showSyncIcon();
        });
        return;
    }
    button->setHidden(false);
    button->setUserInteractionEnabled(true);
    button->setImage(syncIcon(), UIControlState::normal);
    loadingView->setHidden(true);
    loadingView->stop();
}

// Stops the animation before applyState, so that showSyncIcon finds nothing playing and does not
// wait. `state` is set first because applyState switches on it.
void SyncButton::showSync() {
    button->setHidden(false);
    button->setUserInteractionEnabled(true);
    button->setImage(syncIcon(), UIControlState::normal);
    loadingView->setHidden(true);
    loadingView->stop();
    state = Style::sync;
    applyState();
}

} // namespace DashboardView
