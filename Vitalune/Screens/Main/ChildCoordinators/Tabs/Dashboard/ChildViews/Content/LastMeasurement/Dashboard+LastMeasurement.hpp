#pragma once
// The last-measurement panel of the older design: a title and a view-all button over either the
// invitation to take a first measurement or the measurement content block of the last
// measurement. Configure shows one of the two; a hidden block keeps its record. The owner observes
// `viewAllButton`. Made with make<LastMeasurementView>(); main queue only.

#include "Foundation/Shared.hpp"
#include "Rx/PublishSubject.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/MeasurementContent/Dashboard+MeasurementContent.hpp"

#include <memory>
#include <optional>
#include <variant>

namespace DashboardView {

class LastMeasurementView : public AppSubView {
public:
    class EmptyView;

    LastMeasurementView();
    explicit LastMeasurementView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "LastMeasurementView"; }

    Rx::PublishSubject<std::monostate> takeMeasurementSubject;
    Rx::PublishSubject<HealthVariability> openLastMeasurementSubject;

    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIButton> viewAllButton = Foundation::makeShared<UIButton>();
    const std::shared_ptr<UIStackView> stackView = Foundation::makeShared<UIStackView>();
    const std::shared_ptr<EmptyView> emptyView;
    const std::shared_ptr<MeasurementContentView> infoView;

    void configure(const std::optional<HealthVariability>& measurement,
                   const MeasurementContentView::Interpreter& interpreter);

    // "dashboard_last_measurement" in "primary_medium_black", semibold 20 with line height 24.
    static void styleTitleLabel(UILabel& label);
    // "dashboard_view_all", right-aligned, semibold 17 with line height 22.
    static void styleViewAllButton(UIButton& button);
    // The same look with another title key (the current design's "new_dashboard_cards.view_all").
    static void styleViewAllButton(UIButton& button, const char* titleKey);

    // What both designs' panels share: the title 8 below the top and 16 in, the view-all button
    // beside it to 16 from the right, and the stack 12 below holding the 175-pt empty view and
    // then the content, all added to `panel`.
    static void assemblePanel(UIView& panel, const std::shared_ptr<UILabel>& title,
                              const std::shared_ptr<UIButton>& viewAll,
                              const std::shared_ptr<UIStackView>& stack,
                              const std::shared_ptr<UIView>& empty,
                              const std::shared_ptr<UIView>& content);

protected:
    void setupViews() override;
    void setup() override;
};

} // namespace DashboardView
