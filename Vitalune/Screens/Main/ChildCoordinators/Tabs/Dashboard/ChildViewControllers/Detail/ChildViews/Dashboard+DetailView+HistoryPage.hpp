#pragma once
// One side of the history overview: a list, or in its place the empty history view when there is
// nothing to list. The owner sets the empty view's texts. Made with make<...>(); main queue only.

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/Dashboard+Detail+MeasurementEmptyView.hpp"

#include "Vitalune/Core/UI/Views/AppSubView.hpp"

#include <memory>

namespace DashboardView::DetailView {

class HistoryPageView : public AppSubView {
public:
    explicit HistoryPageView(std::shared_ptr<UIView> list);

    const std::shared_ptr<MeasurementEmptyView> emptyView;

protected:
    void setupViews() override;
    void setup() override;
    // The list is shown exactly when there are records, the empty view exactly when not.
    void showList(bool hasRecords);

private:
    const std::shared_ptr<UIView> list_;
};

} // namespace DashboardView::DetailView
