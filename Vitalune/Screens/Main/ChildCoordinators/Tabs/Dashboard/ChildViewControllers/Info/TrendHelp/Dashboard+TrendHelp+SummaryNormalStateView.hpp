#pragma once
// The trend help's box for the summary: "Normal" over the normal ranges of stress, tension and
// energy, each row led by a small swatch of its colour. Fixed content. Made with
// make<SummaryNormalStateView>(); main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Info/TrendHelp/Dashboard+TrendHelpView.hpp"

namespace DashboardView {

class TrendHelpView::SummaryNormalStateView : public AppSubView {
public:
    SummaryNormalStateView();
    explicit SummaryNormalStateView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "SummaryNormalStateView"; }

    const std::shared_ptr<UIStackView> stackView = Foundation::makeShared<UIStackView>();
    const std::shared_ptr<UILabel> normalLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<ImageLabelView> stressView;
    const std::shared_ptr<ImageLabelView> energyView;
    const std::shared_ptr<ImageLabelView> tensionView;

    // A row's text: the title and ": " in "primary_gray" regular 17, then the range in
    // "secondary_green" semibold 17.
    [[nodiscard]] static std::shared_ptr<NSAttributedString> rowText(const std::string& title,
                                                                     const std::string& range);

protected:
    void setupViews() override;
    void setup() override;
};

} // namespace DashboardView
