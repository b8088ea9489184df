// The dashboard controller's detail pages: each page built for its kind, pushed, refreshed from
// the view model's content and wired back into the view model's subjects.

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/DashboardViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/DashboardView+DetailViewViewController.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"
#include "Vitalune/Services/Storage/HealthMonitor+Private+StorageSystemService.hpp"

#include "Foundation/Console.hpp"
#include "Rx/MainScheduler.hpp"
#include "UIKit/UINavigationController.hpp"

namespace {

using Nothing = std::monostate;
using DashboardView::DetailType;

} // namespace

// Builds the page for `type` along with the streams that keep it current, stores it in
// detailViewViewController, wires its outputs and pushes it. Which streams are live depends on the
// kind; one that does not apply is an empty observable, so the page's constructor takes the same
// arguments for each kind. The lists inside `type` are a snapshot made by the caller.
void DashboardViewController::showDetail(const DetailType& type) {
    using Kind = DetailType::Kind;
    using Entries = std::vector<BloodPressureMeasurement>;
    const auto model = viewModel();
    const auto weak = weakSelf();
    const auto main = Rx::MainScheduler::instance();
    const auto none = [](const Nothing&) { return Entries{}; };

    // For trends and heart score a saved result emits an empty list, and nothing is reread from
    // the store. The list type is what lets this stream be merged with the two below.
    const auto closeOnSave = type.kind == Kind::viewAllTrends || type.kind == Kind::viewAllHeartScore
                                 ? model->savedResultSubjectSubject.asObservable().map(none)
                                 : Rx::Observable<Entries>::empty();
    auto refreshAll = Rx::Observable<DetailType>::empty();
    if (type.kind == Kind::viewAllMeasurements) {
        // Two sources announce a change: new view model content and, two seconds late, an activity
        // refresh. Both are reduced to Nothing because the map below rereads the lists instead of
        // using what the event carried.
        refreshAll =
            Rx::Observable<Nothing>::merge(
                {model->refreshWithContentSubject.asObservable().map(
                     [](const DashboardViewModel::Content&) { return Nothing{}; }),
                 model->refreshActivitySubject.asObservable().delay(2, main)})
                .map([weak](const Nothing&) {
                    // The controller is held weakly, since it owns the page that receives this
                    // stream; a strong pointer could tie the two in a cycle. Once it is gone, the
                    // result has empty lists.
                    const auto self = weak.lock();
                    if (!self) return DetailType::viewAllMeasurements(std::nullopt, {}, {});
                    // A refresh passes no index, unlike the 0 or 1 given when the page is opened.
                    // skip(1) then drops the first result of the merged stream, whichever source
                    // it came from.
                    return DetailType::viewAllMeasurements(
                        std::nullopt, self->viewModel()->measurementsNewestFirst(), self->activityItems());
                })
                .skip(1)
                .observeOn(main)
                .doOnNext([weak](const DetailType&) {
                    // The open page is about to receive the new items, so the new-beat flag and
                    // banner are cleared just as they are on opening.
                    if (const auto self = weak.lock()) self->clearNewBeats();
                });
    }
    // The entries are read when the one-second delay ends, so the page gets the store as it is
    // then, not as it was at the save.
    const auto bloodPressureRefresh =
        type.kind == Kind::viewAllBloodPressures
            ? model->savedResultSubjectSubject.asObservable().delay(1, main).map(
                  [weak](const Nothing&) {
                      const auto self = weak.lock();
                      return self ? self->bloodPressuresOldestFirst() : Entries{};
                  })
            : Rx::Observable<Entries>::empty();
    // The measurement list takes no part in forced closing; for it this stream stays empty.
    const auto forceClose = type.kind != Kind::viewAllMeasurements
                                ? model->forceCloseDetailScreenSubject.asObservable().map(&emptyBloodPressures)
                                : Rx::Observable<Entries>::empty();

    detailViewViewController.reset();
    // The coordinator's user service, which it gave the view model; none once it is gone.
    const auto userService = coordinator() ? model->userService : nullptr;
    const auto page = make<DashboardView::DetailViewViewController>(
        type, model->interpreter, refreshAll,
        Rx::Observable<Entries>::merge({closeOnSave, bloodPressureRefresh, forceClose}),
        model->healthMonitorService, userService, model->sessionService);
    // Has to precede bindDetailOutputs(), which reads page.viewModel() to subscribe to the heart
    // age share tap.
    page->setViewModel(Foundation::makeShared<AppViewModel>());
    page->sourceArticleHost = model->journalHost;
    detailViewViewController = page;
    bindDetailOutputs(*page);
    // Without a navigation controller the page is built, stored and wired but not displayed.
    if (const auto navigation = navigationController()) navigation->pushViewController(page, true);
}

