/*
 * Connects the report view's taps to the model and shows what comes of them. An export tap reads
 * the settings from the view, the model turns them into a file address, and the result decides
 * between the share sheet and the alert. Closing and taking a measurement are only passed on as
 * events on the model's subjects. The model has to be set before a button is tapped, since the
 * handlers read it then.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartHealthReport/HeartHealthReportViewController.hpp"

#include "Foundation/Shared.hpp"
#include "Rx/Rx.hpp"
#include "UIKit/UIActivityViewController.hpp"
#include "UIKit/UIAlertController.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"
#include "Vitalune/Services/HeartHealthExport/HeartHealthExportService+Rows.hpp"

void HeartHealthReportViewController::viewDidLoad() {
    AppViewController::viewDidLoad();
    if (const auto& model = viewModel(); model && model->initialDate)
        setDateText(*rootView()->reportRangeView->startDateView,
                    HeartHealthReport::reportDateText(*model->initialDate));
}

void HeartHealthReportViewController::bind() {
    const auto view = rootView();
    const auto weak = std::weak_ptr<HeartHealthReportViewController>(
        std::static_pointer_cast<HeartHealthReportViewController>(shared_from_this()));
    tap(view->closeButton)
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->viewModel()->closeButtonTapped.onNext({});
        })
        .disposed(disposeBag);
    // The settings are read at the moment of the tap, so a date still being turned in the picker
    // does not count until Done has written it.
    tap(view->exportButton)
        .map([weak_view = std::weak_ptr<HeartHealthReportView>(view)](const std::monostate&) {
            const auto view = weak_view.lock();
            return view ? view->currentSettings() : HeartHealthReportSettings{};
        })
        .subscribe([weak](const HeartHealthReportSettings& settings) {
            if (const auto self = weak.lock()) self->exportTapped(settings);
        })
        .disposed(disposeBag);
    view->startDateTapped.asObservable()
        .subscribe([weak](const std::monostate&) {
            const auto self = weak.lock();
            if (!self) return;
            // Editing the end block leaves the picker bounded by the chosen start, so a tap on the
            // start block puts the earliest reportable day back as the minimum.
            self->rootView()->datePickerView->datePicker->setMinimumDate(
                self->viewModel()->initialDate);
        })
        .disposed(disposeBag);
}

void HeartHealthReportViewController::exportTapped(const HeartHealthReportSettings& settings) {
    AnalyticsService::shared()->track(
        AnalyticsEvent::healthReport(AnalyticsHealthReportEvent::exportReportTapped()));
    // An empty result can mean an unreadable date, a period with nothing to report or a file that
    // was not written; all three lead to the alert.
    const auto url = viewModel()->exportReport(settings);
    if (!url) {
        showNoDataAlert();
        return;
    }
    present(make<UIActivityViewController>(std::vector<UIActivityViewController::Item>{*url}),
            true);
}

void HeartHealthReportViewController::showNoDataAlert() {
    const auto alert = Foundation::makeShared<UIAlertController>(
        localized("health_report_not_data"), localized("health_report_alert_description"),
        UIAlertControllerStyle::alert);
    // Held weakly, so the alert's action does not keep the model alive; once the model is gone the
    // action does nothing more.
    const auto model = std::weak_ptr<HeartHealthReportViewModel>(viewModel());
    alert->addAction(Foundation::makeShared<UIAlertAction>(
        localized("dashboard_take_measurement"), UIAlertActionStyle::default_,
        [model](UIAlertAction&) {
            if (const auto self = model.lock()) self->takeMeasurementSubject.onNext({});
        }));
    alert->addAction(Foundation::makeShared<UIAlertAction>(localized("common_words_cancel"),
                                                           UIAlertActionStyle::cancel));
    present(alert, true);
}
