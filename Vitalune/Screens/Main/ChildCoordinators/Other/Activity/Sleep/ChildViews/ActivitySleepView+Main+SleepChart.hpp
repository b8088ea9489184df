#pragma once
// The night as one horizontal bar for nights without watch stages: the bar in the awake colour with
// the in-bed intervals painted over it in the sleep colour, the night's start and end times under
// it and a two-entry legend at the bottom; 75 pt high. Filled once with updateSleepRange(_:). The
// heart-rate charts share its line view, legend entry and times. Main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/ActivityStripLineView.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class HKSleepHeartRate;

namespace ActivitySleepView::MainView {

class SleepChart : public AppSubView {
public:
    // Paints the intervals of one colour: each point is one interval, x its start and y its end
    // as fractions of the width.
    class LineView : public ActivityStripLineView {
    public:
        LineView(std::vector<CGPoint> points, UIColor color)
            : ActivityStripLineView(std::move(points), color) {}
        [[nodiscard]] std::string className() const override { return "LineView"; }

    protected:
        [[nodiscard]] std::optional<std::pair<CGFloat, CGFloat>> stretch(CGPoint point,
                                                                        CGFloat width) const override;
    };

    // One legend entry: a 12-pt colour swatch and its name (white at 0.4, in `font`, else
    // "SFProDisplay-Regular" 12 pt), 16 pt high.
    class TipView : public AppSubView {
    public:
        TipView(const UIColor& color, const std::string& title,
                std::optional<UIFont> font = std::nullopt);
        [[nodiscard]] std::string className() const override { return "TipView"; }

        const std::shared_ptr<UIImageView> imageView = Foundation::makeShared<UIImageView>();
        const std::shared_ptr<UILabel> label = Foundation::makeShared<UILabel>();

    protected:
        void setupViews() override;
        void setup() override;

    private:
        std::optional<UIFont> font_;
    };

    SleepChart();
    [[nodiscard]] std::string className() const override { return "SleepChart"; }

    const std::shared_ptr<UIView> chartContent = Foundation::makeShared<UIView>();
    const std::shared_ptr<UIImageView> sleepStartIconImageView =
        Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UIImageView> sleepEndIconImageView =
        Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> sleepStartLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> sleepEndLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIStackView> tipsStackView = Foundation::makeShared<UIStackView>();

    // The in-bed start and end times (upper-cased short times; empty without an interval) and the
    // night's sleep intervals over the bar.
    void updateSleepRange(const HKSleepHeartRate& sleep);

    // The times under a chart's bar: 12-pt icons 10 pt below the bar, 2 pt in from the chart's
    // left and right, each label 5 pt beside its icon on the inside. Shared with the workout chart.
    static void layoutTimes(const std::shared_ptr<UIView>& bar,
                            const std::shared_ptr<UIImageView>& startIcon,
                            const std::shared_ptr<UIImageView>& endIcon,
                            const std::shared_ptr<UILabel>& startLabel,
                            const std::shared_ptr<UILabel>& endLabel);
    // The start and end label texts: the in-bed interval's short times upper-cased, or empty.
    static void showInBedTimes(const HKSleepHeartRate& sleep, UILabel& startLabel,
                               UILabel& endLabel);

protected:
    void setupViews() override;
    void setup() override;
};

} // namespace ActivitySleepView::MainView
