/*
 * Turns taps and permission changes into the two signals the coordinator listens to,
 * skipButtonTapped and connectedSubject. A connect tap feeds two subscriptions, one that freezes
 * the screen at once and one that calls requestAccess() after the delay. The reply comes through a
 * merge of the service's answers and localAnswers_, so both kinds travel the same way from there.
 * That merged stream is used twice: once to report the answer and once, together with the later
 * taps, to hide the screen.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HealthKit/OneScreen/HealthKitOneScreenViewController.hpp"

#include "Foundation/Shared.hpp"
#include "HealthKit/HKHealthStore.hpp"
#include "Rx/MainScheduler.hpp"
#include "Rx/Rx.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIFont.hpp"
#include "Vitalune/Core/UI/ViewControllers/ChildViews/AppBarButtonItem.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HealthKit/HealthKitConnect.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"

namespace {

// A missing font or colour falls back to the system font of the same size or to black, so the
// button can be made without either resource.
std::shared_ptr<AppBarButtonItem> makeLaterButton() {
    return Foundation::makeShared<AppBarButtonItem>(
        localized("health_kit_later"),
        UIFont::make("SFProDisplay-Regular", 17).value_or(UIFont::systemFont(17)),
        UIColor::named("primary_medium_black").value_or(UIColor::blackColor()));
}

} // namespace

HealthKitOneScreenViewController::HealthKitOneScreenViewController()
    : skipNavButton(makeLaterButton()) {}

NavigationBarStyle HealthKitOneScreenViewController::navigationBarStyle() const {
    return HealthKitConnect::transparentBarStyle();
}

// The same instance whose taps bind() listens to; an item made afresh here would show a button
// that nothing hears.
std::shared_ptr<UIBarButtonItem> HealthKitOneScreenViewController::rightBarButtonItem() const {
    return skipNavButton;
}

// Needs the view model set and the controller already owned by a shared_ptr, as shared_from_this()
// demands, so the constructor would be too early. A second call would double the subscriptions,
// and with them the logged taps.
void HealthKitOneScreenViewController::bind() {
    const auto view = rootView();
    const auto model = viewModel();
    const auto weak = std::weak_ptr<HealthKitOneScreenViewController>(
        std::static_pointer_cast<HealthKitOneScreenViewController>(shared_from_this()));
    const auto async = Rx::MainScheduler::asyncInstance();

    HealthKitConnect::tipReplays(*this)
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->rootView()->tipAnimationView->play();
        })
        .disposed(disposeBag);

    const auto laterTaps = tap(skipNavButton->button);
    laterTaps
        .subscribe([weak](const std::monostate&) {
            HealthKitConnect::track(AnalyticsHealthKitEvent::connectTapped(false));
            if (const auto self = weak.lock()) self->viewModel()->skipButtonTapped.onNext({});
        })
        .disposed(disposeBag);

    const auto connectTaps = tap(view->connectButton);
    connectTaps
        .subscribe([weak](const std::monostate&) {
            const auto self = weak.lock();
            if (!self) return;
            // The bar button lies outside the root view, so each is switched off by itself.
            // Neither then takes a tap during the wait before the request.
            self->rootView()->setUserInteractionEnabled(false);
            self->skipNavButton->setIsUserInteractionEnabled(false);
        })
        .disposed(disposeBag);
    connectTaps.delay(delay, async)
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->requestAccess();
        })
        .disposed(disposeBag);

    // Without a service the stream neither emits nor completes, which leaves localAnswers_ as the
    // one source of the merge.
    const auto permission = model->healthKitService
                                ? model->healthKitService->permissionSubject.asObservable()
                                : Rx::Observable<HealthKitPermission>::never();
    const auto answers = Rx::Observable<HealthKitPermission>::merge(
        {HealthKitConnect::permissionAnswers(permission), localAnswers_.asObservable()});
    // take(1) makes the first answer final: later permission changes do not reach the coordinator
    // through here. A refusal is passed on as false, not dropped.
    answers.take(1)
        .observeOn(async)
        .subscribe([weak](const HealthKitPermission& answer) {
            if (const auto self = weak.lock())
                self->viewModel()->connectedSubject.onNext(answer ==
                                                           HealthKitPermission::authorized);
        })
        .disposed(disposeBag);

    // Whichever comes first starts the wait, and the other is ignored: a later tap at 3.0 s and an
    // answer at 3.5 s hide the screen once, at 4.0 s.
    Rx::Observable<std::monostate>::merge(
        {answers.map([](const HealthKitPermission&) { return std::monostate{}; }), laterTaps})
        .take(1)
        .delay(delay, async)
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->fadeAway();
        })
        .disposed(disposeBag);
}

void HealthKitOneScreenViewController::requestAccess() {
    const auto& service = viewModel()->healthKitService;
    if (!HKHealthStore::isHealthDataAvailable() || !service) {
        // Without health data no answer would ever come: the tap counts as a refusal.
        localAnswers_.onNext(HealthKitPermission::denied);
    } else {
        service->requestAuthorization();
    }
    HealthKitConnect::track(AnalyticsHealthKitEvent::connectTapped(true));
}

// Hides the content but leaves the controller presented, because the coordinator opens the profile
// flow from it and dismisses it itself.
void HealthKitOneScreenViewController::fadeAway() {
    rootView()->setHidden(true);
    rootView()->setUserInteractionEnabled(false);
    skipNavButton->setIsButtonHidden(true);
}
