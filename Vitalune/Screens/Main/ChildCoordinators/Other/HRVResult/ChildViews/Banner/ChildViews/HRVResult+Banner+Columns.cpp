/*
 * One base column lays out icon, title, value and an optional unit; the three concrete columns
 * only pass it their texts, sizes and suffix. The presence of the unit label decides the layout,
 * so it is settled in the constructor, before any constraints are made. While the value counts,
 * the label asks the column for the text of each step through a block that is installed once the
 * object has a shared owner. The score column adds its two dividing lines around the base steps.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Banner/ChildViews/HRVResult+Banner+Columns.hpp"

#include "Foundation/Shared.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/HRVResult+BlockSupport.hpp"

#include <cmath>

namespace HRVResult::BannerColumns {

namespace {
std::shared_ptr<UILabel> unitLabelFor(const char* unitKey) {
    // No key means no label at all, and setupViews and setup test the pointer before they use it.
    if (!unitKey) return nullptr;
    auto label = Foundation::makeShared<UILabel>();
    label->setTextColor(namedColor("secondary_white"));
    label->setFont(font("SFProDisplay-Regular", 16));
    label->setTextAlignment(NSTextAlignment::center);
    label->setText(localized(unitKey));
    return label;
}
} // namespace

ColumnView::ColumnView(const char* icon, const char* titleKey, CGFloat valueSize,
                       const char* unitKey, std::string suffix)
    : unitLabel(unitLabelFor(unitKey)), suffix_(std::move(suffix)) {
    iconImageView->setImage(UIImage::named(icon));
    titleLabel->setTextColor(namedColor("secondary_white"));
    titleLabel->setFont(font("SFProDisplay-Medium", 14));
    titleLabel->setTextAlignment(NSTextAlignment::center);
    titleLabel->setMinimumScaleFactor(0.5);
    titleLabel->setAdjustsFontSizeToFitWidth(true);
    // Upper-casing comes after the lookup, because the key itself must reach localized unchanged.
    titleLabel->setText(uppercased(localized(titleKey)));
    valueLabel->setTextColor(namedColor("secondary_white"));
    valueLabel->setFont(font("SFProDisplay-Regular", valueSize));
    valueLabel->setTextAlignment(NSTextAlignment::center);
    valueLabel->setMinimumScaleFactor(0.5);
    valueLabel->setAdjustsFontSizeToFitWidth(true);
}

std::string ColumnView::stepText(double value) const {
    // NaN and the infinities count as 0, since converting them to an integer is undefined.
    // Truncating keeps a rising count from showing a number before it is reached: 43.7 with the
    // suffix "%" gives "43%".
    const double whole = std::isfinite(value) ? std::trunc(value) : 0;
    return std::to_string(static_cast<long long>(whole)) + suffix_;
}

void ColumnView::didConstruct() {
    AppSubView::didConstruct();
    // This can't be done in the constructor, where shared_from_this has no owner to share yet. The
    // label belongs to the column and holds the block, so the capture is weak to avoid a cycle;
    // once the column is gone the block returns an empty text.
    std::weak_ptr<ColumnView> weak = std::static_pointer_cast<ColumnView>(shared_from_this());
    valueLabel->formatBlock = [weak](double value) {
        const auto self = weak.lock();
        return self ? self->stepText(value) : std::string();
    };
}

void ColumnView::setupViews() {
    addSubview(iconImageView);
    addSubview(titleLabel);
    addSubview(valueLabel);
    if (unitLabel) addSubview(unitLabel);
}

void ColumnView::setup() {
    AppSubView::setup();
    // Icon and title hang from the top, with the title starting at 10 + 25 + 15 = 50 points, while
    // value and unit stand on the bottom. The space between them takes up any change in the
    // column's height.
    iconImageView->makeConstraints([](ConstraintMaker& make) {
        make.size().equalTo(25);
        make.centerX().equalToSuperview();
        make.top().equalToSuperview().offset(10);
    });
    titleLabel->makeConstraints([&](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.top().equalTo(iconImageView->bottomAnchor()).offset(15);
        make.left().equalToSuperview().offset(2);
        make.right().equalToSuperview().offset(-2);
    });
    valueLabel->makeConstraints([&](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.left().equalToSuperview().offset(5);
        make.right().equalToSuperview().offset(-5);
        // With a unit the value rests on top of it, and the unit ends 10 points above the column's
        // bottom. Without one the value goes right down to the bottom edge.
        if (unitLabel) {
            make.bottom().equalTo(unitLabel->topAnchor());
        } else {
            make.bottom().equalToSuperview();
        }
    });
    if (!unitLabel) return;
    unitLabel->makeConstraints([](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.bottom().equalToSuperview().offset(-10);
        make.left().equalToSuperview().offset(5);
        make.right().equalToSuperview().offset(-5);
    });
}

PulseView::PulseView() : ColumnView("HRVResult/Banner/ico_pulse", "bpm_title", 32, "bpm_unit", "") {}

HrvView::HrvView() : ColumnView("HRVResult/Banner/ico_hrv", "hrv_title", 32, "hrv_unit", "") {}

// The null unit key leaves out the unit label, and the percent sign is part of the value's text
// through the suffix instead.
ScoreView::ScoreView()
    : ColumnView("HRVResult/Banner/ico_score", "summary_score_title", 60, nullptr, "%") {
    for (const auto& line : {leftLineImageView, rightLineImageView}) {
        line->setBackgroundColor(namedColor("secondary_white", 0.2));
    }
}

void ScoreView::setupViews() {
    // The lines go in before the base adds its views, so they lie beneath the icon and the labels.
    addSubview(leftLineImageView);
    addSubview(rightLineImageView);
    ColumnView::setupViews();
}

void ScoreView::setup() {
    ColumnView::setup();
    leftLineImageView->makeConstraints([](ConstraintMaker& make) {
        make.width().equalTo(1);
        // The height is a share of the column's own: in a column 150 points high each line is 52.5
        // points long, centred vertically at the edge.
        make.height().equalToSuperview().multipliedBy(0.35);
        make.centerY().left().equalToSuperview();
    });
    rightLineImageView->makeConstraints([](ConstraintMaker& make) {
        make.width().equalTo(1);
        make.height().equalToSuperview().multipliedBy(0.35);
        make.centerY().right().equalToSuperview();
    });
}

} // namespace HRVResult::BannerColumns
