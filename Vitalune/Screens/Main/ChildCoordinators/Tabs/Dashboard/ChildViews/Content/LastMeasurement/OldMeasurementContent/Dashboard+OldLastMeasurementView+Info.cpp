/*
 * Shows one measurement as a card whose background, numbers and date all come from configure.
 * setup builds everything once: Column lays out icon, title, value and unit, ScoreView adds the
 * dividing lines, and InfoView arranges the three columns under the title row. configure then
 * rounds the score, pulse and HRV, picks the frames of the score's band, starts the counting and
 * moves the title to make room for the HealthKit marker. It can run again for a new record, since
 * it replaces images and constraints instead of adding to them.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/OldMeasurementContent/Dashboard+OldLastMeasurementView+Info.hpp"

#include "Foundation/DateFormatter.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Extensions/Double+Rounding.hpp"
#include "Vitalune/Extensions/UIKit/UIImageView+HeartLoading.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"

#include <cmath>
#include <limits>

namespace DashboardView {

using PanelText::localized;
using Info = OldLastMeasurementView::InfoView;

namespace {

void styleWhite(UILabel& label, TextStyle style, const std::string& text) {
    label.setTextColor(UIColor::whiteColor());
    label.setTextAlignment(NSTextAlignment::center);
    PanelText::setStyledText(label, text, style);
}

} // namespace

// The names are kept as bare pointers and read in setup, so they must outlive construction; the
// columns here pass string literals. unitKey is read only when isScore is false.
Info::Column::Column(const char* iconName, const char* titleKey, const char* unitKey, bool isScore)
    : AppSubView(CGRect::zero()), iconName_(iconName), titleKey_(titleKey), unitKey_(unitKey),
      isScore_(isScore) {}

void Info::Column::setup() {
    AppSubView::setup();
    iconImageView->setImage(UIImage::named(iconName_));
    styleWhite(*titleLabel, TextStyle::semibold14, PanelText::uppercased(localized(titleKey_)));
    titleLabel->setAdjustsFontSizeToFitWidth(true);
    titleLabel->setMinimumScaleFactor(0.5);
    if (isScore_) {
        styleWhite(*valueLabel, TextStyle::medium60, "0%");
    } else {
        InfoView::styleValueLabel(*valueLabel);
        styleWhite(*valueLabel, TextStyle::medium32, "0");
        styleWhite(*unitLabel, TextStyle::regular15, localized(unitKey_));
    }
    valueLabel->setAdjustsFontSizeToFitWidth(true);
    valueLabel->setMinimumScaleFactor(0.5);
    // Each counting step writes its whole number with the value's own typography again (a plain
    // text would fall back to the label's default type and shrink the column).
    const bool score = isScore_;
    const TextStyle style = score ? TextStyle::medium60 : TextStyle::medium32;
    // The label holds this block, so a strong reference to the label in it would be a cycle that
    // frees neither. Score and style are copied in, so the block needs nothing from the column.
    std::weak_ptr<UILabel> weakLabel = valueLabel;
    valueLabel->updateBlock = [weakLabel, score, style](double value) {
        const auto label = weakLabel.lock();
        if (!label) return;
        // The counter hands over fractions: 36.8 on the way to 73 is written as 36, or as 36% in
        // the score column.
        auto text = std::to_string(truncatedInt(value));
        if (score) text += "%";
        PanelText::setStyledText(*label, text, style);
    };

    addSubview(iconImageView);
    addSubview(titleLabel);
    addSubview(valueLabel);
    if (!isScore_) addSubview(unitLabel);
    iconImageView->makeConstraints([](ConstraintMaker& make) {
        make.size().equalTo(24);
        make.top().centerX().equalToSuperview();
    });
    titleLabel->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(iconImageView->bottomAnchor()).offset(4);
        make.left().right().equalToSuperview().inset(2);
    });
    // The score has no unit line, so its value closes the chain from top to bottom that gives the
    // column its height; in the other columns the unit label does that.
    if (isScore_) {
        valueLabel->makeConstraints([&](ConstraintMaker& make) {
            make.top().equalTo(titleLabel->bottomAnchor()).offset(3);
            make.left().right().equalToSuperview().inset(5);
            make.bottom().equalToSuperview();
        });
        return;
    }
    valueLabel->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(titleLabel->bottomAnchor()).offset(8);
        make.left().right().equalToSuperview().inset(2);
    });
    unitLabel->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(valueLabel->bottomAnchor());
        make.left().right().equalToSuperview().inset(2);
        make.bottom().equalToSuperview();
    });
}

void Info::Column::count(long long value) {
    valueLabel->count(0, static_cast<double>(value), 1.0);
}

Info::PulseView::PulseView() : Column("HRVResult/Banner/ico_pulse", "bpm_title", "bpm_unit", false) {}

Info::HrvView::HrvView() : Column("HRVResult/Banner/ico_hrv", "hrv_title", "hrv_unit", false) {}

Info::ScoreView::ScoreView() : Column("HRVResult/Banner/ico_score", "summary_score_title", "", true) {}

void Info::ScoreView::setup() {
    Column::setup();
    // The lines lie on the borders with the pulse and HRV columns, because those end exactly at
    // this column's edges. They stay 54 high whatever the column's height.
    for (const auto& line : {leftLineImageView, rightLineImageView}) {
        line->setBackgroundColor(UIColor::whiteColor().withAlphaComponent(0.2));
        addSubview(line);
    }
    leftLineImageView->makeConstraints([](ConstraintMaker& make) {
        make.width().equalTo(1);
        make.height().equalTo(54);
        make.centerY().left().equalToSuperview();
    });
    rightLineImageView->makeConstraints([](ConstraintMaker& make) {
        make.width().equalTo(1);
        make.height().equalTo(54);
        make.centerY().right().equalToSuperview();
    });
}

Info::InfoView()
    : ZoomInOutView(CGRect::zero()), pulseView(make<PulseView>()), scoreView(make<ScoreView>()),
      hrvView(make<HrvView>()) {}

void Info::styleValueLabel(UILabel& label) {
    label.setTextColor(UIColor::whiteColor());
    label.setTextAlignment(NSTextAlignment::center);
    label.setAdjustsFontSizeToFitWidth(true);
    label.setMinimumScaleFactor(0.5);
}

// Both ends of the scale are open: 24 and anything below is Poor, 25 to 50 BelowNormal, 51 to 75
// AboveNormal, and 76 and up Great.
std::string Info::bandPrefix(long long score) {
    if (score <= 24) return "HRVResult/Banner/Poor/img_poor_";
    if (score <= 50) return "HRVResult/Banner/BelowNormal/img_belowNormal_";
    if (score <= 75) return "HRVResult/Banner/AboveNormal/img_aboveNormal_";
    return "HRVResult/Banner/Great/img_great_";
}

// For a score of 30 the names run from img_belowNormal_0 to img_belowNormal_39 and end with
// img_belowNormal_0 again. configure builds the same sequence from images, so a change of the 40
// has to be made in both places.
std::vector<std::string> Info::frameNames(long long score) {
    const auto prefix = bandPrefix(score);
    std::vector<std::string> names;
    for (int i = 0; i < 40; ++i) names.push_back(prefix + std::to_string(i));
    names.push_back(prefix + "0");
    return names;
}

void Info::setup() {
    ZoomInOutView::setup();
    layer()->setCornerRadius(12);
    setClipsToBounds(true);
    // One pass of 41 frames in 2 s shows each for about 49 ms.
    bgImageView->setAnimationDuration(2.0);
    bgImageView->setAnimationRepeatCount(std::numeric_limits<std::int64_t>::max());
    bgImageView->setContentMode(UIViewContentMode::scaleAspectFill);
    titleLabel->setTextAlignment(NSTextAlignment::left);
    titleLabel->setTextColor(UIColor::whiteColor());
    PanelText::setStyledText(*titleLabel,
                             PanelText::uppercased(localized("dashboard_last_measurement")),
                             TextStyle::semibold14);
    titleLabel->setAdjustsFontSizeToFitWidth(true);
    titleLabel->setMinimumScaleFactor(0.5);
    healthKitMarkerImageView->setImage(
        UIImage::named("Dashboard/HealthKit/ico_healthkit_measurement"));
    dateLabel->setTextAlignment(NSTextAlignment::right);
    dateLabel->setTextColor(UIColor::whiteColor());
    dateLabel->setAlpha(0.8);
    if (const auto font = UIFont::make("SFProDisplay-Medium", 13)) dateLabel->setFont(*font);
    topLineImageView->setBackgroundColor(UIColor::whiteColor().withAlphaComponent(0.2));

    const std::shared_ptr<UIView> views[] = {bgImageView, healthKitMarkerImageView, titleLabel,
                                             topLineImageView, dateLabel, pulseView, scoreView,
                                             hrvView};
    // The order is back to front, so the background comes first. All views are added before the
    // constraints are made, because constraints between siblings need a common superview.
    for (const auto& view : views) addSubview(view);
    bindPressAnimation();

    // With no bottom edge set, the height comes from the image itself; the card's clipping hides
    // what reaches below it.
    bgImageView->makeConstraints([](ConstraintMaker& make) {
        make.top().left().right().equalToSuperview();
    });
    placeTitle(false);
    dateLabel->makeConstraints([&](ConstraintMaker& make) {
        make.centerY().equalTo(titleLabel);
        make.right().equalToSuperview().offset(-16);
    });
    topLineImageView->makeConstraints([&](ConstraintMaker& make) {
        make.height().equalTo(1);
        make.top().equalTo(titleLabel->bottomAnchor()).offset(16);
        make.left().right().equalToSuperview().inset(16);
    });
    // This column's bottom edge sets the card's height; pulse and HRV are pinned only at the top.
    // On a card 343 wide it takes about 154 in the middle, which leaves each neighbour about 84
    // after its margin of 10.
    scoreView->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(topLineImageView->bottomAnchor()).offset(16);
        make.centerX().equalToSuperview();
        make.width().equalToSuperview().multipliedBy(0.45);
        make.bottom().equalToSuperview().offset(-16);
    });
    pulseView->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(scoreView);
        make.left().equalToSuperview().offset(10);
        make.right().equalTo(scoreView->leftAnchor());
    });
    hrvView->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(scoreView);
        make.left().equalTo(scoreView->rightAnchor());
        make.right().equalToSuperview().offset(-10);
    });
}

// Remaking drops the title's earlier constraints, so its left edge can switch between 16 without
// the marker and 34 beside it (16 + 11 for the marker + 7).
void Info::placeTitle(bool besideMarker) {
    titleLabel->remakeConstraints([&](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(16);
        if (besideMarker) {
            make.left().equalTo(healthKitMarkerImageView->rightAnchor()).offset(7);
        } else {
            make.left().equalToSuperview().offset(16);
        }
        make.right().equalTo(dateLabel->leftAnchor()).offset(10);
    });
}

void Info::dateText(const HealthVariability& measurement) {
    Foundation::DateFormatter day;
    day.setDateFormat("MMM dd");
    auto text = PanelText::replacing(localized("dashboard_date_at_time"), "{date}", day.string(measurement.date));
    text = PanelText::replacing(std::move(text), "{time}", PanelText::shortTimeText(measurement.date));
    dateLabel->setText(text);
    dateLabel->setHidden(false);
}

void Info::configure(const HealthVariability& measurement) {
    dateText(measurement);
    item = measurement;
    // Band and number use the same rounded score: 24.6 becomes 25, which counts to 25% on the
    // BelowNormal background, not on Poor.
    const auto score = roundedInt(measurement.bio.balance.health);
    const auto pulse = roundedInt(measurement.bpm.mean);
    const auto hrv = roundedInt(measurement.statistical.hrvScore.elite);
    // The frames of frameNames (the loop ends on its first frame again), decoded once and
    // shared with every other view that shows the band.
    auto frames = numberedImages(bandPrefix(score), 40);
    // front() on an empty vector is undefined, so the repeat is added only when images were
    // loaded.
    if (!frames.empty()) frames.push_back(frames.front());
    bgImageView->setAnimationImages(frames);
    // This is the still picture while the owner isn't animating. With no frames it is cleared, so
    // the band of an earlier record can't stay behind.
    bgImageView->setImage(frames.empty() ? nullptr : frames.front());
    pulseView->count(pulse);
    scoreView->count(score);
    hrvView->count(hrv);
    const bool imported =
        measurement.source.monitor == HMHealthVariability::Source::Monitor::healthKit;
    healthKitMarkerImageView->setHidden(!imported);
    // The marker gets its constraints only here, and remaking them keeps repeated calls from
    // piling up duplicates. It centres on the title while the title's left edge follows it, which
    // is no cycle, as the two are on different axes.
    if (imported) {
        healthKitMarkerImageView->remakeConstraints([&](ConstraintMaker& make) {
            make.width().equalTo(11);
            make.height().equalTo(16);
            make.left().equalToSuperview().offset(16);
            make.centerY().equalTo(titleLabel);
        });
    }
    placeTitle(imported);
}

} // namespace DashboardView
