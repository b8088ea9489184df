#pragma once
// The measurement history list: every measurement by calendar month, newest month and newest
// measurement first, one dashboard measurement block a row. A row swiped to the left uncovers its
// trash action, which asks for confirmation in an action sheet; a confirmed deletion goes out on
// `deleteSubject` and is tracked as "Measurement_deleted" {"type": "measurement"}. A row whose
// measurement left intervals out says how many on a line of its own. The list
// itself changes only when it is configured again. Made with make<MeasurementsContentView>();
// main queue only.

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/Dashboard+DetailView+HistoryList.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/MeasurementContent/Dashboard+MeasurementContent.hpp"

#include "Rx/BehaviorRelay.hpp"
#include "Rx/PublishSubject.hpp"
#include "UIKit/RxCollectionViewSectionedAnimatedDataSource.hpp"

#include <memory>
#include <vector>

namespace DashboardView::DetailView {

class MeasurementsContentView : public HistoryListView, public UICollectionViewDelegateFlowLayout {
public:
    using Section = MonthSection<HealthVariability>;
    class Cell;
    using Header = DetailView::Header;
    using DataSource = RxCollectionViewSectionedAnimatedDataSource<Section>;
    using Interpreter = MeasurementContentView::Interpreter;

    MeasurementsContentView();

    [[nodiscard]] std::string className() const override { return "ContentView"; }

    Rx::PublishSubject<HealthVariability> deleteSubject;
    std::shared_ptr<DataSource> dataSource;
    // The measurements shown, in the order given: the month sections alone sort them.
    Rx::BehaviorRelay<std::vector<HealthVariability>> items{std::vector<HealthVariability>{}};
    Interpreter interpreter;

    // Replaces the interpreter and the list, and attaches the refresh control.
    void configure(const std::vector<HealthVariability>& measurements, Interpreter interpreter);
    // The measurement at `indexPath` of the sections shown; none outside them.
    [[nodiscard]] std::optional<HealthVariability> item(const IndexPath& indexPath) const;

    // The month sections of `measurements` in the current calendar.
    [[nodiscard]] static std::vector<Section>
    sections(const std::vector<HealthVariability>& measurements);

    // A row that says how many intervals its measurement left out is a line higher.
    [[nodiscard]] std::optional<CGSize> sizeForItemAt(UICollectionView& collectionView,
                                                      UICollectionViewLayout& layout,
                                                      const IndexPath& indexPath) override;

protected:
    void setup() override;
    [[nodiscard]] std::function<void()> deletion(const IndexPath& indexPath) override;
};

} // namespace DashboardView::DetailView
