/*
 * Shows a signed change as an arrow and a sentence, green for a rise and red for a drop. A single
 * upward arrow serves both directions, tinted and turned as needed. Each call with a change sets
 * visibility, rotation, tint, text and text colours anew, so the strip can be configured
 * repeatedly in any order.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HeartScore/Dashboard+HeartScore+Progress.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Extensions/UIKit/UILabel+TextStyle.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace DashboardView {

using PanelText::localized;

HeartScoreView::ProgressView::ProgressView() : ProgressView(CGRect::zero()) {}

HeartScoreView::ProgressView::ProgressView(const CGRect& frame) : AppSubView(frame) {}

void HeartScoreView::ProgressView::setupViews() {
    // Template rendering keeps only the picture's shape and draws it in the tint colour; without
    // it the arrow would keep its own colours for a drop.
    if (const auto image = UIImage::named("HRVResult/TrendDirection/ico_green_up")) {
        iconImageView->setImage(image->withRenderingMode(UIImage::RenderingMode::alwaysTemplate));
    }
    iconImageView->setContentMode(UIViewContentMode::scaleAspectFit);
    descriptionLabel->setTextAlignment(NSTextAlignment::left);
    if (const auto font = UIFont::make("SFProDisplay-Semibold", 16)) descriptionLabel->setFont(*font);
    descriptionLabel->setAdjustsFontSizeToFitWidth(true);
    descriptionLabel->setMinimumScaleFactor(0.5);
    setBackgroundColor(UIColor::make("#F5F5F5"));
    layer()->setCornerRadius(6);
    setClipsToBounds(true);
    addSubview(iconImageView);
    addSubview(descriptionLabel);
}

void HeartScoreView::ProgressView::setup() {
    AppSubView::setup();
    iconImageView->makeConstraints([](ConstraintMaker& make) {
        make.width().equalTo(10);
        make.height().equalTo(20);
        make.centerY().equalToSuperview();
        make.left().equalToSuperview().offset(16);
    });
    descriptionLabel->makeConstraints([&](ConstraintMaker& make) {
        make.centerY().equalTo(iconImageView);
        make.left().equalTo(iconImageView->rightAnchor()).offset(6);
        make.right().equalToSuperview().offset(-16);
        // The vertical margins are minimums, so the label stays centred on the arrow and the strip
        // can be taller than its text.
        make.top().greaterThanOrEqualToSuperview().offset(14);
        make.bottom().lessThanOrEqualToSuperview().offset(-14);
    });
}

void HeartScoreView::ProgressView::configure(int difference) {
    // Set before the early return and on each call, so a strip hidden by 0 comes back with the
    // next change.
    setHidden(difference == 0);
    if (difference == 0) return;
    const bool higher = difference > 0;
    const auto color =
        UIColor::named(higher ? "secondary_green" : "secondary_red").value_or(UIColor::clearColor());
    // The transform is replaced, not added to, so two drops in a row leave the arrow pointing
    // down.
    iconImageView->setTransform(higher ? CGAffineTransform::identity()
                                       : CGAffineTransform::rotation(std::numbers::pi));
    iconImageView->setTintColor(color);
    // Widened first because the smallest int has no positive counterpart in int.
    const long long n = std::llabs(static_cast<long long>(difference));
    // A difference of -3 gives "heart_score_lower_trend_direction_plural" and 1 gives
    // "heart_score_higher_trend_direction_singular", so the strings need all four combinations.
    const std::string key = std::string("heart_score_") + (higher ? "higher" : "lower") +
                            "_trend_direction_" + (n > 1 ? "plural" : "singular");
    const auto ending = localized("heart_score_trend_direction_ending");
    descriptionLabel->setText(std::to_string(n) + " " + localized(key) + " " + ending);
    // Colours the whole sentence; the ending is turned gray afterwards, since the reverse order
    // would paint over the gray.
    descriptionLabel->setTextColor(color);
    setTextColor(*descriptionLabel, UIColor::named("primary_gray").value_or(UIColor::grayColor()),
                 ending);
}

} // namespace DashboardView
