/*
 * Runs one measurement from start to hand-over. bind() connects the view model's states and the
 * button taps to the view, and viewWillAppear then starts the tracker; only a `track` response
 * binds the view model and asks for the info alert. The screen's subscriptions live in
 * measureDisposeBag_ and the finger-hint timer in a second bag, so dropping a bag ends its work.
 * The step ends through the delegate, with measureClosed or measureCompleted. viewDidDisappear
 * drops both bags and makes no new ones, so an instance measures once.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Measure/StressTestViewController+MeasureViewController.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/Async.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"

#include "Foundation/NotificationCenter.hpp"
#include "Rx/MainScheduler.hpp"
#include "UIKit/UIAlertController.hpp"
#include "UIKit/UIApplication+Lifecycle.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIImageView.hpp"

namespace {

using MeasureCase = HealthMonitor::MeasureState::Case;

} // namespace

// shared_from_this() needs a shared_ptr that already owns the controller, so nothing that calls
// this may run from the constructor. Closures hold the result weakly, because the bags that keep
// them belong to the controller and a strong capture would form a cycle.
std::weak_ptr<StressTestMeasureViewController> StressTestMeasureViewController::weakStep() {
    return std::static_pointer_cast<StressTestMeasureViewController>(shared_from_this());
}

// `isTracking` on the tracker is a callable that may be empty; an empty one counts as not
// tracking.
bool StressTestMeasureViewController::isTracking() const {
    const auto& tracker = viewModel()->tracker();
    return tracker.isTracking && tracker.isTracking();
}

void StressTestMeasureViewController::bind() {
    const auto weak = weakStep();
    const auto model = viewModel();
    const auto view = rootView();
    // Dereferenced without a test, so bind() has to run before viewDidDisappear() drops the bag.
    auto& bag = *measureDisposeBag_;
    const auto main = Rx::MainScheduler::instance();

    // At most one info alert per controller. The conditions are tested after the one-second delay,
    // not when the subject fires, so a finger placed within that second keeps the alert away.
    infoAlertSubject.asObservable()
        .take(1)
        .delay(1, Rx::MainScheduler::asyncInstance())
        .subscribe([weak](const std::monostate&) {
            const auto self = weak.lock();
            if (self && self->isTracking() && self->viewModel()->_isNoFingerState)
                self->rootView()->infoAlertView->show(self->exercise.type);
        })
        .disposed(bag);

    // withPrevious() stands before the filter, so each state is compared with the one that really
    // came before it, dropped or not. For finished, line, line the first line is dropped and the
    // second passes, since its predecessor is a line. The very first state has no predecessor and
    // passes.
    model->ekgState.asObservable()
        .observeOn(main)
        .withPrevious()
        .filter([](const Rx::PreviousAndCurrent<MeasuringEkgState>& pair) {
            return !(pair.previous && pair.previous->kind() == MeasuringEkgState::Case::finished &&
                     pair.current.kind() == MeasuringEkgState::Case::line);
        })
        .subscribe([weak](const Rx::PreviousAndCurrent<MeasuringEkgState>& pair) {
            if (const auto self = weak.lock())
                self->rootView()->configure(pair.current, self->viewModel()->duration);
        })
        .disposed(bag);

    // A noFinger directly after finished is dropped: lifting the finger at the end must not start
    // the hint timer or change the finished display. Of the states that pass, noFinger arms the
    // timer and every other one cancels it.
    model->state.asObservable()
        .observeOn(main)
        .withPrevious()
        .filter([](const Rx::PreviousAndCurrent<HealthMonitor::MeasureState>& pair) {
            return !(pair.previous && pair.previous->kind() == MeasureCase::finished &&
                     pair.current.kind() == MeasureCase::noFinger);
        })
        .subscribe([weak](const Rx::PreviousAndCurrent<HealthMonitor::MeasureState>& pair) {
            const auto self = weak.lock();
            if (!self) return;
            self->rootView()->configure(pair.current);
            self->rootView()->tipView->configure(pair.current);
            if (pair.current.kind() == MeasureCase::noFinger)
                self->startNoFingerTimer();
            else
                self->handleFingerPresent();
        })
        .disposed(bag);

    model->completedSubject.asObservable()
        .observeOn(Rx::MainScheduler::asyncInstance())
        .delay(1, Rx::MainScheduler::asyncInstance())
        .subscribe([weak](const std::optional<std::int64_t>& bpm) {
            if (const auto self = weak.lock()) self->handleCompletion(bpm);
        })
        .disposed(bag);

    // handleCompletion() fills measureData before it shows the sheet, so a hide event without data
    // belongs to no finished measurement and is ignored.
    view->completedView->hideSubject.asObservable()
        .subscribe([weak](const std::monostate&) {
            const auto self = weak.lock();
            if (!self || !self->measureData) return;
            if (const auto delegate = self->delegate.lock())
                delegate->measureCompleted(*self->measureData, self->goToNextMeasure);
        })
        .disposed(bag);

    // Brings up the finger instruction at once, without waiting for the timer.
    tap(view->backgroundButton)
        .subscribe([weak](const std::monostate&) {
            const auto self = weak.lock();
            if (self && self->isTracking() && self->viewModel()->_isNoFingerState)
                self->rootView()->setMeasureScreenState(MeasureScreenState::fingerInstruction);
        })
        .disposed(bag);
    tap(view->closeButton)
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->showCancelAlert();
        })
        .disposed(bag);

    // Both ways of closing become one flag for the delegate: false for a confirmed cancel or a
    // move to the background, true for a denied camera.
    Rx::Observable<bool>::merge(
        {model->closeSubject.asObservable().map([](const std::monostate&) { return false; }),
         model->cameraPermissionDeniedSubject.asObservable().map(
             [](const std::monostate&) { return true; })})
        .subscribe([weak](const bool& denied) {
            const auto self = weak.lock();
            if (!self) return;
            if (const auto delegate = self->delegate.lock()) delegate->measureClosed(denied);
        })
        .disposed(bag);

    backgroundToken_ = Foundation::NotificationCenter::defaultCenter()->addObserver(
        UIApplicationLifecycle::didEnterBackgroundNotification, std::nullopt,
        [weak](const Foundation::Notification&) {
            const auto self = weak.lock();
            if (!self || !self->measureDisposeBag_ || !self->isTracking()) return;
            // Stops the hint timer and dismisses an open cancel sheet before the close is
            // signalled, so that the delegate does not close a step that is still presenting.
            self->handleFingerPresent();
            self->viewModel()->closeSubject.onNext({});
        });
}

void StressTestMeasureViewController::viewWillAppear(bool animated) {
    AppViewController::viewWillAppear(animated);
    // UIKit can call viewWillAppear more than once. started_ keeps the tracker from being started
    // twice, and an empty bag means that the step has already disappeared.
    if (started_ || !measureDisposeBag_) return;
    started_ = true;
    rootView()->setMeasureScreenState(MeasureScreenState::progress);
    startTracking();
}

void StressTestMeasureViewController::startTracking() {
    const auto& tracker = viewModel()->tracker();
    if (!tracker.start) return;
    const auto& engine = viewModel()->healthMonitorService;
    // The preview layer stays null when there is no engine or the engine has no camera preview;
    // the tracker is started either way.
    const auto preview = engine && engine->cameraPreview() ? engine->cameraPreview()->layer() : nullptr;
    const auto weak = weakStep();
    tracker.start(preview)
        .take(1)
        .observeOn(Rx::MainScheduler::instance())
        .subscribe([weak](const HealthMonitor::TrackerResponse& response) {
            const auto self = weak.lock();
            if (!self) return;
            if (response == HealthMonitor::TrackerResponse::track) {
                self->viewModel()->bind();
                // A publish subject does not replay, so this reaches the alert only because bind()
                // subscribed earlier.
                self->infoAlertSubject.onNext({});
                return;
            }
            // Any response other than `track` is handled as a denied camera. Touches are off
            // during the 0.3 s wait, so no button tap can start another way out.
            self->rootView()->setUserInteractionEnabled(false);
            Async::main(0.3, [weak] {
                if (const auto self = weak.lock())
                    self->viewModel()->cameraPermissionDeniedSubject.onNext({});
            });
        })
        .disposed(*measureDisposeBag_);
}

// UIKit also calls this when a full-screen controller covers the view, which ends the step just as
// leaving it does.
void StressTestMeasureViewController::viewDidDisappear(bool animated) {
    AppViewController::viewDidDisappear(animated);
    measureDisposeBag_.reset();
    noFingerTimerDisposeBag_.reset();
    backgroundToken_.invalidate();
}

void StressTestMeasureViewController::startNoFingerTimer() {
    // A timer that is already running is kept, so repeated noFinger states do not push the hint
    // back: with states at 0 s and 2 s it appears at 3 s, not at 5 s. The interval goes on firing,
    // and shows the hint again every 3 s, until the bag is reset.
    if (noFingerTimerDisposeBag_) return;
    noFingerTimerDisposeBag_ = std::make_unique<Rx::DisposeBag>();
    const auto weak = weakStep();
    Rx::Observable<std::int64_t>::interval(noFingerDelayForAppearInSec, Rx::MainScheduler::instance())
        .subscribe([weak](const std::int64_t&) {
            const auto self = weak.lock();
            if (self && self->isTracking() && self->viewModel()->_isNoFingerState)
                self->rootView()->setMeasureScreenState(MeasureScreenState::fingerInstruction);
        })
        .disposed(*noFingerTimerDisposeBag_);
}

void StressTestMeasureViewController::handleFingerPresent() {
    noFingerTimerDisposeBag_.reset();
    rootView()->setMeasureScreenState(MeasureScreenState::progress);
    // The test for a presented controller matters: without one, UIKit passes dismiss on to the
    // presenting controller, which could take this step itself off the screen.
    if (isTracking() && presentedViewController()) dismiss(true);
}

void StressTestMeasureViewController::showCancelAlert() {
    const auto alert = make<UIAlertController>(localized("measurement_cancel"),
                                               localized("measurement_are_you_sure"),
                                               UIAlertControllerStyle::actionSheet);
    // The action holds the view model weakly, so an open sheet does not keep it alive. "Yes" goes
    // through closeSubject and so shares the path of the other closes.
    const std::weak_ptr<StressTestMeasureViewModel> model = viewModel();
    alert->addAction(Foundation::makeShared<UIAlertAction>(
        localized("common_words_yes"), UIAlertActionStyle::destructive, [model](UIAlertAction&) {
            if (const auto self = model.lock()) self->closeSubject.onNext({});
        }));
    alert->addAction(Foundation::makeShared<UIAlertAction>(localized("common_words_cancel"),
                                                           UIAlertActionStyle::cancel));
    // The instruction stays behind the sheet until the next state with a finger, when
    // handleFingerPresent() restores the progress screen and dismisses the sheet.
    rootView()->setMeasureScreenState(MeasureScreenState::fingerInstruction);
    present(alert, true);
}

void StressTestMeasureViewController::handleCompletion(std::optional<std::int64_t> bpm) {
    const auto completion =
        StressTestMeasureData::completed(exercise.type, age, Foundation::Date::now(), bpm);
    // Both values are stored before the sheet is shown, because the handler of its hide event
    // reads them.
    measureData = completion.record;
    goToNextMeasure = completion.goToNextMeasure;
    const auto view = rootView();
    view->progressView->hide();
    view->completedView->show(exercise.type, goToNextMeasure);
    view->ekgView->gridImageView->isPlaying = false;
}