// Outputs whose value the view model can take as it is are bound straight to one of its subjects.
// Those that need an added value, an analytics event or a call to the store go through a closure.
void DashboardViewController::bindDetailOutputs(const DashboardView::DetailViewViewController& page) {
    const auto model = viewModel();
    page.closeSubject.asObservable().bind(model->detailViewCloseSubject).disposed(disposeBag);
    page.shareButtonTapped.asObservable().bind(model->shareMeasurementSubject).disposed(disposeBag);
    page.addBloodPressureButtonTapped.asObservable()
        .map([](const Nothing&) { return AddBloodPressureSpot::fromBloodPressure; })
        .bind(model->addBloodPressureSubject)
        .disposed(disposeBag);
    page.viewModel()->heartAgeShareTappedSubject.asObservable()
        .subscribe([weak = std::weak_ptr(model)](const Nothing&) {
            // Tracked before the view model is locked, so the tap is counted even if the model is
            // already gone.
            AnalyticsService::shared()->track(AnalyticsEvent::heartAge(AnalyticsHeartAgeEvent::share_heart_score_tapped()));
            if (const auto m = weak.lock()) m->openShareSubject.onNext({std::nullopt, false});
        })
        .disposed(disposeBag);
    page.takeMeasurementSubject.asObservable().bind(model->takeMeasurementSubject).disposed(disposeBag);
    page.measurementItemSelectedSubject.asObservable()
        .bind(model->openViewAllMeasurementSubject)
        .disposed(disposeBag);
    page.activityItemSelectedSubject.asObservable()
        .bind(model->openActivityItemSubject)
        .disposed(disposeBag);
    // Captured as a shared pointer by the two deletion closures below, which keeps the service
    // alive while they are subscribed. It may be null, in which case a deletion does nothing.
    const auto service = model->healthMonitorService;
    page.measurementItemDeletedSubject.asObservable()
        .subscribe([service](const HealthVariability& item) {
            // The list follows the store: a deletion that did not commit leaves the row.
            if (service && !service->storageService()->deleteHealthVariability(item.id))
                Foundation::print("[Dashboard] measurement " + item.id + " not deleted");
        })
        .disposed(disposeBag);
    page.activityItemDeletedSubject.asObservable()
        .subscribe([weak = std::weak_ptr(model)](const HKActivityItem& item) {
            // Activities are deleted through the view model, whereas measurements and blood
            // pressures go directly to the storage service.
            if (const auto m = weak.lock()) m->deleteActivity(item);
        })
        .disposed(disposeBag);
    page.bloodPressureItemDeletedSubject.asObservable()
        .subscribe([service](const BloodPressureMeasurement& item) {
            if (service && !service->storageService()->deleteBloodPressure(item.id))
                Foundation::print("[Dashboard] blood pressure entry " + item.id + " not deleted");
        })
        .disposed(disposeBag);
    page.heartScoreHelpTappedSubject.asObservable()
        .bind(model->openHeartScoreHelpScreen)
        .disposed(disposeBag);
}
