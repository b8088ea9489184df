/*
 * Builds the page in two stages: setupViews() fills, styles and nests the views, and the two
 * layout calls then place them. The constraints form a chain: the pointer hangs from the bottom of
 * the view-all row and the card from the bottom of the pointer, so the one offset set by
 * layoutViewAllMarker() moves all three. The layout calls relate views to each other, so they need
 * the view tree that setupViews() makes. The dimmed cover, the card, the button and its label take
 * their looks from the first page's static style functions.
 */
#include "Vitalune/Screens/Main/ChildViews/HealthKitTutorial/HealthKitTutorialScreen2View.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Screens/Main/ChildViews/HealthKitTutorial/HealthKitTutorialScreen1View.hpp"

namespace {

// A colour missing from the assets turns black instead of failing.
UIColor pageTwoColor(const char* name) {
    return UIColor::named(name).value_or(UIColor::blackColor());
}

// A font that can't be made falls back to the system font at the same size, so the layout keeps
// its proportions.
UIFont pageTwoFont(const char* name, CGFloat size) {
    return UIFont::make(name, size).value_or(UIFont::systemFont(size));
}

} // namespace

HealthKitTutorialScreen2View::HealthKitTutorialScreen2View()
    : HealthKitTutorialScreen2View(CGRect{}) {}

HealthKitTutorialScreen2View::HealthKitTutorialScreen2View(const CGRect& frame)
    : AppSubView(frame), viewAllMeasurementsView(make<ViewAllMeasurementsRow>()) {}

// Rows are picked by the inverse of isChallengeCardHidden: true gives row 0. With a notch, the
// card shown and measurements present, the lookup is withNotch[1][1], 404; without a notch, the
// card hidden and no measurements, it is withoutNotch[0][0], 275.
CGFloat HealthKitTutorialScreen2View::viewAllTop(bool hasNotch, bool isChallengeCardHidden,
                                                 bool hasMeasurements) {
    // Rows: challenge card hidden / shown; columns: without / with measurements.
    static constexpr CGFloat withNotch[2][2] = {{302, 312}, {396, 404}};
    static constexpr CGFloat withoutNotch[2][2] = {{275, 286}, {370, 385}};
    const auto& table = hasNotch ? withNotch : withoutNotch;
    return table[isChallengeCardHidden ? 0 : 1][hasMeasurements ? 1 : 0];
}

void HealthKitTutorialScreen2View::setupViews() {
    HealthKitTutorialScreen1View::styleDimmedBackground(*bgView);
    viewAllMeasurementsView->setUserInteractionEnabled(false);
    pickerImageView->setImage(UIImage::named("HRVResult/Tutorial/img_picker"));
    HealthKitTutorialScreen1View::styleOrangeCard(*contentView);
    iconImageView->setImage(UIImage::named("Dashboard/HealthKit/Tutorial/ico_sync"));
    titleLabel->setFont(pageTwoFont("SFProDisplay-Semibold", 16));
    titleLabel->setTextColor(pageTwoColor("primary_medium_black"));
    titleLabel->setText(localized("health_kit_new_measurements"));
    // A long translation shrinks to fit one line, down to half size: 16 points may become 8.
    titleLabel->setAdjustsFontSizeToFitWidth(true);
    titleLabel->setMinimumScaleFactor(0.5);
    descriptionLabel->setNumberOfLines(0);
    descriptionLabel->setFont(pageTwoFont("SFProDisplay-Regular", 15));
    descriptionLabel->setTextColor(pageTwoColor("primary_medium_black"));
    descriptionLabel->setText(localized("health_kit_icon_appears_when"));
    HealthKitTutorialScreen1View::styleOrangeButton(*nextButton);
    HealthKitTutorialScreen1View::styleContinueLabel(*nextTitleLabel);

    // Later siblings are drawn over earlier ones, so the cover must come first and the pointer
    // last.
    for (const auto& part : std::vector<std::shared_ptr<UIView>>{bgView, viewAllMeasurementsView,
                                                                 contentView, pickerImageView})
        addSubview(part);
    for (const auto& part : std::vector<std::shared_ptr<UIView>>{iconImageView, titleLabel,
                                                                 descriptionLabel, nextButton})
        contentView->addSubview(part);
    nextButton->addSubview(nextTitleLabel);
}

void HealthKitTutorialScreen2View::makeConstraints() {
    bgView->remakeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    pickerImageView->remakeConstraints([this](ConstraintMaker& make) {
        make.size().equalTo(CGSize{43.83, 17});
        make.top().equalTo(viewAllMeasurementsView->bottomAnchor()).offset(15);
        make.right().equalToSuperview().offset(-53);
    });
    // The card has no height of its own: its bottom follows the button, so a longer description
    // makes it taller.
    contentView->remakeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(pickerImageView->bottomAnchor());
        make.left().equalToSuperview().offset(15);
        make.right().equalToSuperview().offset(-15);
        make.bottom().equalTo(nextButton->bottomAnchor()).offset(15);
    });
    iconImageView->remakeConstraints([this](ConstraintMaker& make) {
        make.centerY().equalTo(titleLabel);
        make.left().equalToSuperview().offset(15);
        make.size().equalTo(CGSize{25, 25});
    });
    titleLabel->remakeConstraints([this](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(15);
        make.left().equalTo(iconImageView->rightAnchor()).offset(8);
        make.right().equalToSuperview().offset(-15);
    });
    descriptionLabel->remakeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(titleLabel->bottomAnchor()).offset(8);
        make.left().equalToSuperview().offset(15);
        make.right().equalToSuperview().offset(-15);
    });
    nextButton->remakeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(descriptionLabel->bottomAnchor()).offset(25);
        make.right().equalToSuperview().offset(-15);
        make.height().equalTo(40);
        // The minimum has the higher priority and wins over the proportional width. A label 60
        // points wide asks for 102 and gets 116; one of 100 points gets 170.
        make.width().equalTo(nextTitleLabel).multipliedBy(1.7).priority(500);
        make.width().greaterThanOrEqualTo(116).priority(750);
    });
    // Only the centre is fixed. The label keeps its natural width, from which the button's width
    // is worked out.
    nextTitleLabel->remakeConstraints(
        [](ConstraintMaker& make) { make.center().equalToSuperview(); });
}

void HealthKitTutorialScreen2View::layoutViewAllMarker(bool hasMeasurements,
                                                       bool isChallengeCardHidden) {
    // The two flags go to viewAllTop() in the opposite order to this method's own parameters. Both
    // are bool, so the compiler would not notice a swap.
    const CGFloat top = viewAllTop(Device::hasNotch(), isChallengeCardHidden, hasMeasurements);
    viewAllMeasurementsView->remakeConstraints([top](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        make.right().equalToSuperview().offset(-15);
        make.top().equalToSuperview().offset(top);
    });
}
