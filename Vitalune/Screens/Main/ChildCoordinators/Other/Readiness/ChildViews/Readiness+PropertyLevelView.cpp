/*
 * Maps a stress or energy value to a lit segment, a level text and a marker place, and lays the
 * row out. configure() takes all three from level(), rebuilds the segments, then pins the marker
 * to the lit one. That order matters: the marker's constraints refer to a segment view, and
 * updateLevels() replaces those views. setup() runs the same two steps once with starting values.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Readiness/ChildViews/Readiness+PropertyLevelView.hpp"

#include "Foundation/Shared.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Extensions/UIKit/UILabel+TextStyle.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using Kind = ReadinessPropertyLevelView::Kind;

// Indexed by Level::segment, from the bad end to the good one; its size also sets how many
// segments are built.
constexpr std::array segmentColors{"secondary_red", "secondary_orange", "secondary_green"};

void setRowText(UILabel& label, const std::string& text) {
    DashboardView::PanelText::setStyledText(label, text, TextStyle::semibold15);
}

// Upper bounds are exclusive, so 20 already reads as reduced. The text is finer than the bar: 45
// and 80 differ in text but both light the green segment.
const char* energyKey(double v) {
    if (v < 20) return "energy_not_enough";
    if (v < 30) return "energy_reduced";
    if (v < 50) return "energy_good";
    return "bpm_state_excellent";
}

const char* stressKey(double v) {
    if (v < 40) return "hrv_low";
    if (v < 60) return "stress_normal";
    if (v < 75) return "stress_medium";
    if (v < 80) return "stress_elevated";
    if (v < 90) return "stress_high";
    return "bpm_state_high";
}

// NaN needs its own test because std::clamp would hand it back unchanged, and it would end up as a
// constraint multiplier.
double clampedFraction(double fraction) {
    if (std::isnan(fraction)) return 0;
    return std::clamp(fraction, 0.0, 1.0);
}

} // namespace

// Energy rises to the right: 25 lights segment 1 at (25 - 20) / 10 = 0.5.
ReadinessPropertyLevelView::Level ReadinessPropertyLevelView::level(Kind kind, double v) {
    if (kind == Kind::energy) {
        if (v < 20) return {0, energyKey(v), clampedFraction(v / 20)};
        if (v < 30) return {1, energyKey(v), clampedFraction((v - 20) / 10)};
        return {2, energyKey(v), clampedFraction((v - 30) / 70)};
    }
    // High stress is bad, so the segments run backwards and each fraction is mirrored: 85 lights
    // segment 0 at 1 - 5 / 20 = 0.75. At 60 the marker is at the right end of segment 1, where
    // segment 2 begins, so it moves on without a jump.
    if (v < 60) return {2, stressKey(v), clampedFraction(1 - v / 60)};
    if (v < 80) return {1, stressKey(v), clampedFraction(1 - (v - 60) / 20)};
    return {0, stressKey(v), clampedFraction(1 - (v - 80) / 20)};
}

ReadinessPropertyLevelView::ReadinessPropertyLevelView()
    : ReadinessPropertyLevelView(CGRect::zero()) {}

ReadinessPropertyLevelView::ReadinessPropertyLevelView(const CGRect& frame) : AppSubView(frame) {}

void ReadinessPropertyLevelView::setup() {
    AppSubView::setup();
    labelsStackView->setDistribution(UIStackView::Distribution::fillProportionally);
    labelsStackView->setSpacing(8);
    propertyNameLabel->setTextColor(DashboardView::PanelText::namedColor("primary_gray"));
    propertyNameLabel->setTextAlignment(NSTextAlignment::left);
    setRowText(*propertyNameLabel, localized("stress_title"));
    propertyLevelLabel->setTextColor(DashboardView::PanelText::namedColor("secondary_white"));
    propertyLevelLabel->setTextAlignment(NSTextAlignment::right);
    setRowText(*propertyLevelLabel, DashboardView::PanelText::capitalized(localized("hrv_veryLow")));
    levelsStackView->setDistribution(UIStackView::Distribution::fillEqually);
    levelsStackView->setSpacing(2);
    levelsStackView->layer()->setCornerRadius(4);
    levelsStackView->layer()->setMasksToBounds(true);
    if (const auto marker = UIImage::named("Readiness/ico_trend_up"))
        markerImageView->setImage(marker->withRenderingMode(UIImage::RenderingMode::alwaysTemplate));
    markerImageView->setTintColor(DashboardView::PanelText::namedColor("primary_gray"));
    // The arrow sticks to the image view's right edge, which lets placeMarker() move it by
    // changing the view's width.
    markerImageView->setContentMode(UIViewContentMode::right);

    addSubview(labelsStackView);
    addSubview(levelsStackView);
    addSubview(markerImageView);
    labelsStackView->addArrangedSubview(propertyNameLabel);
    labelsStackView->addArrangedSubview(propertyLevelLabel);
    // Segments must exist before placeMarker() looks one up, and the marker must already be a
    // subview for its constraints to reach the bar and the row.
    updateLevels(Kind::stress, 0);
    placeMarker(0, 0);
    labelsStackView->makeConstraints(
        [](ConstraintMaker& make) { make.top().left().right().equalToSuperview(); });
    levelsStackView->makeConstraints([&](ConstraintMaker& make) {
        make.height().equalTo(8);
        make.top().equalTo(labelsStackView->bottomAnchor()).offset(10);
        make.left().right().equalToSuperview();
    });
}

void ReadinessPropertyLevelView::updateLevels(Kind, int selectedIndex) {
    const auto old = levelsStackView->arrangedSubviews();
    // Leaving the superview also takes a segment out of the stack's arranged views; the loop walks
    // a copy, so that change does not disturb it.
    for (const auto& segment : old) segment->removeFromSuperview();
    for (int i = 0; i < static_cast<int>(segmentColors.size()); ++i) {
        const bool lit = i == selectedIndex;
        // The stack view sizes its arranged views itself, so the smaller height of an unlit
        // segment is made by insetting an inner view.
        const auto container = Foundation::makeShared<UIView>();
        const auto inner = Foundation::makeShared<UIView>();
        inner->setBackgroundColor(DashboardView::PanelText::namedColor(segmentColors[static_cast<std::size_t>(i)]));
        inner->setAlpha(lit ? 1 : 0.2);
        container->addSubview(inner);
        inner->makeConstraints([lit](ConstraintMaker& make) {
            make.left().right().equalToSuperview();
            make.top().bottom().equalToSuperview().inset(lit ? 0 : 1);
        });
        levelsStackView->addArrangedSubview(container);
    }
}

void ReadinessPropertyLevelView::configure(Kind kind, double value) {
    const auto shown = level(kind, value);
    setRowText(*propertyNameLabel, localized(kind == Kind::energy ? "energy_title" : "stress_title"));
    setRowText(*propertyLevelLabel, localized(shown.key));
    updateLevels(kind, shown.segment);
    placeMarker(shown.segment, shown.fraction);
}

void ReadinessPropertyLevelView::placeMarker(int segmentIndex, double fraction) {
    // Needs an index from 0 to 2 and segments already built by updateLevels().
    const auto segment = levelsStackView->arrangedSubviews()[static_cast<std::size_t>(segmentIndex)];
    // Remade in full, as the earlier constraints point at a segment that may have been replaced.
    // With a segment 100 wide and a fraction of 0.5, the view is 50 wide and the arrow's right
    // edge lies 56 past the segment's left edge.
    markerImageView->remakeConstraints([&](ConstraintMaker& make) {
        make.height().equalTo(6);
        make.top().equalTo(levelsStackView->bottomAnchor()).offset(2);
        make.bottom().equalToSuperview().offset(-2);
        make.left().equalTo(segment->leftAnchor()).offset(6);
        make.width().equalTo(segment->widthAnchor()).multipliedBy(fraction);
    });
}
