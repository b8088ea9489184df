#pragma once
// The text columns of an older activity card: a small grey caption over a value whose width a
// hidden label reserves, so the columns of every card line up whatever their values; the value
// shrinks its font (down to half) rather than widen the column. The duration column reserves the
// width of "Walking". Main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Info+Item.hpp"

#include <memory>
#include <string>

class DashboardView::ActivityView::InfoView::ItemView::ColumnView : public AppSubView {
public:
    ColumnView();
    explicit ColumnView(const CGRect& frame);

    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> valueLabel = Foundation::makeShared<UILabel>();
    // Hidden; it copies the value label's font and shrinking when it is first asked for.
    [[nodiscard]] const std::shared_ptr<UILabel>& invisibleValueLabel();

    // The caption style: "#9BAAB8", medium 13, shrinking to 0.9.
    static void styleCaptionLabel(UILabel& label);
    // The value style: "#597086", semibold 15, shrinking to 0.5.
    static void styleValueLabel(UILabel& label);

protected:
    void setupViews() override;
    void setup() override;

private:
    std::shared_ptr<UILabel> invisibleValueLabel_;
};

class DashboardView::ActivityView::InfoView::ItemView::DurationView : public ColumnView {
public:
    using ColumnView::ColumnView;

    [[nodiscard]] std::string className() const override { return "DurationView"; }

    void configure(const std::string& title, const std::string& value);
};
