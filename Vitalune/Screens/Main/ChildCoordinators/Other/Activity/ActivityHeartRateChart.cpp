/*
 * Builds a heart-rate panel with a graph, a strip, start and end times and a legend, in a full or
 * a compact form. The graph, strip and time views come from parts(); the frame, header and legend
 * belong to this class. setupViews() has to run before either form is laid out, because the
 * constraints refer to superviews. A chart takes one form only, as the two fix different heights
 * for the same panel.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/ActivityHeartRateChart.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Extensions/Double+Rounding.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ChildViews/ActivitySleepView+Main+SleepChart.hpp"

#include <numeric>

namespace {

// A font that cannot be made leaves the label's current font in place.
void setFont(UILabel& label, const char* name, double size) {
    if (const auto font = UIFont::make(name, size)) label.setFont(*font);
}

} // namespace

// The 0.0 start value makes the sum a double; an integer zero would cut the fraction at each step.
// Samples 60, 70 and 75 give 205 / 3, about 68.3, shown as 68 and the unit.
std::string ActivityHeartRateChart::meanText(const std::vector<double>& samples) {
    const double sum = std::accumulate(samples.begin(), samples.end(), 0.0);
    const double mean = sum / static_cast<double>(samples.size());
    return std::to_string(roundedInt(mean)) + " " + localized("bpm_unit");
}

// The zero frame is only a start; the size comes from the constraints.
ActivityHeartRateChart::ActivityHeartRateChart() : AppSubView(CGRect::zero()) {}

void ActivityHeartRateChart::setupViews() {
    const auto faint = UIColor::whiteColor().withAlphaComponent(0.15);
    chartContent->layer()->setCornerRadius(6);
    chartContent->layer()->setBorderWidth(1);
    chartContent->layer()->setBorderColor(faint.cgColor());
    // Clipping cuts the square corners of the header and strip to the panel's rounded ones.
    chartContent->setClipsToBounds(true);
    headerContent->setBackgroundColor(faint);
    headerLineImageView->setBackgroundColor(faint);
    pulseIconImageView->setImage(UIImage::named("ActivitySleep/ico_pulse"));
    pulseValuelabel->setTextColor(UIColor::whiteColor());
    setFont(*pulseValuelabel, "SFProDisplay-Semibold", 15);
    pulseTitlelabel->setText("Avg HR");
    pulseTitlelabel->setTextColor(UIColor::whiteColor().withAlphaComponent(0.6));
    setFont(*pulseTitlelabel, "SFProDisplay-Regular", 15);
    const auto p = parts();
    for (const auto& label : {p.startLabel, p.endLabel}) {
        label->setTextColor(UIColor::whiteColor());
        setFont(*label, "SFProDisplay-Regular", 12);
    }
    tipsStackView->setAxis(UILayoutConstraintAxis::horizontal);
    tipsStackView->setDistribution(UIStackView::Distribution::equalCentering);
    tipsStackView->setSpacing(15);
    // The icons, time labels and legend are siblings of the panel, not its children, so its
    // clipping cannot cut them off.
    for (const auto& view : std::vector<std::shared_ptr<UIView>>{
             chartContent, p.startIcon, p.endIcon, p.startLabel, p.endLabel, tipsStackView}) {
        addSubview(view);
    }
    chartContent->addSubview(headerContent);
    chartContent->addSubview(p.graph);
    chartContent->addSubview(p.strip);
    for (const auto& view : std::vector<std::shared_ptr<UIView>>{
             headerLineImageView, pulseIconImageView, pulseValuelabel, pulseTitlelabel}) {
        headerContent->addSubview(view);
    }
}

// Fixes the panel's top, sides and height but not its bottom, so the view itself can reach further
// down to hold the times and legend.
void ActivityHeartRateChart::layoutPanel(double height) {
    chartContent->makeConstraints([height](ConstraintMaker& make) {
        make.left().top().right().equalToSuperview();
        make.height().equalTo(height);
    });
}

void ActivityHeartRateChart::layoutHeader() {
    headerContent->makeConstraints([](ConstraintMaker& make) {
        make.left().top().right().equalToSuperview();
        make.height().equalTo(26);
    });
    // A one-point line inside the header, along its lower edge.
    headerLineImageView->makeConstraints([](ConstraintMaker& make) {
        make.left().bottom().right().equalToSuperview();
        make.height().equalTo(1);
    });
    // The icon is the header's anchor, with the title to its left and the value to its right. Each
    // text starts 16 points from the centre, half the 12-point icon plus the 10-point gap, so a
    // wider value does not shift the others.
    pulseIconImageView->makeConstraints([](ConstraintMaker& make) {
        make.center().equalToSuperview();
        make.size().equalTo(12);
    });
    pulseTitlelabel->makeConstraints([&](ConstraintMaker& make) {
        make.centerY().equalToSuperview();
        make.right().equalTo(pulseIconImageView->leftAnchor()).offset(-10);
    });
    pulseValuelabel->makeConstraints([&](ConstraintMaker& make) {
        make.centerY().equalToSuperview();
        make.left().equalTo(pulseIconImageView->rightAnchor()).offset(10);
    });
}

// Uses the sleep chart's own layout function, so a change there moves the times in this chart too.
void ActivityHeartRateChart::layoutTimes() {
    const auto p = parts();
    ActivitySleepView::MainView::SleepChart::layoutTimes(chartContent, p.startIcon, p.endIcon,
                                                         p.startLabel, p.endLabel);
}

// Hangs the legend 20 points below the start time and ties this view's bottom to it, which lets
// the content set the view's height. With true the view ends at the legend's top and the legend
// lies below its bounds; with false the legend is included.
void ActivityHeartRateChart::layoutLegend(bool bottomOnLegendTop) {
    const auto p = parts();
    tipsStackView->makeConstraints([&](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.top().equalTo(p.startLabel->bottomAnchor()).offset(20);
    });
    makeConstraints([&](ConstraintMaker& make) {
        make.bottom().equalTo(bottomOnLegendTop ? tipsStackView->topAnchor()
                                                : tipsStackView->bottomAnchor());
    });
}

void ActivityHeartRateChart::layoutFullForm() {
    const auto p = parts();
    layoutPanel(230);
    layoutHeader();
    // The graph takes what the header and strip leave: 230 - 26 - 24 = 180 points.
    p.graph->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(headerContent->bottomAnchor());
        make.left().right().equalToSuperview();
        make.bottom().equalToSuperview().offset(-24);
    });
    // Fills the 24 points kept free under the graph, the same height the strip has in the compact
    // form.
    p.strip->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(p.graph->bottomAnchor());
        make.left().bottom().right().equalToSuperview();
    });
    layoutTimes();
    layoutLegend(false);
}

// Only the strip is laid out inside the panel here, and it fills it; times and legend follow as in
// the full form.
void ActivityHeartRateChart::layoutCompactForm() {
    layoutPanel(24);
    parts().strip->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    layoutTimes();
    layoutLegend(false);
}
