#pragma once
// A rounded strip with an arrow and one sentence saying by how many points a score went up or
// down; hidden for no change. Placed by the heart-age pages, not by the dashboard card. Made with
// make<ProgressView>(); main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HeartScore/Dashboard+HeartScore.hpp"

#include <memory>

class DashboardView::HeartScoreView::ProgressView : public AppSubView {
public:
    ProgressView();
    explicit ProgressView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "ProgressView"; }

    const std::shared_ptr<UIImageView> iconImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> descriptionLabel = Foundation::makeShared<UILabel>();

    // `difference` is the signed change; 0 hides the strip and leaves its text.
    void configure(int difference);

protected:
    void setupViews() override;
    void setup() override;
};
