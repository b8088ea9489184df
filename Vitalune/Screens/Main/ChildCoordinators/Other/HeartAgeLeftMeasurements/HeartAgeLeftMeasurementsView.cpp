/*
 * Builds the sheet in two steps: setup makes the fixed texts, the view tree and the constraints,
 * and configure later adds what depends on the measurements, the boxes and the remaining line.
 * Sizes are design values scaled to the screen, by w for its width and by h for its height. The
 * heart animation and the frame around the content come from HeartAgeCalculatingTimerView, so a
 * change there shows here too.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartAgeLeftMeasurements/HeartAgeLeftMeasurementsView.hpp"

#include "Foundation/Shared.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIScreen.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Extensions/UIKit/TextStyle.hpp"
#include "Vitalune/Extensions/UIKit/UILabel+TextStyle.hpp"
#include "Vitalune/Reusable/TitleDescriptionView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartAgeCalculatingTimer/HeartAgeCalculatingTimerView.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"

#include <algorithm>

namespace {

// A colour name that is not found falls back to gray. With lines at 0 the label wraps without a
// limit, as the description needs. The paragraph style goes on last, after the text and alignment
// it applies to.
void styleLabel(UILabel& label, const std::string& text, const char* color, int lines,
                TextStyle style) {
    label.setText(text);
    label.setTextColor(UIColor::named(color).value_or(UIColor::grayColor()));
    label.setTextAlignment(NSTextAlignment::center);
    label.setNumberOfLines(lines);
    setParagraphStyle(label, style);
}

} // namespace

HeartAgeLeftMeasurementsView::HeartAgeLeftMeasurementsView()
    : HeartAgeLeftMeasurementsView(CGRect{}) {}

HeartAgeLeftMeasurementsView::HeartAgeLeftMeasurementsView(const CGRect& frame)
    : AppView(frame), continueButton(Foundation::makeShared<BounceBottomButton>(true)) {}

// The remaining line gets only its look here, since its words depend on the count that configure
// receives.
void HeartAgeLeftMeasurementsView::setup() {
    AppView::setup();
    setBackgroundColor(UIColor::whiteColor());
    // The view's own disposeBag is handed over, so what the helper subscribes ends with this view.
    HeartAgeCalculatingTimerView::setupHeart(*backgroundImageView, heartAnimationImageView,
                                             disposeBag);
    styleLabel(*titleLabel, localized("heart_score_what_is_your_score"), "primary_medium_black", 2,
               TextStyle::bold28);
    styleLabel(*descriptionLabel, localized("heart_score_need_several_measurements"),
               "primary_gray", 0, TextStyle::regular17);
    const CGFloat w = UIScreen::mainScreen()->bounds().size.width / designScreenWidth;
    measurementsStackView->setAxis(UILayoutConstraintAxis::horizontal);
    // Equal widths let any count fit the fixed row. With three boxes in 256 * w and two gaps of 8
    // * w, each box is 80 * w wide; with five it is 44.8 * w.
    measurementsStackView->setDistribution(UIStackView::Distribution::fillEqually);
    measurementsStackView->setSpacing(8 * w);
    measurementTitleLabel->setTextColor(
        UIColor::named("primary_gray").value_or(UIColor::grayColor()));
    measurementTitleLabel->setTextAlignment(NSTextAlignment::center);
    measurementTitleLabel->setNumberOfLines(3);
    continueButton->setActive(true);
    // The texts keep their own heights; a taller sheet gives the room to the heart.
    for (const auto& label : {titleLabel, descriptionLabel, measurementTitleLabel})
        label->setContentHuggingPriority(251, UILayoutConstraintAxis::vertical);

    // The background goes in first so that it lies under the content. All views must be in the
    // tree before layoutParts, because constraints between views without a common ancestor raise
    // an exception.
    addSubview(backgroundImageView);
    addSubview(contentView);
    for (const auto& part : std::vector<std::shared_ptr<UIView>>{
             heartAnimationImageView, titleLabel, descriptionLabel, measurementsStackView,
             measurementTitleLabel, continueButton})
        contentView->addSubview(part);
    layoutParts();
}

// Forms one vertical chain inside contentView, from the heart at the top to the button at the
// bottom. The gaps add up to 171 * h and the fixed heights of the row and the button to 90 * w.
void HeartAgeLeftMeasurementsView::layoutParts() {
    const auto screen = UIScreen::mainScreen()->bounds().size;
    const CGFloat w = screen.width / designScreenWidth;
    const CGFloat h = screen.height / designScreenHeight;
    HeartAgeCalculatingTimerView::layoutBackgroundAndContent(*this, *backgroundImageView,
                                                             *contentView);
    // No size is set for the heart: its height is whatever the chain leaves over.
    heartAnimationImageView->makeConstraints([h](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(48 * h);
        make.centerX().equalToSuperview();
    });
    titleLabel->makeConstraints([this, h](ConstraintMaker& make) {
        make.top().equalTo(heartAnimationImageView->bottomAnchor()).offset(12 * h);
        make.left().right().equalToSuperview();
    });
    descriptionLabel->makeConstraints([this, h](ConstraintMaker& make) {
        make.top().equalTo(titleLabel->bottomAnchor()).offset(8 * h);
        make.left().right().equalToSuperview();
    });
    measurementsStackView->makeConstraints([this, w, h](ConstraintMaker& make) {
        make.width().equalTo(256 * w);
        // The height scales by w, like the width, so the boxes keep their proportions on tall and
        // short screens.
        make.height().equalTo(34 * w);
        make.top().equalTo(descriptionLabel->bottomAnchor()).offset(24 * h);
        make.centerX().equalToSuperview();
    });
    measurementTitleLabel->makeConstraints([this, h](ConstraintMaker& make) {
        make.top().equalTo(measurementsStackView->bottomAnchor()).offset(24 * h);
        make.left().right().equalToSuperview();
    });
    continueButton->makeConstraints([this, w, h](ConstraintMaker& make) {
        make.height().equalTo(56 * w);
        // Tied both to the line above and to the bottom edge, the button closes the chain.
        make.top().equalTo(measurementTitleLabel->bottomAnchor()).offset(55 * h);
        make.left().right().bottom().equalToSuperview();
    });
}

// Boxes are appended and earlier ones stay, so a second call would lengthen the row. For 3
// required and 1 taken, box 1 is highlighted, 2 and 3 are plain, and the line asks for 2 more.
void HeartAgeLeftMeasurementsView::configure(
    std::int64_t measurementCount, const std::vector<HealthVariability>& healthVariabilities) {
    // Signed on purpose: 3 required minus 5 taken must give -2, which is then raised to 0, where
    // unsigned arithmetic would wrap to a huge number.
    const auto taken = static_cast<std::int64_t>(healthVariabilities.size());
    // A count below 1 (a remote setting) builds no boxes.
    for (std::int64_t number = 1; number <= measurementCount; ++number)
        measurementsStackView->addArrangedSubview(
            makeMeasurementItemView(static_cast<int>(number), taken >= number));
    // More taken than required (callers do not open the screen then) reads as none left.
    const auto remaining = std::max<std::int64_t>(measurementCount - taken, 0);
    // Both 0 and 1 take the singular text; the plural starts at 2.
    const char* key =
        remaining < 2 ? "heart_score_take_more_measurement" : "heart_score_take_more_measurements";
    measurementTitleLabel->setText(
        DashboardView::PanelText::replacingNumber(localized(key), remaining));
    setParagraphStyle(*measurementTitleLabel, TextStyle::semibold17);
}

std::shared_ptr<TitleDescriptionView>
HeartAgeLeftMeasurementsView::makeMeasurementItemView(int number, bool isTaken) {
    return TitleDescriptionView::makeMeasurementBadge(number, isTaken);
}
