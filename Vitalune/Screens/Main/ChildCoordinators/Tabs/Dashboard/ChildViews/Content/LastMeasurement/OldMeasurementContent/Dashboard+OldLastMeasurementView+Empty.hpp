#pragma once
// The invitation to take the first measurement: a white rounded card with an illustration, a
// warning symbol, the invitation and a continue button. It binds nothing; the owning panel
// observes `continueButton`. The older panels' empty view is the same view under its own name.
// Made with make<EmptyView>(); main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Extensions/UIKit/BounceBottomButton.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/OldMeasurementContent/Dashboard+OldLastMeasurementView.hpp"

class DashboardView::OldLastMeasurementView::EmptyView : public AppSubView {
public:
    EmptyView();
    explicit EmptyView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "EmptyView"; }

    const std::shared_ptr<UIImageView> imageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> infoLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<BounceBottomButton> continueButton;

    static void styleImageView(UIImageView& view);
    // The symbol U+100175 in "secondary_orange", semibold 20.
    static void styleInfoLabel(UILabel& label);
    static void styleTitleLabel(UILabel& label);
    // Semibold 15 title, corner radius 6, 16 left and right content insets.
    static void styleContinueButton(BounceBottomButton& button);

protected:
    void setupViews() override;
    void setup() override;
};
