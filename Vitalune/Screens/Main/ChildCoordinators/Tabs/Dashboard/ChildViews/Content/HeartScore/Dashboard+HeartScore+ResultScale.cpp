/*
 * Shows a score as the coloured name of its level above a bar of bands, with a marker at the
 * matching place. Setting up the views gives the bar its colours, limits and names, and placement
 * later reads them back, so that must come before configure. From a score, configure gets a band
 * and a fraction of the bar's width, and sets the text at once. The marker waits for the bar's
 * redraw callback, because its offset in points depends on the bar's width.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HeartScore/Dashboard+HeartScore+ResultScale.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"

namespace DashboardView {

using PanelText::localized;

namespace {

// Points from the bar's left edge, used until a redraw places the marker by score.
constexpr CGFloat scoreMarkerInitialOffset = 50;

// The marker over the bar: gray with a light 2-pt border and rounded ends.
void styleScoreMarker(UIView& view) {
    view.setBackgroundColor(UIColor::named("primary_gray"));
    if (const auto border = UIColor::named("secondary_bg_gray")) view.layer()->setBorderColor(border->cgColor());
    view.layer()->setBorderWidth(2);
    // Half the marker's 9-point width, which makes the ends round; the two values belong together.
    view.layer()->setCornerRadius(4.5);
}

} // namespace

HeartScoreView::ResultScaleView::ResultScaleView() : ResultScaleView(CGRect::zero()) {}

HeartScoreView::ResultScaleView::ResultScaleView(const CGRect& frame) : AppSubView(frame) {}

void HeartScoreView::ResultScaleView::setupViews() {
    scaleView->layer()->setOpacity(0.9);
    scaleView->layer()->setCornerRadius(6);
    scaleView->setClipsToBounds(true);
    scaleView->setBackgroundColor(UIColor::clearColor());
    scaleView->setColors({PanelText::namedColor("secondary_red"), PanelText::namedColor("secondary_orange"),
                          UIColor::make("#94BD3B").value_or(UIColor::clearColor()),
                          PanelText::namedColor("secondary_green")});
    // These are upper limits on a scale of 0 to 1, not widths: the second band covers scores over
    // 40 up to 60. Colours and names follow the same order.
    scaleView->setValuePercents({0.4, 0.6, 0.8, 1.0});
    scaleView->setColorLabels({PanelText::capitalized(localized("hrv_veryLow")),
                               localized("heart_score_borderline"), localized("energy_good"),
                               localized("bpm_state_excellent")});
    scaleView->setSpacing(1);

    titleLabel->setTextColor(PanelText::namedColor("primary_gray"));
    PanelText::setStyledText(*titleLabel, localized("heart_score_your_score_is"), TextStyle::medium13);
    styleScoreMarker(*markerView);
    addSubview(titleLabel);
    addSubview(descriptionLabel);
    addSubview(scaleView);
    // Added last, so it is drawn over the bar. It is the bar's sibling and not its child because
    // the bar clips its content and would cut off the marker's ends.
    addSubview(markerView);
}

void HeartScoreView::ResultScaleView::setup() {
    AppSubView::setup();
    titleLabel->makeConstraints([](ConstraintMaker& make) { make.top().left().equalToSuperview(); });
    descriptionLabel->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(titleLabel->bottomAnchor()).offset(4);
        make.left().right().equalToSuperview();
    });
    scaleView->makeConstraints([&](ConstraintMaker& make) {
        make.height().equalTo(12);
        make.top().equalTo(descriptionLabel->bottomAnchor()).offset(10);
        make.left().right().equalToSuperview();
        // Leaves room for the 5 points by which the marker reaches below the bar.
        make.bottom().equalToSuperview().offset(-5);
    });
    markerView->makeConstraints([&](ConstraintMaker& make) {
        make.width().equalTo(9);
        make.top().equalTo(scaleView->topAnchor()).offset(-5);
        make.bottom().equalTo(scaleView->bottomAnchor()).offset(5);
        // Ties the same two anchors as moveMarker, which later changes just the offset.
        make.centerX().equalTo(scaleView->leftAnchor()).offset(scoreMarkerInitialOffset);
    });
}

HeartScoreView::ResultScaleView::Placement
HeartScoreView::ResultScaleView::placement(int score) const {
    // Stretches each band's range of scores evenly over that band's width. If all four shares were
    // 0.25, a score of 70 would lie in band 2, between 0.6 and 0.8, and give 0.5 + 0.1 * 0.25 /
    // 0.2 = 0.625.
    const auto& bounds = scaleView->valuePercents();
    const auto& shares = scaleView->colorPercents();
    const double v = score / 100.0;
    std::size_t c = 0;
    double lower = 0;
    // Upper limits are inclusive: 40 stays in band 0, with a lower limit of 0, and 41 goes to band
    // 1.
    if (bounds.size() > 1 && v > bounds[0]) {
        for (std::size_t i = 1; i < bounds.size(); ++i) {
            if (v <= bounds[i]) {
                c = i;
                lower = bounds[i - 1];
                break;
            }
        }
    }
    // Without limits, or with no share for the band, the position is 0; this check also keeps the
    // indexing below in range.
    if (bounds.empty() || c >= shares.size()) return {c, 0};
    const double upper = bounds[c];
    double s = 0;
    for (std::size_t i = 0; i < c; ++i) s += shares[i];
    const double t = s + shares[c];
    // A band whose limits coincide has no range to divide by, so its start is used.
    return {c, upper > lower ? s + (v - lower) * (t - s) / (upper - lower) : s};
}

void HeartScoreView::ResultScaleView::configure(int score) {
    const auto where = placement(score);
    const auto& labels = scaleView->colorLabels();
    const auto& colors = scaleView->colors();
    // The lists may differ in length: with no colour for the band the old one stays, and with no
    // name the text is empty.
    if (where.segment < colors.size()) descriptionLabel->setTextColor(colors[where.segment]);
    PanelText::setStyledText(*descriptionLabel,
                             where.segment < labels.size() ? labels[where.segment] : "",
                             TextStyle::semibold20);

    // The bar stores the callback and this view holds the bar, so a strong pointer would keep both
    // alive for good. The view must already be owned by a shared_ptr, or shared_from_this throws.
    std::weak_ptr<ResultScaleView> weak =
        std::static_pointer_cast<ResultScaleView>(shared_from_this());
    const double position = where.position;
    scaleView->setNeedsDisplay();
    // Replaces the callback of an earlier score, so a redraw uses the newest position; once the
    // view is gone it does nothing.
    scaleView->viewIsRedraw = [weak, position] {
        if (const auto self = weak.lock()) self->moveMarker(position);
    };
}

void HeartScoreView::ResultScaleView::moveMarker(double fraction) {
    // Turns the fraction into points from the bar's left edge: 0.625 of a 320-point bar is 200.
    const CGFloat offset = scaleView->frame().size.width * fraction;
    markerView->updateConstraints([&](ConstraintMaker& make) {
        make.centerX().equalTo(scaleView->leftAnchor()).offset(offset);
    });
}

} // namespace DashboardView
