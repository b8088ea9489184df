#pragma once
// One row of the measurement history: the dashboard's measurement block (without its source
// indicator) 15 points in from the row's sides, on a cell that swipes to the left to uncover its
// delete action. Made by the list's collection view; main queue only.

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/Measurements/Measurements/Dashboard+DetailView+Overview+Measurements+Content.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/MeasurementContent/Dashboard+MeasurementContent.hpp"

#include <memory>

namespace DashboardView::DetailView {

class MeasurementsContentView::Cell : public SwipeCollectionViewCell {
public:
    Cell();
    explicit Cell(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "Cell"; }

    // Its `item` is the row's measurement.
    const std::shared_ptr<MeasurementContentView> measurementView;

    void configure(const HealthVariability& measurement,
                   const MeasurementContentView::Interpreter& interpreter);
    void prepareForReuse() override;

private:
    void build();

    bool built_ = false;
};

} // namespace DashboardView::DetailView
