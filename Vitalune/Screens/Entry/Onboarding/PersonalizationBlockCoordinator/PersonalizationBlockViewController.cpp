/*
 * Connects the pager to the view model when the screen binds. Input flows from the view's relays
 * into the profile and the permission request, and next-step requests flow back from the model to
 * the view. The subscriptions live in disposeBag.
 */
#include "Vitalune/Screens/Entry/Onboarding/PersonalizationBlockCoordinator/PersonalizationBlockViewController.hpp"

#include "Vitalune/Services/Analytics/AnalyticsEvent.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"
#include "Vitalune/Services/User/UserService.hpp"

#include "Rx/MainScheduler.hpp"

void PersonalizationBlockViewController::bind() {
    const auto& model = viewModel();
    const auto stored = model->userService->storedUserObject();
    const auto view = rootView();
    // With no stored profile the pager starts with neither age nor gender.
    view->configure(stored ? std::optional<VitaluneUser>(VitaluneUser(*stored)) : std::nullopt);

    // The subscription itself performs the page moves, so it is needed although the emitted value
    // is ignored here.
    view->makeNextStepObservable()
        .observeOn(Rx::MainScheduler::instance())
        .subscribe()
        .disposed(disposeBag);
    // Held weakly so that the subscriptions kept by this screen don't keep the model alive.
    const auto weakModel = std::weak_ptr<PersonalizationBlockViewModel>(model);
    view->addSymptoms.observeOn(Rx::MainScheduler::instance())
        .subscribe([weakModel](const std::vector<std::string>& list) {
            const auto self = weakModel.lock();
            if (!self) return;
            self->userService->updateSymptoms(list);
            AnalyticsService::shared()->track(
                AnalyticsEvent::symptoms(AnalyticsSymptomsEvent::selectedSymptoms(list)));
        })
        .disposed(disposeBag);
    view->addUserInfo.observeOn(Rx::MainScheduler::instance())
        .subscribe([weakModel](const std::pair<int, Gender>& info) {
            if (const auto self = weakModel.lock()) self->saveUserInfo(info.first, info.second);
        })
        .disposed(disposeBag);
    view->lastPageAppearedSubject.asObservable()
        .bind(model->requestPushNotificationPermissionSubject)
        .disposed(disposeBag);
    // Lets the model's owner advance the pager through the same throttled path as the button.
    model->showNextStepTapped.asObservable().bind(view->showNextStepTapped).disposed(disposeBag);
}

void PersonalizationBlockViewController::viewDidAppear(bool animated) {
    AppViewController::viewDidAppear(animated);
    // The view skips page 0 in its own tracking, so the first page's event has to come from here.
    AnalyticsService::shared()->track(shownEvent(PersonalizationBlockViewPage::userInfo));
}
