#pragma once
// The current design's last-measurement panel: a title and a view-all button over either the
// invitation to take a first measurement or the dark content card of the last measurement.
// Configure shows one of the two; a hidden card keeps its record and texts. The owner observes
// `viewAllButton` and reads `isEmpty`. Made with make<LastMeasurementBlackView>(); main queue only.

#include "Foundation/Shared.hpp"
#include "Rx/PublishSubject.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/Dashboard+LastMeasurement.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/MeasurementContent/Dashboard+MeasurementBlackContent.hpp"

#include <memory>
#include <optional>
#include <variant>

namespace DashboardView {

class LastMeasurementBlackView : public AppSubView {
public:
    LastMeasurementBlackView();
    explicit LastMeasurementBlackView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "LastMeasurementBlackView"; }

    Rx::PublishSubject<std::monostate> takeMeasurementSubject;
    Rx::PublishSubject<HealthVariability> openLastMeasurementSubject;

    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIButton> viewAllButton = Foundation::makeShared<UIButton>();
    const std::shared_ptr<UIStackView> stackView = Foundation::makeShared<UIStackView>();
    const std::shared_ptr<LastMeasurementView::EmptyView> emptyView;
    const std::shared_ptr<MeasurementBlackContentView> infoView;
    // True until a measurement is shown; the owner also writes it.
    bool isEmpty = true;

    void configure(const std::optional<HealthVariability>& measurement);

protected:
    void setupViews() override;
    void setup() override;
};

} // namespace DashboardView
