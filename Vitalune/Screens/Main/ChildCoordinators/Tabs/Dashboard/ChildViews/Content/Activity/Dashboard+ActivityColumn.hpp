#pragma once
// The text columns of an older activity card: a small grey caption over a value whose width a
// hidden label reserves, so the columns of every card line up whatever their values; the value
// shrinks its font (down to half) rather than widen the column. The base of an item's duration
// and heart-rate columns. Main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"

#include <memory>

namespace DashboardView {

class ActivityColumnView : public AppSubView {
public:
    ActivityColumnView();
    explicit ActivityColumnView(const CGRect& frame);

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

} // namespace DashboardView
