/*
 * Sets the screen's starting state from the stored user and turns a Next tap into a save. The tap
 * asks the view for the current answer, the answer starts the slide, and the end of the slide
 * calls the model. An incomplete answer stops the path at its first step.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildCoordinators/HRVProfile/HRVProfileViewController.hpp"

#include "Vitalune/Extensions/UIKit/BounceBottomButton.hpp"
#include "Vitalune/Models/User/VitaluneUser.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildCoordinators/HRVProfile/ChildViews/HRVProfile+Blocks.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildCoordinators/HRVProfile/ChildViews/HRVProfile+Menu.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"
#include "Vitalune/Services/User/UserService.hpp"
#include "UIKit/UIControl+Rx.hpp"

// The view model must be set before this call, as the stored user is read through it.
void HRVProfileViewController::bind() {
    AnalyticsService::shared()->track(
        AnalyticsEvent::newResult(AnalyticsNewResultEvent::shownPersonalisedProfileScreen()));
    std::optional<VitaluneUser> user;
    if (const auto object = viewModel()->userService->storedUserObject()) user = VitaluneUser(*object);
    const auto view = rootView();
    // Asks only that both values are present; the age limits come in when the view's
    // refreshNextState() next runs.
    const bool complete = user && user->age && user->gender;
    view->nextView->isActive = complete;
    view->nextView->nextButton->setActive(complete);
    view->menuView->configure(user);

    const std::weak_ptr<HRVProfileView> weakView = view;
    const std::weak_ptr<HRVProfileViewModel> weakModel = viewModel();
    tap(view->nextView->nextButton)
        .flatMap([weakView](const std::monostate&) {
            const auto root = weakView.lock();
            return root ? root->currentProfile()
                        : Rx::Observable<std::pair<std::int64_t, Gender>>::empty();
        })
        .subscribe([weakView, weakModel](const std::pair<std::int64_t, Gender>& profile) {
            const auto root = weakView.lock();
            if (!root) return;
            // The view's own height, so the translation moves it down by exactly one full view:
            // 844 points for a view 844 high.
            const CGFloat height = root->bounds().height();
            UIView::animate(
                slideDuration,
                [weakView, height] {
                    if (const auto slid = weakView.lock())
                        slid->setTransform(CGAffineTransform::translation(0, height));
                },
                [weakModel, profile](bool) {
                    // The save waits for the end of the slide and ignores the finished flag, so a
                    // slide cut short still saves. The model is held weakly, and if it is gone by
                    // then nothing is saved.
                    if (const auto model = weakModel.lock()) model->save(profile.first, profile.second);
                });
        })
        .disposed(disposeBag);
}
