/*
 * Shows one heart-rate-variability statistic as a tile with its value, its norm, a graded state
 * and a progress bar. The free functions pick the statistic out of a record, choose the value at
 * which the bar is full, and turn the two into a whole percentage. configure() stores value and
 * full scale, fills the labels and requests a redraw; draw() then sets the bar's width, because
 * that needs the laid-out width of the stack. `didOnce` links the two, allowing one width update
 * per configure().
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Statistical/HRVResult+StatisticalItem.hpp"

#include "Foundation/Shared.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"

#include <algorithm>
#include <cmath>

namespace HRVResult {

using HealthMonitor::InterpretationType;

namespace {

// The result falls as the divisor rises: 60000 / 54 is about 1111.1 and 60000 / 49 about 1224.5.
// Age counts only when the gender is not female, and each limit belongs to the lower band, so 35
// gives 1224.5 and 36 gives 1200. The literal 60000.0 keeps the division from being cut to a whole
// number.
double avrrReference(const HealthVariability::Profile& profile) {
    if (profile.gender == Gender::female) return 60000.0 / 54;
    if (profile.age <= 35) return 60000.0 / 49;
    if (profile.age <= 55) return 60000.0 / 50;
    if (profile.age <= 65) return 60000.0 / 51;
    return 60000.0 / 50;
}

// The first band whose limit is not below the age wins, so the table must stay sorted by age. A
// man of 25 gets 86.5 and one of 26 gets 66.0; ages above 75 fall through to the last line.
double rmssdReference(const HealthVariability::Profile& profile) {
    struct Band {
        std::int64_t upToAge;
        double male;
        double female;
    };
    constexpr Band bands[] = {{25, 86.5, 68.7}, {35, 66.0, 55.7}, {45, 50.4, 45.6},
                              {55, 39.6, 41.7}, {65, 32.1, 32.5}, {75, 30.6, 24.8}};
    for (const auto& band : bands) {
        if (profile.age <= band.upToAge) {
            return profile.gender == Gender::male ? band.male : band.female;
        }
    }
    return profile.gender == Gender::male ? 33.1 : 25.5;
}

} // namespace

// The value at which the bar is full. For a man of 40, rmssd gives 50.4 rounded up to 51, and avrr
// gives 60000 / 50 + 200 = 1400. Types without a scale return 0, which statisticalBarPercentage()
// turns into an empty bar.
double statisticalFullScale(InterpretationType type, const HealthVariability::Profile& profile) {
    switch (type) {
    case InterpretationType::avrr:
        return avrrReference(profile) + 200;
    case InterpretationType::sdnn:
        return 100;
    case InterpretationType::rmssd:
        return std::ceil(rmssdReference(profile));
    case InterpretationType::pnn50:
        return 100;
    case InterpretationType::cv:
        return 10;
    case InterpretationType::respiratoryRate:
        return 40;
    default:
        return 0;
    }
}

// Handles the same types as statisticalFullScale(). A type added to one needs a case in the other,
// or its bar stays empty.
double statisticalValue(InterpretationType type, const HealthVariability& item) {
    const auto& s = item.statistical;
    switch (type) {
    case InterpretationType::avrr:
        return s.avrr;
    case InterpretationType::sdnn:
        return s.sdnn;
    case InterpretationType::rmssd:
        return s.rmssd;
    case InterpretationType::pnn50:
        return s.pnn50;
    case InterpretationType::cv:
        return s.cv;
    case InterpretationType::respiratoryRate:
        return s.respiratoryRate;
    default:
        return 0;
    }
}

std::string statisticalValueText(InterpretationType type, double value) {
    if (type == InterpretationType::avrr) {
        // Fractions are dropped, not rounded: 857.9 becomes "857". A cast of a value outside the
        // range of long long is undefined, hence the clamp, and since a clamp does not remove NaN,
        // non-finite values are sorted out first.
        return std::isfinite(value) ? std::to_string(static_cast<long long>(
                                          std::trunc(std::clamp(value, -1e15, 1e15))))
                                    : std::string("0");
    }
    return shortestDecimal(roundedToTenth(value));
}

// Gives whole percent from 0 to 100: 45 of 51 is 88.2 and becomes 88, while 60 of 51 is capped at
// 100. A zero full scale makes the share infinite or NaN, which counts as 0, as does a negative
// share.
double statisticalBarPercentage(double value, double fullScale) {
    const double share = value * 100 / fullScale;
    if (!std::isfinite(share) || share <= 0) return 0;
    return std::min(std::trunc(share), 100.0);
}

// The stack is built from the two bar views, and members are initialised in the order of their
// declaration, so both views must be declared before `stackView`.
StatisticalItemView::StatisticalItemView(InterpretationType type)
    : stackView(Foundation::makeShared<UIStackView>(
          std::vector<std::shared_ptr<UIView>>{progressImageView, progressEmptyImageView})),
      type(type) {
    titleLabel->setTextColor(namedColor("primary_gray"));
    titleLabel->setFont(font("SFProDisplay-Semibold", 14));
    arrowImageView->setImage(UIImage::named("HRVResult/Tile/ico_arrow_new"));
    stateLabel->setFont(font("SFProDisplay-Semibold", 16));
    stateLabel->setTextAlignment(NSTextAlignment::right);
    stateLabel->setAdjustsFontSizeToFitWidth(true);
    stateLabel->setMinimumScaleFactor(0.5);
    normaLabel->setTextColor(hexColor("#7C848A"));
    normaLabel->setFont(font("SFProDisplay-Regular", 16));
    valueLabel->setTextColor(namedColor("primary_medium_black"));
    valueLabel->setFont(font("SFProDisplay-Semibold", 16));
    progressEmptyImageView->setBackgroundColor(hexColor("#CDD1D7", 0.25));
    stackView->setAxis(UILayoutConstraintAxis::horizontal);
    // With this distribution the coloured part keeps its explicit width and the grey part takes
    // what is left after the gap of 3.
    stackView->setDistribution(UIStackView::Distribution::fill);
    stackView->setSpacing(3);
    titleLabel->setText(uppercased(HealthMonitor::title(type)));
}

void StatisticalItemView::setupViews() {
    setBackgroundColor(UIColor::whiteColor());
    layer()->setCornerRadius(10);
    setClipsToBounds(true);
    addSubview(titleLabel);
    addSubview(arrowImageView);
    addSubview(stateLabel);
    addSubview(stackView);
    addSubview(normaLabel);
    addSubview(valueLabel);
}

void StatisticalItemView::setup() {
    AppSubView::setup();
    makeConstraints([](ConstraintMaker& make) { make.height().equalTo(108); });
    titleLabel->makeConstraints([](ConstraintMaker& make) {
        make.top().left().equalToSuperview().offset(15);
    });
    arrowImageView->makeConstraints([](ConstraintMaker& make) {
        make.width().equalTo(16);
        make.height().equalTo(24);
        make.right().equalToSuperview().offset(-15);
        make.top().equalToSuperview().offset(11);
    });
    // Held between the title and the arrow, so a long state text shrinks, down to 8 pt, instead of
    // covering the title.
    stateLabel->makeConstraints([&](ConstraintMaker& make) {
        make.centerY().equalTo(arrowImageView);
        make.right().equalTo(arrowImageView->leftAnchor()).offset(-1);
        make.left().equalTo(titleLabel->rightAnchor()).offset(5);
    });
    normaLabel->makeConstraints([](ConstraintMaker& make) {
        make.bottom().equalToSuperview().offset(-15);
        make.left().equalToSuperview().offset(15);
    });
    valueLabel->makeConstraints([](ConstraintMaker& make) {
        make.bottom().right().equalToSuperview().offset(-15);
    });
    stackView->makeConstraints([&](ConstraintMaker& make) {
        make.height().equalTo(8);
        make.left().equalToSuperview().offset(15);
        make.right().equalToSuperview().offset(-15);
        make.bottom().equalTo(normaLabel->topAnchor()).offset(-15);
    });
    // Starts the bar empty and creates the width constraint that draw() later updates.
    progressImageView->makeConstraints([](ConstraintMaker& make) { make.width().equalTo(0); });
    const std::shared_ptr<UIView> self = std::static_pointer_cast<UIView>(shared_from_this());
    bindPressEffect(self, self, disposeBag);
}

void StatisticalItemView::configure(const HealthVariability& item, const Interpreter& interpreter,
                                    const HealthVariability::Profile& profile) {
    // Lets the next draw() set the bar again; without the reset a tile that is configured a second
    // time would keep its old bar width.
    didOnce = false;
    value = statisticalValue(type, item);
    maxValue = statisticalFullScale(type, profile);
    const auto record = interpreter(type, item);
    valueLabel->setText(statisticalValueText(type, value) + record.unit);
    normaLabel->setText(record.standard);
    // An RMSSD this low is the camera's beat timing as much as the heart's own: it is not graded.
    const bool atCameraLimit =
        type == InterpretationType::rmssd &&
        HMHealthVariability::rmssdAtCameraLimit(item.bpm, item.statistical.rmssd,
                                                item.source.monitor);
    // At the camera limit the state text and the bar both turn the grey of the norm label. The
    // value and the length of the bar are still shown as measured.
    const UIColor rangeColor = atCameraLimit ? hexColor("#7C848A") : record.range.second;
    stateLabel->setText(atCameraLimit ? localized("rmssd_camera_limit")
                                      : record.range.first);
    stateLabel->setTextColor(rangeColor);
    progressImageView->setBackgroundColor(rangeColor);
    setNeedsDisplay();
}

// Waits for drawing because the stack has no final width while configure() runs. A stack 300 wide
// at 88 percent gives a bar of 264. The flag is set before the layout request, so a redraw that
// follows from it does not set the width again.
void StatisticalItemView::draw(const CGRect& rect) {
    AppSubView::draw(rect);
    if (didOnce) return;
    didOnce = true;
    const CGFloat width = stackView->bounds().size.width * statisticalBarPercentage(value, maxValue) / 100;
    progressImageView->updateConstraints([&](ConstraintMaker& make) { make.width().equalTo(width); });
    setNeedsLayout();
}

} // namespace HRVResult
