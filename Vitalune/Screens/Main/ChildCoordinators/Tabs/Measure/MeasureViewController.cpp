/*
 * Drives the camera engine and turns the view model's signals into what the measure screen shows.
 * An appearance combined with the start signal leads to startTracking; if the engine answers that
 * it tracks, the view model is bound to it, and state, trace, progress and beats flow to the root
 * view. Artefacts push the retake screen, and closing is always passed on as a view model signal.
 * The view model must be set before bind() runs. isMeasureStarted marks whether the current run
 * has been reported, so each path that begins a new run clears it.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/MeasureViewController.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/Async.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/ChildViewControllers/MeasureViewController+RetakeViewController.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/MeasureTexts.hpp"
#include "Foundation/NotificationCenter.hpp"
#include "Rx/Foundation+Rx.hpp"
#include "Rx/MainScheduler.hpp"
#include "UIKit/UIApplication+Lifecycle.hpp"
#include "Rx/Operators/Combining.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIAlertAction.hpp"
#include "UIKit/UIAlertController.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UINavigationController.hpp"

#include <algorithm>

namespace {

using State = HealthMonitor::MeasureState;
using Response = HealthMonitor::TrackerResponse;

} // namespace

// Drops a stop timer that is still waiting, so it does not outlive the screen.
MeasureViewController::~MeasureViewController() { pendingStop_.dispose(); }

std::int64_t MeasureViewController::percent(std::int64_t collected, std::int64_t required) {
    // Keeps a missing or zero target from dividing by zero. Otherwise the count is capped and
    // multiplied before the integer division: 45 of 120 gives 4500 / 120 = 37, and 130 of 120
    // gives 100.
    if (required <= 0) return 0;
    return std::min(collected, required) * 100 / required;
}

void MeasureViewController::bind() {
    const auto view = rootView();
    const auto model = viewModel();
    const auto main = Rx::MainScheduler::instance();
    // The subscriptions sit in this controller's own disposeBag, so capturing it strongly would
    // form a cycle and keep it alive for good.
    const auto weak = std::weak_ptr<MeasureViewController>(
        std::static_pointer_cast<MeasureViewController>(shared_from_this()));
    const auto& tracker = model->tracker();

    // Camera preview.
    const auto permission = tracker.permission ? tracker.permission() : Response::permissionNotDetermined;
    // The permission image is hidden only when access is already granted. An engine without a
    // permission function counts as undetermined and leaves it visible.
    view->cameraPermissionImageView->setHidden(permission == Response::track);
    if (model->healthMonitorService) {
        if (const auto& preview = model->healthMonitorService->cameraPreview()) {
            view->previewImageView->addSubview(preview);
            preview->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
        }
    }

    // Start on every appearance once the start signal has come.
    Rx::combineLatest(viewWillAppearInvoked(), model->startMeasuringSubject.asObservable())
        .observeOn(main)
        .subscribe([weak](const auto&) {
            // combineLatest fires on a new value from either side once both have emitted. A return
            // to the screen restarts tracking without a new start signal, and restartMeasuring
            // restarts it without a new appearance.
            if (const auto self = weak.lock()) self->startTracking();
        })
        .disposed(disposeBag);

    // The engine stops a second after the screen went away, unless it comes back first.
    viewDidDisappearInvoked()
        .subscribe([weak, main](const bool&) {
            const auto self = weak.lock();
            if (!self) return;
            self->pendingStop_.set(Rx::Observable<int>::timer(1, main).subscribe([weak](const int&) {
                if (const auto self = weak.lock()) self->handleDidDisappear();
            }));
        })
        .disposed(disposeBag);
    viewWillAppearInvoked()
        .subscribe([weak](const bool&) {
            // Putting an empty disposable in place cancels the waiting timer, so a quick return
            // does not stop the engine.
            if (const auto self = weak.lock()) self->pendingStop_.set(Rx::Disposable());
        })
        .disposed(disposeBag);

    // Leaving for the background while measuring ends the flow.
    Rx::notification(Foundation::NotificationCenter::defaultCenter(),
                     UIApplicationLifecycle::didEnterBackgroundNotification)
        .subscribe([weak](const Foundation::Notification&) {
            const auto self = weak.lock();
            if (!self) return;
            const auto& tracker = self->viewModel()->tracker();
            const bool engineTracking = tracker.isTracking && tracker.isTracking();
            // Both flags must hold: the engine is running and this screen asked for it. Going to
            // the background in any other state leaves the flow open.
            if (!engineTracking || !self->viewModel()->_isTracking) return;
            // Whatever is presented goes first, because UIKit's dismiss acts on a controller's
            // presented child before the controller itself.
            self->dismissPresentedIfTracking();
            self->viewModel()->closeSubject.onNext({});
        })
        .disposed(disposeBag);

    // ECG: the completed trace stays when the engine falls back to a line.
    model->ekgState.asObservable().observeOn(main).withPrevious()
        .filter([](const auto& pair) {
            // The first value has no previous one and always passes. Only a line that directly
            // follows a finished trace is dropped.
            return !(pair.previous && pair.previous->kind() == MeasuringEkgState::Case::finished &&
                     pair.current.kind() == MeasuringEkgState::Case::line);
        })
        .subscribe([weak](const auto& pair) {
            if (const auto self = weak.lock()) self->rootView()->configure(pair.current);
        })
        .disposed(disposeBag);

    // Screen state and title: a no-finger after the finish is dropped.
    const auto states = model->state.asObservable().observeOn(main).withPrevious()
        .filter([](const auto& pair) {
            return !(pair.previous && pair.previous->kind() == State::Case::finished &&
                     pair.current.kind() == State::Case::noFinger);
        });
    states
        .subscribe([weak](const auto& pair) {
            const auto self = weak.lock();
            if (!self) return;
            self->rootView()->configure(pair.current);
            self->rootView()->updateTitle(pair.current);
        })
        .disposed(disposeBag);

    // A finger back on the lens dismisses the cancel alert.
    model->state.asObservable().observeOn(main)
        .filter([](const State& state) { return state.kind() != State::Case::noFinger; })
        .subscribe([weak](const State&) {
            // Runs on every such state, not just the first. The callee does nothing when no alert
            // is up, so repeats are harmless.
            if (const auto self = weak.lock()) self->dismissPresentedIfTracking();
        })
        .disposed(disposeBag);

    // Progress.
    model->progressPercentSubject.asObservable().observeOn(main)
        .subscribe([weak](const std::pair<std::int64_t, std::int64_t>& progress) {
            if (const auto self = weak.lock()) self->updateProgress(progress.first, progress.second);
        })
        .disposed(disposeBag);

    // Current beat.
    model->intervalSubject.asObservable().observeOn(main).bind(view->rrIntervalSubject.asObserver())
        .disposed(disposeBag);

    // Analysis outcome.
    model->healthAnalyzeCompletedSubject.asObservable().observeOn(main)
        .subscribe([weak](const bool& completed) {
            if (const auto self = weak.lock()) self->rootView()->setAnalysisCompleted(completed);
        })
        .disposed(disposeBag);

    // Artefacts.
    model->artifactsSubject.asObservable()
        .subscribe([weak](const std::optional<HealthMonitor::RetakeReason>& reason) {
            // The reason may be empty and is handed to the retake screen as it is.
            if (const auto self = weak.lock()) self->showRetakeScreen(reason);
        })
        .disposed(disposeBag);

    // Close button.
    tap(view->closeButton)
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->showCancelAlert();
        })
        .disposed(disposeBag);

#ifdef VITALUNE_DEVELOPER_TOOLS
    // Developer button.
    view->fakeMeasurementButton->setHidden(false);
    view->fakeMeasurementTap.asObservable()
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->viewModel()->makeFakeMeasurement();
        })
        .disposed(disposeBag);
#endif
}

void MeasureViewController::startTracking() {
    const auto model = viewModel();
    // Read by the background handler, which also asks the engine, so this flag alone does not end
    // the flow.
    model->_isTracking = true;
    const auto& tracker = model->tracker();
    if (!tracker.start) return;
    const auto preview = model->healthMonitorService ? model->healthMonitorService->cameraPreview()
                                                     : nullptr;
    // The engine sizes its preview from the container when it first starts, which can come before
    // the screen's first layout.
    rootView()->layoutIfNeeded();
    const auto weak = std::weak_ptr<MeasureViewController>(
        std::static_pointer_cast<MeasureViewController>(shared_from_this()));
    // The layer is null when there is no camera preview. Only the first response counts; each
    // further start subscribes anew.
    tracker.start(preview ? preview->layer() : nullptr)
        .take(1)
        .observeOn(Rx::MainScheduler::instance())
        .subscribe([weak](const Response& response) {
            if (const auto self = weak.lock()) self->handleTrackerResponse(response);
        })
        .disposed(disposeBag);
}

void MeasureViewController::handleTrackerResponse(Response response) {
    // Anything other than track is handled as a refusal, including a permission that is still
    // undetermined. The view model is bound only after the engine has confirmed that it runs.
    if (response == Response::track) {
        viewModel()->bindTracker();
        rootView()->prepareView->tipsShowing = false;
        rootView()->prepareView->signalView->startShutterAnimation();
        return;
    }
    // Touches are blocked for the 0.3 s before the refusal is sent, so the close button cannot
    // start a second way out. The weak model lets the delayed signal lapse if the flow has ended.
    rootView()->setUserInteractionEnabled(false);
    const auto model = std::weak_ptr<MeasureViewModel>(viewModel());
    Async::main(0.3, [model] {
        if (const auto self = model.lock()) self->cameraPermissionDeniedSubject.onNext({});
    });
}

void MeasureViewController::updateProgress(std::int64_t collected, std::int64_t required) {
    rootView()->setProgress(percent(collected, required));
    // Sends the started event once per run. For progress 0, 1, 2 of 120 it goes out at 1 only,
    // since 0 means that nothing has been collected yet.
    if (collected > 0 && !isMeasureStarted) {
        isMeasureStarted = true;
        AnalyticsService::shared()->track(AnalyticsEvent::heartRateVariability(
            AnalyticsHeartRateVariabilityEvent::measureStarted(viewModel()->isAutorun)));
    }
}

// The engine is cancelled before the model is cleared, so that readings of the old run do not
// follow the reset. An engine without a cancel function is skipped.
void MeasureViewController::resetViewModel() {
    const auto& tracker = viewModel()->tracker();
    if (tracker.cancel) tracker.cancel();
    viewModel()->reset();
}

// Pushing the retake screen makes this one disappear. Coming back is a new appearance, which
// restarts tracking through the combineLatest in bind() without another start signal.
void MeasureViewController::showRetakeScreen(
    const std::optional<HealthMonitor::RetakeReason>& reason) {
    rootView()->configure(State::noFinger());
    const auto retake = make<MeasureRetakeViewController>();
    retake->retakeReason = reason;
    if (const auto navigation = navigationController()) navigation->pushViewController(retake, true);
    isMeasureStarted = false;
    resetViewModel();
    const auto weak = std::weak_ptr<MeasureViewController>(
        std::static_pointer_cast<MeasureViewController>(shared_from_this()));
    retake->willDismissSubject.asObservable().observeOn(Rx::MainScheduler::instance())
        .subscribe([weak](const std::monostate&) {
            const auto self = weak.lock();
            if (!self) return;
            // The layout and the flag are put back once more as the retake screen leaves, so the
            // returning screen starts from the no-finger state.
            self->rootView()->configure(State::noFinger());
            self->isMeasureStarted = false;
        })
        .disposed(disposeBag);
    retake->closeSubject.asObservable()
        .subscribe([weak](const std::monostate&) {
            const auto self = weak.lock();
            if (!self) return;
            // The close signal may tear the flow down. The local strong pointer keeps this
            // controller alive until the handler ends, and trackCancelled is static.
            self->viewModel()->closeSubject.onNext({});
            trackCancelled(CancelReason::lowAccuracy);
        })
        .disposed(disposeBag);
}

void MeasureViewController::showCancelAlert() {
    const auto alert = Foundation::makeShared<UIAlertController>(
        MeasureTexts::localized("measurement_cancel"),
        MeasureTexts::localized("measurement_are_you_sure"), UIAlertControllerStyle::alert);
    // The alert's action needs only the view model and a static method, so it does not hold the
    // controller. Measuring goes on behind the alert, and the cancel action merely closes it.
    const auto model = std::weak_ptr<MeasureViewModel>(viewModel());
    alert->addAction(Foundation::makeShared<UIAlertAction>(
        MeasureTexts::localized("common_words_yes"), UIAlertActionStyle::destructive,
        [model](UIAlertAction&) {
            if (const auto self = model.lock()) self->closeSubject.onNext({});
            MeasureViewController::trackCancelled(CancelReason::cancelDialog);
        }));
    alert->addAction(Foundation::makeShared<UIAlertAction>(
        MeasureTexts::localized("common_words_cancel"), UIAlertActionStyle::cancel));
    present(alert, true);
}

// Runs a second after the screen has gone. It stops the engine and clears the visuals but, unlike
// resetViewModel, leaves the view model's data as it is.
void MeasureViewController::handleDidDisappear() {
    rootView()->configure(State::noFinger());
    rootView()->removeProcessingView();
    const auto& tracker = viewModel()->tracker();
    if (tracker.cancel) tracker.cancel();
}

// Finds the controller that has something presented, this one or its navigation controller, and
// returns null when neither does.
std::shared_ptr<UIViewController> MeasureViewController::presentationHolder() {
    if (presentedViewController()) return std::static_pointer_cast<UIViewController>(shared_from_this());
    const auto navigation = navigationController();
    if (navigation && navigation->presentedViewController()) return navigation;
    return nullptr;
}

void MeasureViewController::dismissPresentedIfTracking() {
    const auto& tracker = viewModel()->tracker();
    // With the engine idle nothing is dismissed, so a late state change does not take down a
    // screen shown after the measurement.
    if (!tracker.isTracking || !tracker.isTracking()) return;
    // Dismissing without a holder would be wrong: with nothing presented, UIKit passes the call to
    // the presenting controller, and the measure screen itself would close.
    if (const auto holder = presentationHolder()) holder->dismiss(true);
}

// The view is hidden but kept, because a retake from the result screen brings it back through
// restartMeasuring. The grid animation is stopped so that it does not keep playing unseen.
void MeasureViewController::hideAndStopMeasuring() {
    rootView()->setHidden(true);
    resetViewModel();
    rootView()->progressView->ecgView->gridImageView->isPlaying = false;
    rootView()->removeProcessingView();
}

void MeasureViewController::restartMeasuring() {
    rootView()->setHidden(false);
    rootView()->configure(State::noFinger());
    rootView()->removeProcessingView();
    isMeasureStarted = false;
    // Must come before resetViewModel: it acts only while the engine is tracking, and the reset
    // cancels the engine.
    dismissPresentedIfTracking();
    resetViewModel();
    // Sent last, when the old run has been cleared. Combined with the latest appearance, it calls
    // startTracking again.
    viewModel()->startMeasuringSubject.onNext({});
}
