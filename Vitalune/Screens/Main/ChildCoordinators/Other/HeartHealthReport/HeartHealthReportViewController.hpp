#pragma once
// The heart-health report screen. Its load shows the report's earliest day in the start block;
// the close button asks the model to close; the export button exports the period shown and hands
// the file to the share sheet, or shows the no-data alert (whose take-measurement action asks the
// model for a measurement); a tap on the start block bounds the picker by the earliest day. Made
// by the report route; main queue only.

#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartHealthReport/HeartHealthReportView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartHealthReport/HeartHealthReportViewModel.hpp"

class HeartHealthReportViewController
    : public AppViewController<HeartHealthReportView, HeartHealthReportViewModel> {
public:
    void viewDidLoad() override;
    void bind() override;

    // The export button's work for the settings it read.
    void exportTapped(const HeartHealthReportSettings& settings);

private:
    void showNoDataAlert();
};
