/*
 * Fills two rows of the summary: a text line with the rate's range and average, and three ring
 * gauges for the stress, tension and energy scores. The parameter stack hands each gauge a caption
 * and a per-cent value. A gauge keeps one fixed track for its lifetime and lays a fresh value arc
 * over it at every configure, copying the track's line width, transform and end style so that the
 * two coincide.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Summary/HRVResult+Summary+ParameterStack.hpp"

#include "Foundation/Shared.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Extensions/UIKit/UILabel+TextStyle.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/HRVResult+BlockSupport.hpp"

#include <cmath>

namespace HRVResult {

using Report = SummaryView::HeartRateReportView;
using Parameters = SummaryView::ParameterStackView;

Report::HeartRateReportView() {
    iconImageView->setImage(UIImage::named("HRVResult/Summary/ico_heart"));
    rangeLabel->setTextColor(UIColor::whiteColor());
    rangeLabel->setFont(font("SFProDisplay-Medium", 17));
    avgLabel->setTextColor(UIColor::whiteColor());
    avgLabel->setFont(font("SFProDisplay-Regular", 14));
}

void Report::setupViews() {
    addSubview(iconImageView);
    addSubview(rangeLabel);
    addSubview(avgLabel);
}

void Report::setup() {
    AppSubView::setup();
    makeConstraints([](ConstraintMaker& make) { make.height().equalTo(22); });
    iconImageView->makeConstraints([](ConstraintMaker& make) {
        make.left().centerY().equalToSuperview();
        make.width().equalTo(14);
        make.height().equalTo(12);
    });
    rangeLabel->makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(iconImageView->rightAnchor()).offset(10);
        make.centerY().equalToSuperview();
    });
    avgLabel->makeConstraints([](ConstraintMaker& make) { make.right().centerY().equalToSuperview(); });
}

// Writes the range and the average, so min 57.6 and max 95.2 read as 58 and 95 with a dash
// between. The unit in the range is then set smaller, and the average's caption is greyed while
// its number stays white.
void Report::configure(const HealthVariability& healthVariability) {
    const auto& bpm = healthVariability.bpm;
    const std::string unit = localized("bpm_unit");
    rangeLabel->setText(roundedText(bpm.min) + " \u2014 " + roundedText(bpm.max) + " " + unit);
    // Styles only the unit's part of the text, so it has to follow setText, which replaces the
    // label's content.
    setFont(*rangeLabel, font("SFProDisplay-Medium", 13), {unit});
    // The uppercased caption is kept in a variable because the colouring below must find exactly
    // the same text in the label.
    const std::string avg = uppercased(localized("avg"));
    avgLabel->setText(avg + " " + roundedText(bpm.mean) + " " + unit);
    setTextColor(*avgLabel, hexColor("6C6C6C"), avg);
}

// The stack view is built from the three gauges, so they must stay declared before it in the
// class: members are initialized in declaration order, and the pointers would otherwise still be
// empty.
Parameters::ParameterStackView()
    : stressView(make<ItemView>()), tensionView(make<ItemView>()), energyView(make<ItemView>()),
      stackView(Foundation::makeShared<UIStackView>(
          std::vector<std::shared_ptr<UIView>>{stressView, tensionView, energyView})) {
    stackView->setAxis(UILayoutConstraintAxis::horizontal);
    stackView->setDistribution(UIStackView::Distribution::fillProportionally);
    stackView->setSpacing(16);
}

void Parameters::setupViews() {
    // A transform scales the drawing about the centre without touching the layout, so the row
    // still takes its full 76 points of height.
    if (isSmallDevice()) stackView->setTransform(CGAffineTransform::scale(0.9, 0.9));
    addSubview(stackView);
}

void Parameters::setup() {
    AppSubView::setup();
    makeConstraints([](ConstraintMaker& make) { make.height().equalTo(76); });
    stackView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
}

void Parameters::configure(const HealthVariability& healthVariability) {
    const auto& bio = healthVariability.bio;
    stressView->configure(localized("stress_title"), bio.stress);
    tensionView->configure(localized("tension_title"), bio.tension);
    energyView->configure(localized("energy_title"), bio.energy);
}

namespace {
// Degrees: the ring is open at the bottom.
constexpr CGFloat gaugeStartAngle = 137;

// Builds the grey background ring. Its 75 per cent is 270 degrees, so from 137 it runs to 407,
// which is 47 again, and leaves a gap of 90 degrees. The animation style given to the constructor
// is replaced by none below, so the ring appears at once.
std::shared_ptr<Circular> gaugeTrack() {
    auto track = Foundation::makeShared<Circular>(
        std::vector<CGFloat>{75}, std::vector<UIColor>{hexColor("262626")},
        Circular::AnimationStyle::animationFanAll, Circular::PercentageStyle::none);
    track->startAngle = gaugeStartAngle;
    track->setAnimationType(Circular::AnimationStyle::none);
    track->setShowPercentageStyle(Circular::PercentageStyle::none);
    track->setLineWidth(4);
    track->rounded = false;
    track->setTransform(CGAffineTransform::translation(0, 5));
    return track;
}
} // namespace

Parameters::ItemView::ItemView() : circularBg(gaugeTrack()) {
    styleTitleLabel(*titleLabel);
    valueLabel->setTextColor(UIColor::whiteColor());
    valueLabel->setFont(font("SFProDisplay-Medium", 20));
}

void Parameters::ItemView::styleTitleLabel(UILabel& label) {
    label.setTextColor(hexColor("#6C6C6C"));
    label.setFont(font("SFProDisplay-Regular", Device::isSmallScreen() ? 12 : 14));
    label.setTextAlignment(NSTextAlignment::center);
    label.setAdjustsFontSizeToFitWidth(true);
    label.setMinimumScaleFactor(0.5);
}

// Scales the value to the track, which covers 75 per cent of the circle: 40 gives 30, and 100
// gives 75, the track's full length. Values under 2 count as 2, so a tiny score still leaves a
// visible stub.
CGFloat Parameters::ItemView::arcPercentage(double value) {
    const double floored = std::isfinite(value) && value >= 2 ? value : 2;
    return floored * 75 / 100;
}

void Parameters::ItemView::setupViews() {
    addSubview(contentView);
    contentView->addSubview(circularBg);
    contentView->addSubview(titleLabel);
    contentView->addSubview(valueLabel);
}

void Parameters::ItemView::setup() {
    AppSubView::setup();
    // The content keeps the ring's width of 88 and stays centred when the stack view makes the
    // gauge wider.
    contentView->makeConstraints([](ConstraintMaker& make) {
        make.center().height().equalToSuperview();
        make.width().equalTo(88);
    });
    circularBg->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    valueLabel->makeConstraints([](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.bottom().equalToSuperview().offset(-10);
    });
    // The caption stands on top of the value and gets three quarters of the 88 points, 66, to stay
    // inside the ring; longer words shrink to as little as half the font size.
    titleLabel->makeConstraints([&](ConstraintMaker& make) {
        make.bottom().equalTo(valueLabel->topAnchor()).offset(-2);
        make.centerX().equalToSuperview();
        make.width().equalToSuperview().multipliedBy(0.75);
    });
}

// Can be called repeatedly: the previous arc is taken out first, as arcs would otherwise pile up
// on one another.
void Parameters::ItemView::configure(const std::string& title, double value) {
    titleLabel->setText(title);
    valueLabel->setText(roundedText(value) + "%");
    if (valueArc) valueArc->removeFromSuperview();
    auto arc = Foundation::makeShared<Circular>(
        std::vector<CGFloat>{arcPercentage(value)}, std::vector<UIColor>{UIColor::whiteColor()},
        Circular::AnimationStyle::animationFanAll, Circular::PercentageStyle::none);
    arc->setTag(valueArcTag);
    arc->rounded = false;
    // The track's own start angle moves once it has drawn; every arc starts where it began.
    arc->startAngle = gaugeStartAngle;
    arc->setAnimationType(Circular::AnimationStyle::none);
    arc->setShowPercentageStyle(Circular::PercentageStyle::none);
    // Taken from the track, as are the width and the transform, so a change to the track's look
    // carries over to the arc; this replaces the value set above.
    arc->rounded = circularBg->rounded;
    arc->setLineWidth(circularBg->lineWidth());
    arc->setTransform(circularBg->transform());
    // A score below 1 shows the bare track instead of the 1.5 per cent minimum arc.
    arc->setHidden(value < 1);
    contentView->addSubview(arc);
    // The constraints refer to the superview, so the arc has to be added before they are made.
    arc->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    valueArc = arc;
}

// The stack view shares out its width in proportion to these widths, and equal ones give equal
// gauges: a row 301 wide, less two gaps of 16, leaves about 89.7 for each. The height is left to
// the constraints.
CGSize Parameters::ItemView::intrinsicContentSize() const {
    return {88, UIViewNoIntrinsicMetric};
}

void Parameters::ItemView::draw(const CGRect& rect) {
    AppSubView::draw(rect);
    titleLabel->sizeToFit();
}

} // namespace HRVResult
