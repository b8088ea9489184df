#pragma once
// A large picture card of the dashboard's health-insights row: a background picture, a bold
// title, a subtitle on a tinted blur strip and an optional play button. A new card shows the
// welcome video; owners set the picture, texts and play button of other cards directly. It shrinks
// while pressed like every dashboard card. Made with make<InsightCardView>(); main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIVisualEffectView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Dashboard+ZoomInOut.hpp"

#include <memory>
#include <string>

namespace DashboardView {

class InsightCardView : public ZoomInOutView {
public:
    InsightCardView();
    explicit InsightCardView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "InsightCardView"; }

    const std::shared_ptr<UIImageView> backgroundImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIVisualEffectView> subtitleVisualEffectView;
    const std::shared_ptr<UILabel> subtitleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIVisualEffectView> playVisualEffectView;
    const std::shared_ptr<UIImageView> playImageView = Foundation::makeShared<UIImageView>();

    // Replaces the picture and both texts (plain title text) and hides the play button.
    void show(const char* imageName, const std::string& title, const std::string& subtitle);

protected:
    void setupViews() override;
    void setup() override;
};

} // namespace DashboardView
