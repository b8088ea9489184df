/*
 * Lays the result card out as one vertical chain from the title through the three columns to the
 * verdict, the left-out line and the share button. configure turns a measurement into whole
 * numbers, picks pictures and verdict by the score, and starts the columns counting. Parts that
 * depend on the measurement, namely the left-out line, the HealthKit marker and the title, have
 * their constraints remade on each call, so one view can show measurements in turn. The compact
 * form keeps the chain and shrinks its last link to nothing.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Banner/HRVResult+Banner.hpp"

#include "QuartzCore/CALayer.hpp"
#include "Vitalune/Extensions/UIKit/UIImageView+HeartLoading.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/NSAttributedString.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Extensions/Double+Rounding.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/HRVResult+BlockSupport.hpp"

#include <limits>

namespace HRVResult {

// The upper limits belong to the lower band: 24 is still the first and 25 the second, 50 the
// second and 51 the third, 75 the third and 76 the last. Scores below 0 fall in the first band and
// those above 100 in the last, so there is a result for every number.
BannerView::Band BannerView::band(std::int64_t score) {
    if (score <= 24) return {"HRVResult/Banner/Poor/img_poor_", "share_interpretation_bad"};
    if (score <= 50) {
        return {"HRVResult/Banner/BelowNormal/img_belowNormal_", "share_interpretation_alarm"};
    }
    if (score <= 75) {
        return {"HRVResult/Banner/AboveNormal/img_aboveNormal_", "share_interpretation_good"};
    }
    return {"HRVResult/Banner/Great/img_great_", "share_interpretation_best"};
}

std::vector<std::string> BannerView::frameNames(const Band& band) {
    std::vector<std::string> names;
    // Gives 41 names, numbered 0 to 39 and then 0 again, for example
    // "HRVResult/Banner/Poor/img_poor_0" at both ends. configure builds its image list in the same
    // order, so a change to the count or the order has to be made in both.
    for (int n = 0; n < 40; ++n) names.push_back(band.framePrefix + std::to_string(n));
    names.push_back(std::string(band.framePrefix) + "0");
    return names;
}

BannerView::BannerView() {
    // The time is for one pass through all the frames: 41 of them in 3 seconds is about 0.07
    // seconds each.
    bgImageView->setAnimationDuration(3.0);
    bgImageView->setAnimationRepeatCount(std::numeric_limits<std::int64_t>::max());
    bgImageView->setContentMode(UIViewContentMode::scaleAspectFill);
    titleLabel->setTextAlignment(NSTextAlignment::left);
    titleLabel->setTextColor(namedColor("secondary_white"));
    titleLabel->setFont(font("SFProDisplay-Semibold", 20));
    titleLabel->setText(localized("share_heart_health"));
    healthKitMarkerImageView->setImage(UIImage::named("Dashboard/HealthKit/ico_healthkit_measurement"));
    dateLabel->setTextAlignment(NSTextAlignment::right);
    dateLabel->setTextColor(namedColor("secondary_white"));
    dateLabel->setAlpha(0.7);
    dateLabel->setFont(font("SFProDisplay-Medium", 14));
    for (const auto& line : {topLineImageView, bottomLineImageView}) {
        line->setBackgroundColor(namedColor("secondary_white", 0.2));
    }
    // The top line lies level with the title's middle, where the score columns hang from it;
    // drawn, it would cross the title and the date, so it only places them.
    topLineImageView->setHidden(true);
    descriptionLabel->setTextAlignment(NSTextAlignment::center);
    descriptionLabel->setNumberOfLines(3);
    descriptionLabel->setTextColor(namedColor("secondary_white"));
    descriptionLabel->setFont(font("SFProDisplay-Medium", 16));
    leftOutLabel->setTextAlignment(NSTextAlignment::center);
    leftOutLabel->setNumberOfLines(2);
    leftOutLabel->setTextColor(namedColor("secondary_white"));
    leftOutLabel->setAlpha(0.8);
    leftOutLabel->setFont(font("SFProDisplay-Medium", 13));

    shareButton->layer()->setBorderWidth(1);
    shareButton->layer()->setBorderColor(UIColor::whiteColor().cgColor());
    shareButton->layer()->setCornerRadius(12);
    shareButton->setBackgroundColor(UIColor::whiteColor().withAlphaComponent(0.2));
    // The share image leads the title, centred on the title's capitals.
    shareButton->setImage(UIImage::named("Share/share_button"));
    // The leading space in the title keeps the words off the image in front of them.
    shareButton->setAttributedTitle(NSAttributedString::make(
        " " + localized("share_title"),
        {{NSAttributedString::Key::font, font("SFProDisplay-Medium", 17)},
         {NSAttributedString::Key::foregroundColor, UIColor::whiteColor()}}));
}

void BannerView::setupViews() {
    layer()->setCornerRadius(12);
    // The background fills the card by aspect and can reach past its edges; clipping cuts it to
    // the card and its rounded corners.
    setClipsToBounds(true);
    // The background goes in first so that all the other parts are drawn over it.
    addSubview(bgImageView);
    addSubview(healthKitMarkerImageView);
    addSubview(titleLabel);
    addSubview(dateLabel);
    addSubview(topLineImageView);
    addSubview(pulseView);
    addSubview(scoreView);
    addSubview(hrvView);
    addSubview(bottomLineImageView);
    addSubview(descriptionLabel);
    addSubview(leftOutLabel);
    addSubview(shareButton);
}

void BannerView::setup() {
    AppSubView::setup();
    makeConstraints([&](ConstraintMaker& make) { make.height().equalTo(widthAnchor()); });
    bgImageView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    titleLabel->makeConstraints([](ConstraintMaker& make) {
        make.left().top().equalToSuperview().offset(16);
        make.height().equalTo(24);
    });
    dateLabel->makeConstraints([&](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-16);
        make.centerY().equalTo(titleLabel);
    });
    // The title spans 16 to 40 points from the top, so this line lies at 28 and the columns start
    // at 29. With their 150 points they end at 179, where the bottom line is.
    topLineImageView->makeConstraints([&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(16);
        make.right().equalToSuperview().offset(-16);
        make.height().equalTo(1);
        make.top().equalTo(titleLabel->bottomAnchor()).offset(-12);
    });
    // The middle column is sized first and the outer two share what is left. On a card 340 points
    // wide it takes 153, and each outer column gets (340 - 153) / 2 - 20 = 73.5. The outer ones
    // also copy its top and bottom, so a change of height here moves all three.
    scoreView->makeConstraints([&](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.top().equalTo(topLineImageView->bottomAnchor());
        make.height().equalTo(150);
        make.width().equalToSuperview().multipliedBy(0.45);
    });
    pulseView->makeConstraints([&](ConstraintMaker& make) {
        make.top().bottom().equalTo(scoreView);
        make.left().equalToSuperview().offset(20);
        make.right().equalTo(scoreView->leftAnchor());
    });
    hrvView->makeConstraints([&](ConstraintMaker& make) {
        make.top().bottom().equalTo(scoreView);
        make.right().equalToSuperview().offset(-20);
        make.left().equalTo(scoreView->rightAnchor());
    });
    bottomLineImageView->makeConstraints([&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(16);
        make.right().equalToSuperview().offset(-16);
        make.height().equalTo(1);
        make.top().equalTo(scoreView->bottomAnchor());
    });
    // The verdict has no height of its own: it fills the room between the bottom line and the
    // left-out line, and so gives way when that line appears.
    descriptionLabel->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(bottomLineImageView->bottomAnchor());
        make.bottom().equalTo(leftOutLabel->topAnchor());
        make.left().equalToSuperview().offset(16);
        make.right().equalToSuperview().offset(-16);
    });
    placeLeftOutLabel(false);
    shareButton->makeConstraints([](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(16);
        make.right().bottom().equalToSuperview().offset(-16);
        make.height().equalTo(48);
    });
}

void BannerView::placeLeftOutLabel(bool shown) {
    // The two forms contradict each other, one with a height of 0 and one sized by its text, so
    // the old constraints are replaced rather than added to. The label stays in the chain even
    // when it is empty, because the verdict's bottom hangs on its top.
    leftOutLabel->remakeConstraints([&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(16);
        make.right().equalToSuperview().offset(-16);
        make.bottom().equalTo(shareButton->topAnchor()).offset(shown ? -12 : 0);
        if (!shown) make.height().equalTo(0);
    });
}

void BannerView::configure(const HealthVariability& m) {
    dateLabel->setText(measurementDateLine(m.date));
    dateLabel->setHidden(false);
    // The count is optional and is tested before it is read; a missing count and a count of 0 left
    // out both give an empty text and the collapsed line.
    const bool leftOut = m.intervalCount && m.intervalCount->leftOut > 0;
    leftOutLabel->setText(leftOut ? ::localized("measurement_intervals_left_out",
                                                {m.intervalCount->leftOut, m.intervalCount->collected})
                                  : "");
    placeLeftOutLabel(leftOut);
    const auto score = roundedInt(m.bio.balance.health);
    const auto pulse = roundedInt(m.bpm.mean);
    const auto hrv = roundedInt(m.statistical.hrvScore.elite);
    // The band is chosen from the rounded score, the same number the middle column counts to, so
    // picture, verdict and figure can't disagree at a limit.
    const auto scoreBand = band(score);

    // The frames of frameNames: the loop ends on its first frame again.
    auto frames = numberedImages(scoreBand.framePrefix, 40);
    if (!frames.empty()) frames.push_back(frames.front());
    bgImageView->setAnimationImages(frames);
    descriptionLabel->setText(localized(scoreBand.verdictKey));
    // The first frame is also the still picture, shown while the animation isn't running. Without
    // any frames the image is cleared, so that no picture of an earlier band stays behind.
    bgImageView->setImage(frames.empty() ? nullptr : frames.front());

    // Each step of the count is turned into text by the column's stepText. The targets are whole
    // numbers, so its truncation doesn't change the final value.
    pulseView->valueLabel->count(0, static_cast<double>(pulse), 1.0);
    scoreView->valueLabel->count(0, static_cast<double>(score), 1.0);
    hrvView->valueLabel->count(0, static_cast<double>(hrv), 1.0);

    const bool fromHealthKit = m.source.monitor == HMHealthVariability::Source::Monitor::healthKit;
    healthKitMarkerImageView->setHidden(!fromHealthKit);
    // The marker is constrained only when it is shown. Otherwise the title is remade without any
    // reference to it, so whatever constraints the hidden marker still has don't move the title.
    if (fromHealthKit) {
        healthKitMarkerImageView->remakeConstraints([&](ConstraintMaker& make) {
            make.centerY().equalTo(titleLabel);
            make.left().equalToSuperview().offset(16);
            make.width().equalTo(11);
            make.height().equalTo(16);
        });
    }
    // Remaking drops all the title's constraints, so top and height are given again; the top line,
    // and with it the columns, hangs from the title's bottom. Beside the marker the title starts
    // at 16 + 11 + 7 = 34 points instead of 16.
    titleLabel->remakeConstraints([&](ConstraintMaker& make) {
        if (fromHealthKit) {
            make.left().equalTo(healthKitMarkerImageView->rightAnchor()).offset(7);
        } else {
            make.left().equalToSuperview().offset(16);
        }
        make.top().equalToSuperview().offset(16);
        make.height().equalTo(24);
    });
}

void BannerView::makeCompact() {
    shareButton->setHidden(true);
    // The button is flattened rather than removed, because the left-out line is pinned to its top.
    // That top is now the card's bottom edge.
    shareButton->remakeConstraints([](ConstraintMaker& make) {
        make.left().bottom().right().equalToSuperview();
        make.height().equalTo(0);
    });
    // Replaces the rule from setup that makes the card square. The bottom line ends 180 points
    // down, so 99 points remain for the verdict when there is no left-out line.
    remakeConstraints([](ConstraintMaker& make) { make.height().equalTo(279); });
}

} // namespace HRVResult
