/*
 * Lays out the gauge and switches it between a score and the invitation to check in. configure
 * takes the newest reading, asks isReadinessCurrent whether it belongs to the day shown, and lets
 * setCheckInMode show one group of views and hide the other. Only for a current reading does it go
 * on to fill in the trend mark, the age, the ring and the level. Both groups exist from setup on
 * and share the same ring, so a switch changes visibility and progress but builds nothing.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Readiness/ChildViews/ReadinessProgressView/ReadinessProgressView.hpp"

#include "Foundation/Calendar.hpp"
#include "Foundation/Characters.hpp"
#include "Foundation/Shared.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Extensions/Double+Rounding.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Extensions/UIKit/UILabel+TextStyle.hpp"

#include <cmath>
#include <numbers>

namespace {

UIColor gaugeColor(const char* name) { return UIColor::named(name).value_or(UIColor::grayColor()); }

void styled(UILabel& label, const std::string& text, TextStyle style) {
    label.setText(text);
    setParagraphStyle(label, style);
}

// Moving the time back five hours before taking the start of the day makes a day change at 05:00.
// A reading at 04:30 on the 2nd becomes 23:30 on the 1st and belongs to the 1st; one at 06:00
// becomes 01:00 and stays on the 2nd. Empty when the calendar can't do the shift.
std::optional<Foundation::Date> readinessDayStart(Foundation::Date date) {
    const auto calendar = Foundation::Calendar::current();
    const auto shifted = calendar.date(Foundation::Calendar::Component::hour, -5, date);
    if (!shifted) return std::nullopt;
    return calendar.startOfDay(*shifted);
}

} // namespace

ReadinessProgressView::ReadinessProgressView() : ReadinessProgressView(CGRect::zero()) {}

ReadinessProgressView::ReadinessProgressView(const CGRect& frame)
    : AppSubView(frame), circularProgressView(Foundation::makeShared<CircularProgressView>()),
      checkInView(make<GradientView>()) {}

void ReadinessProgressView::setup() {
    AppSubView::setup();
    const auto white = gaugeColor("secondary_white");
    circularProgressView->lineWidth = 12;
    circularProgressView->progressColor = white;
    circularProgressView->trackColor = white.withAlphaComponent(0.1);
    circularProgressView->lineCap = CAShapeLayerLineCap::round;
    circularProgressView->cirlePartToDraw = 0.66;
    circularProgressView->rotationKoificient = 0.5;
    checkInView->setStartPoint({0, 0});
    checkInView->setEndPoint({0, 1});
    const auto black = gaugeColor("primary_medium_black");
    checkInView->setColors({black.withAlphaComponent(0.25), black.withAlphaComponent(0)});
    // Half of the 67 point side set below, for a round button; change the two together.
    checkInView->layer()->setCornerRadius(33.5);
    checkInView->layer()->setMasksToBounds(true);
    if (const auto plus = UIImage::named("Dashboard/BloodPressure/ico_add")) {
        plusImageView->setImage(plus->withRenderingMode(UIImage::RenderingMode::alwaysTemplate));
    }
    plusImageView->setTintColor(white);
    checkInLabel->setTextColor(white);
    styled(*checkInLabel, localized("readiness_check_in"), TextStyle::semibold17);
    infoStackView->setAxis(UILayoutConstraintAxis::vertical);
    infoStackView->setAlignment(UIStackView::Alignment::center);
    infoStackView->setSpacing(4);
    dateLabel->setTextColor(white);
    dateLabel->setAlpha(0.75);
    readinessValueLabel->setTextColor(white);
    if (const auto mark = UIImage::named("Readiness/ico_trend_up")) {
        progressMarkImageView->setImage(mark->withRenderingMode(UIImage::RenderingMode::alwaysTemplate));
    }
    progressMarkImageView->setTintColor(white);
    progressMarkImageView->setContentMode(UIViewContentMode::scaleAspectFit);
    // Hidden until configure has two readings to compare.
    progressMarkImageView->setHidden(true);
    readinessLevelLabel->setTextColor(white);

    addSubview(circularProgressView);
    addSubview(infoStackView);
    infoStackView->addArrangedSubview(dateLabel);
    infoStackView->addArrangedSubview(readinessValueLabel);
    infoStackView->addArrangedSubview(readinessLevelLabel);
    addSubview(checkInView);
    checkInView->addSubview(plusImageView);
    addSubview(checkInLabel);
    // The mark is a child of the label and not of the stack, so the stack gives it no room and the
    // number stays centred. Its constraints place it just outside the label's right edge, where it
    // follows the width of the number.
    readinessValueLabel->addSubview(progressMarkImageView);

    // The view is lower than the ring's 224 point square, which is pinned to the top, so the
    // lowest 53 points of that square lie below the view's bottom edge. The ring is drawn as a
    // part of a circle, and the texts are placed from the view's bottom, not the ring's.
    makeConstraints([](ConstraintMaker& make) { make.height().equalTo(171); });
    circularProgressView->makeConstraints([](ConstraintMaker& make) {
        make.size().equalTo(224);
        make.top().left().right().equalToSuperview();
    });
    infoStackView->makeConstraints([](ConstraintMaker& make) {
        make.left().right().equalToSuperview();
        make.bottom().equalToSuperview().offset(-8);
    });
    checkInView->makeConstraints([&](ConstraintMaker& make) {
        make.size().equalTo(67);
        make.center().equalTo(circularProgressView);
    });
    plusImageView->makeConstraints([](ConstraintMaker& make) {
        make.size().equalTo(29);
        make.center().equalToSuperview();
    });
    checkInLabel->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(checkInView->bottomAnchor()).offset(11);
        make.centerX().equalTo(checkInView);
    });
    progressMarkImageView->makeConstraints([&](ConstraintMaker& make) {
        make.width().equalTo(12.12);
        make.height().equalTo(6);
        make.left().equalTo(readinessValueLabel->rightAnchor()).offset(4);
        make.top().equalToSuperview().offset(8);
    });
}

// Showing the value parts also shows the trend mark and the date, whatever was decided for them
// before, so their own rules have to be applied after this call.
void ReadinessProgressView::setCheckInMode(bool isCheckIn) {
    for (const auto& view : std::initializer_list<std::shared_ptr<UIView>>{
             dateLabel, readinessValueLabel, readinessLevelLabel, progressMarkImageView}) {
        view->setHidden(isCheckIn);
    }
    for (const auto& view : std::initializer_list<std::shared_ptr<UIView>>{checkInView, plusImageView,
                                                                           checkInLabel}) {
        view->setHidden(!isCheckIn);
    }
    // Check-in empties the ring here; in value mode the caller sets the progress.
    if (!isCheckIn) return;
    circularProgressView->setProgress(0);
    circularProgressView->setProgress(0, circularProgressView->timeToFill);
}

bool ReadinessProgressView::isReadinessCurrent(std::optional<Foundation::Date> selectedDate,
                                               std::optional<ReadinessEntry> newest) {
    if (!newest) return false;
    const auto calendar = Foundation::Calendar::current();
    // A chosen day is compared by calendar day, from midnight, and the 05:00 limit applies only
    // without one. At 04:00 a reading from 23:00 the evening before is therefore still current
    // when no day is selected, but not when today is selected.
    if (selectedDate) return calendar.startOfDay(newest->date) == calendar.startOfDay(*selectedDate);
    return readinessDayStart(newest->date) == readinessDayStart(Foundation::Date::now());
}

void ReadinessProgressView::configure(const std::vector<ReadinessEntry>& readinesses,
                                      std::optional<Foundation::Date> selectedDate) {
    const std::optional<ReadinessEntry> newest =
        readinesses.empty() ? std::nullopt : std::optional(readinesses.front());
    // Rounded once and then used for the number, the level and the ring, so the three can't
    // disagree: 79.6 gives 80, the level excellent and a ring filled to 0.8. An empty list counts
    // as 0 but ends in check-in mode below.
    const auto score = newest ? roundedInt(newest->readiness) : 0;
    const auto level = readinessLevel(static_cast<double>(score));
    const bool current = isReadinessCurrent(selectedDate, newest);
    // Must come before the trend mark and the date are set, since it unhides both. When the
    // reading is not current, the value labels keep their earlier texts, which are hidden.
    setCheckInMode(!current);
    if (!current) return;
    if (readinesses.size() < 2) {
        progressMarkImageView->setHidden(true);
    } else {
        // The unrounded values are compared, so 70.4 after 70.2 shows a rise although both read
        // 70. Equal values hide the mark; a fall turns the same image by half a circle.
        const double r0 = readinesses[0].readiness;
        const double r1 = readinesses[1].readiness;
        progressMarkImageView->setHidden(r0 == r1);
        progressMarkImageView->setTransform(r0 > r1 ? CGAffineTransform::identity()
                                                    : CGAffineTransform::rotation(std::numbers::pi));
    }
    updateDateLabel(newest->date);
    const double progress = static_cast<double>(score) / 100;
    circularProgressView->setProgress(progress);
    circularProgressView->setProgress(progress, circularProgressView->timeToFill);
    styled(*readinessValueLabel, std::to_string(score), TextStyle::medium60);
    readinessLevelLabel->setTextColor(gaugeColor(readinessLevelColorName(level)));
    styled(*readinessLevelLabel, Foundation::uppercased(localized(readinessLevelTitleKey(level))),
           TextStyle::semibold17);
}

void ReadinessProgressView::updateDateLabel(std::optional<Foundation::Date> date) {
    const auto now = Foundation::Date::now();
    const auto when = date.value_or(now);
    // Floored, not rounded: 90 minutes are 1.5 hours and read as 1 hour, and anything under 60
    // minutes reads as just now.
    const auto hours = std::llabs(flooredInt(now.timeIntervalSince(when) / 3600));
    // Set on every call, so a label hidden for an old reading comes back for a fresh one. At 23
    // hours and 59 minutes the age still shows. As a hidden arranged view it takes no room in the
    // stack.
    dateLabel->setHidden(hours > 23);
    std::string text;
    if (hours == 0) {
        text = localized("readiness_just_now");
    } else if (hours == 1) {
        text = "1 " + localized("readiness_hour_ago");
    } else {
        text = std::to_string(hours) + " " + localized("readiness_hours_ago");
    }
    styled(*dateLabel, text, TextStyle::semibold15);
}
