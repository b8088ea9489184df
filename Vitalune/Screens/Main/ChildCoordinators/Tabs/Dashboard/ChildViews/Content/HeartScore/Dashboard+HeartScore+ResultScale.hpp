#pragma once
// The heart-score card's block in the result state: a caption, the level's name in its colour,
// and a four-segment bar with a marker at the score. The marker follows the bar: it is placed
// after every redraw of the bar, so a new score moves it at the bar's next draw. Made with
// make<ResultScaleView>(); main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Reusable/MulticolorLineView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HeartScore/Dashboard+HeartScore.hpp"

#include <cstddef>
#include <memory>

class DashboardView::HeartScoreView::ResultScaleView : public AppSubView {
public:
    // Where a score falls: its segment and the marker's place as a fraction of the bar's width.
    struct Placement {
        std::size_t segment = 0;
        double position = 0;
    };

    ResultScaleView();
    explicit ResultScaleView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "ResultScaleView"; }

    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> descriptionLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<MulticolorLineView> scaleView =
        Foundation::makeShared<MulticolorLineView>();
    const std::shared_ptr<UIView> markerView = Foundation::makeShared<UIView>();

    void configure(int score);
    // Re-anchors the marker's centre at `fraction` of the bar's current width.
    void moveMarker(double fraction);
    [[nodiscard]] Placement placement(int score) const;

protected:
    void setupViews() override;
    void setup() override;
};
