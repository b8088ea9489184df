#pragma once
// The heart-risk card's slider: a bar of coloured bands with a name under each band and a thumb
// moved along the bar. Setting the bands pushes them to the bar and rebuilds the names at once;
// the names' widths and a thumb position given before the slider was laid out are applied when the
// slider draws. Made with make<SliderView>(); main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UIStackView.hpp"
#include "Vitalune/Reusable/MulticolorLineView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HeartRisk/Dashboard+HeartRisk.hpp"

#include <optional>
#include <string>
#include <vector>

class DashboardView::HeartRiskView::SliderView : public AppSubView {
public:
    SliderView();
    explicit SliderView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "SliderView"; }

    [[nodiscard]] const std::vector<UIColor>& colors() const { return colors_; }
    void setColors(std::vector<UIColor> colors);
    // Each band's share of the bar's width, as a fraction.
    [[nodiscard]] const std::vector<double>& colorPercents() const { return colorPercents_; }
    void setColorPercents(std::vector<double> percents);
    [[nodiscard]] const std::vector<std::string>& labels() const { return labels_; }
    void setLabels(std::vector<std::string> labels);
    // Points between bands and between band names.
    [[nodiscard]] double spacing() const { return spacing_; }
    void setSpacing(double spacing);

    const std::shared_ptr<MulticolorLineView> riskLineView =
        Foundation::makeShared<MulticolorLineView>();
    const std::shared_ptr<UIImageView> riskPoint = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UIStackView> labelsStackView = Foundation::makeShared<UIStackView>();
    // A thumb position waiting for the slider to be wider than 100 points.
    std::optional<double> defaultProgress;

    // `position` in hundredths of the usable width (0 the start, 100 the end); 0 also dims the
    // slider to half opacity.
    void setProgress(double position);
    // Pushes the bands to the bar and rebuilds the band names, then asks for a draw.
    void setNeedsDisplay() override;
    void draw(const CGRect& rect) override;

protected:
    void setupViews() override;
    void setup() override;

private:
    void moveThumb(double position, CGFloat width);

    std::vector<UIColor> colors_;
    std::vector<double> colorPercents_;
    std::vector<std::string> labels_;
    double spacing_ = 0;
};
