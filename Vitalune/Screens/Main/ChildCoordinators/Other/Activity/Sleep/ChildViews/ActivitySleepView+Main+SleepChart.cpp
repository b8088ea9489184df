/*
 * Lays out a bar with two time labels and a legend, then paints a night's sleep intervals on that
 * bar. The fixed views are coloured and added in setupViews and constrained in setup. The night's
 * data comes in through updateSleepRange, which writes the times, joins the points of all segments
 * into one list and hands it to a new LineView; stretch then turns each point into a start and a
 * length. layoutTimes and showInBedTimes are static and work only on what they are passed, so
 * another chart can reuse the row of times.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ChildViews/ActivitySleepView+Main+SleepChart.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"
#include "Vitalune/Services/HealthKit/HKSleepModel.hpp"


namespace ActivitySleepView::MainView {

namespace {

constexpr const char* awakeHex = "#FF8F5E";
constexpr const char* sleepHex = "#AF4AFF";

// A colour text that can't be read gives a clear colour, so callers never have to check an
// optional.
UIColor hexColor(const char* hex) { return UIColor::make(hex).value_or(UIColor::clearColor()); }

void styleTimeLabel(UILabel& label) {
    label.setTextColor(UIColor::whiteColor());
    // If the font can't be made, the label keeps the one it has.
    if (const auto font = UIFont::make("SFProDisplay-Regular", 12)) label.setFont(*font);
}

} // namespace

// The pair holds a start and a length, not a start and an end: point (0.25, 0.75) on a width of
// 300 gives 75 and 225 - 75 = 150.
std::optional<std::pair<CGFloat, CGFloat>> SleepChart::LineView::stretch(CGPoint point,
                                                                       CGFloat width) const {
    return std::pair{point.x * width, point.y * width - point.x * width};
}

SleepChart::TipView::TipView(const UIColor& color, const std::string& title,
                             std::optional<UIFont> font)
    : AppSubView(CGRect::zero()), font_(std::move(font)) {
    imageView->setBackgroundColor(color);
    label->setText(title);
}

void SleepChart::TipView::setupViews() {
    imageView->layer()->setCornerRadius(2);
    label->setTextColor(UIColor::whiteColor().withAlphaComponent(0.4));
    // A font given to the constructor wins over the default one; with neither, the label's font is
    // left alone.
    if (const auto font = font_ ? font_ : UIFont::make("SFProDisplay-Regular", 12))
        label->setFont(*font);
    addSubview(imageView);
    addSubview(label);
}

void SleepChart::TipView::setup() {
    AppSubView::setup();
    makeConstraints([&](ConstraintMaker& make) {
        make.height().equalTo(16);
        // The width follows from the content: 12 for the swatch, 5 for the gap, then the label's
        // own width.
        make.right().equalTo(label->rightAnchor());
    });
    imageView->makeConstraints([](ConstraintMaker& make) {
        make.left().centerY().equalToSuperview();
        make.size().equalTo(12);
    });
    label->makeConstraints([&](ConstraintMaker& make) {
        make.centerY().equalTo(imageView->centerYAnchor());
        make.left().equalTo(imageView->rightAnchor()).offset(5);
    });
}

SleepChart::SleepChart() : AppSubView(CGRect::zero()) {}

void SleepChart::setupViews() {
    chartContent->setBackgroundColor(hexColor(awakeHex));
    chartContent->layer()->setCornerRadius(6);
    // Without clipping, an interval that starts at 0 or ends at 1 would be painted over the
    // rounded corners.
    chartContent->setClipsToBounds(true);
    sleepStartIconImageView->setImage(UIImage::named("ActivitySleep/ico_sleep-start"));
    sleepEndIconImageView->setImage(UIImage::named("ActivitySleep/ico_sleep-end"));
    styleTimeLabel(*sleepStartLabel);
    styleTimeLabel(*sleepEndLabel);
    tipsStackView->setAxis(UILayoutConstraintAxis::horizontal);
    tipsStackView->setDistribution(UIStackView::Distribution::equalCentering);
    tipsStackView->setSpacing(15);
    tipsStackView->addArrangedSubview(make<TipView>(hexColor(awakeHex), "Awake"));
    tipsStackView->addArrangedSubview(make<TipView>(hexColor(sleepHex), "Sleep"));
    for (const auto& view : std::vector<std::shared_ptr<UIView>>{
             chartContent, sleepStartIconImageView, sleepEndIconImageView, sleepStartLabel,
             sleepEndLabel, tipsStackView}) {
        addSubview(view);
    }
}

void SleepChart::setup() {
    AppSubView::setup();
    chartContent->makeConstraints([](ConstraintMaker& make) {
        make.left().top().right().equalToSuperview();
        make.height().equalTo(24);
    });
    // The icons hang on the bar and the labels on the icons, so all five views must already be
    // subviews here.
    layoutTimes(chartContent, sleepStartIconImageView, sleepEndIconImageView, sleepStartLabel,
                sleepEndLabel);
    // The height has to fit the rows: the bar takes 24, the gap 10 and the icons 12, ending at 46;
    // the 16-pt legend at the bottom starts at 59, which leaves 13 between them.
    makeConstraints([](ConstraintMaker& make) { make.height().equalTo(75); });
    tipsStackView->makeConstraints([](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.bottom().equalToSuperview();
    });
}

void SleepChart::layoutTimes(const std::shared_ptr<UIView>& bar,
                             const std::shared_ptr<UIImageView>& startIcon,
                             const std::shared_ptr<UIImageView>& endIcon,
                             const std::shared_ptr<UILabel>& startLabel,
                             const std::shared_ptr<UILabel>& endLabel) {
    startIcon->makeConstraints([&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(2);
        make.top().equalTo(bar->bottomAnchor()).offset(10);
        make.size().equalTo(12);
    });
    endIcon->makeConstraints([&](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-2);
        make.top().equalTo(bar->bottomAnchor()).offset(10);
        make.size().equalTo(12);
    });
    startLabel->makeConstraints([&](ConstraintMaker& make) {
        make.centerY().equalTo(startIcon->centerYAnchor());
        make.left().equalTo(startIcon->rightAnchor()).offset(5);
    });
    endLabel->makeConstraints([&](ConstraintMaker& make) {
        make.centerY().equalTo(endIcon->centerYAnchor());
        make.right().equalTo(endIcon->leftAnchor()).offset(-5);
    });
}

void SleepChart::showInBedTimes(const HKSleepHeartRate& sleep, UILabel& startLabel,
                                UILabel& endLabel) {
    // Both labels are written with or without an interval, so a missing one also clears earlier
    // texts.
    const auto interval = sleep.sleepRange.inBedInterval();
    using DashboardView::PanelText::shortTimeText;
    using DashboardView::PanelText::uppercased;
    startLabel.setText(interval ? uppercased(shortTimeText(interval->startTime)) : "");
    endLabel.setText(interval ? uppercased(shortTimeText(interval->endTime)) : "");
}

// Call it once per chart: each call lays another LineView over the bar.
void SleepChart::updateSleepRange(const HKSleepHeartRate& sleep) {
    showInBedTimes(sleep, *sleepStartLabel, *sleepEndLabel);
    const auto segments = sleep.sleepChartSegments();
    std::vector<CGPoint> points;
    for (const auto& segment : segments) {
        points.insert(points.end(), segment.points.begin(), segment.points.end());
    }
    // One LineView has one colour, so the first segment's colour is used for the points of all
    // segments.
    const auto color = segments.empty() ? hexColor(sleepHex) : segments.front().color;
    // With no points there is nothing to paint, so the bar itself takes the sleep colour and reads
    // as asleep from end to end.
    if (points.empty()) chartContent->setBackgroundColor(hexColor(sleepHex));
    const auto line = make<LineView>(points, color);
    chartContent->addSubview(line);
    line->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
}

} // namespace ActivitySleepView::MainView
