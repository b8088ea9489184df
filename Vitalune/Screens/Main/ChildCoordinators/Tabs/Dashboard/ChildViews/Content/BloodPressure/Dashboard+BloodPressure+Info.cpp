/*
 * Builds the older blood-pressure card: a header row, a thin rule and, below it, one row with the
 * pressures, their status and the date. Sizes run from the inside out: labels give the columns
 * their height, the columns give it to the item row, and the row gives it to the card. Fixed
 * captions are set on construction, and the configure methods and showDate later replace just the
 * changing texts. The status text and its colour come from a single category worked out from both
 * pressures.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/BloodPressure/Dashboard+BloodPressure+Info.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Models/Storage/BloodPressureMeasurement+Category.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/Shared/AxisValueFormatters.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"

#include <string>

namespace DashboardView {

using PanelText::localized;

namespace {

// 20 degrees: the systolic rule leans like the slash between two pressures.
constexpr CGFloat olderRowLeaningAngle = 0.3490658503988659;

// Sets colour and shrinking only; the callers add text and font through setStyledText. The scale
// is the smallest share of the font size a long text may shrink to before it is truncated.
void styleOlderRowLabel(UILabel& label, const char* colorName, CGFloat minimumScale) {
    label.setTextColor(PanelText::namedColor(colorName));
    label.setAdjustsFontSizeToFitWidth(true);
    label.setMinimumScaleFactor(minimumScale);
}

} // namespace

BloodPressureView::InfoView::InfoView() : InfoView(CGRect::zero()) {}

BloodPressureView::InfoView::InfoView(const CGRect& frame)
    : AppSubView(frame), itemView(make<ItemView>()) {}

void BloodPressureView::InfoView::setupViews() {
    iconImageView->setContentMode(UIViewContentMode::scaleAspectFill);
    iconImageView->setImage(UIImage::named("Dashboard/BloodPressure/ico_blood_pressure"));
    iconImageView->setTintColor(PanelText::namedColor("primary_gray"));
    titleLabel->setTextAlignment(NSTextAlignment::left);
    styleOlderRowLabel(*titleLabel, "primary_gray", 0.5);
    PanelText::setStyledText(*titleLabel, PanelText::uppercased(localized("statistics_blood_pressure")),
                             TextStyle::semibold14);
    // Template rendering makes the arrow take the tint set below instead of its own colours. If
    // the image is not found, the arrow view stays empty but keeps its 24-pt place in the row.
    if (const auto image = UIImage::named("Dashboard/ico_view_all_arrow")) {
        arrowImageView->setImage(image->withRenderingMode(UIImage::RenderingMode::alwaysTemplate));
    }
    arrowImageView->setTintColor(PanelText::namedColor("primary_gray"));
    separateImageView->setBackgroundColor(PanelText::namedColor("secondary_light_gray"));
    // The views have different types, so the list holds them as their common base. They must be
    // added before setup's constraints, which tie them to each other as well as to the card.
    for (const auto& view : std::vector<std::shared_ptr<UIView>>{
             iconImageView, titleLabel, arrowImageView, separateImageView, itemView}) {
        addSubview(view);
    }
}

// From the top, 16 + 24 + 16 + 1 + 16 puts the item row 73 pt down, and 16 pt follow below it, so
// the card is 89 pt taller than that row.
void BloodPressureView::InfoView::setup() {
    AppSubView::setup();
    iconImageView->makeConstraints([](ConstraintMaker& make) {
        make.size().equalTo(24);
        make.top().left().equalToSuperview().inset(16);
    });
    // The title fills what the icon and arrow leave: it starts at 16 + 24 + 8 = 48 pt and ends 40
    // pt before the right edge. In a card 343 pt wide that is 255 pt; longer text shrinks to half
    // size at most.
    titleLabel->makeConstraints([&](ConstraintMaker& make) {
        make.centerY().equalTo(iconImageView);
        make.left().equalTo(iconImageView->rightAnchor()).offset(8);
        make.right().equalTo(arrowImageView->leftAnchor());
    });
    arrowImageView->makeConstraints([&](ConstraintMaker& make) {
        make.size().equalTo(24);
        make.centerY().equalTo(iconImageView);
        make.right().equalToSuperview().offset(-16);
    });
    separateImageView->makeConstraints([&](ConstraintMaker& make) {
        make.height().equalTo(1);
        make.top().equalTo(iconImageView->bottomAnchor()).offset(16);
        make.left().right().equalToSuperview().inset(16);
    });
    itemView->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(separateImageView->bottomAnchor()).offset(16);
        make.left().right().bottom().equalToSuperview().inset(16);
    });
}

// The caption is looked up once, here, and the value has no text until configure runs. isLeaning
// picks both the rotation here and the matching set of constraints in setup, so it has to be known
// at construction.
PressureValueColumn::PressureValueColumn(const char* titleKey, bool isLeaning)
    : AppSubView(CGRect::zero()), isLeaning_(isLeaning) {
    styleOlderRowLabel(*titleLabel, "primary_medium_gray", 0.5);
    PanelText::setStyledText(*titleLabel, localized(titleKey), TextStyle::medium13);
    styleOlderRowLabel(*valueLabel, "primary_medium_black", 0.5);
    separatorView->setBackgroundColor(PanelText::namedColor("secondary_light_gray"));
    // The transform turns the rule about its centre without touching its constraints, so setup
    // still places an upright 1-pt line. A positive angle turns clockwise on screen, which moves
    // the top to the right, as in a slash.
    if (isLeaning_) separatorView->setTransform(CGAffineTransform::rotation(olderRowLeaningAngle));
}

void PressureValueColumn::setupViews() {
    addSubview(titleLabel);
    addSubview(valueLabel);
    addSubview(separatorView);
}

void PressureValueColumn::setup() {
    AppSubView::setup();
    // The texts end at the rule, whose centre is 10 pt inside the right edge, so its left side is
    // at 10.5 pt. The caption therefore ends 22.5 pt and the value 13.5 pt before the edge: in a
    // column 70 pt wide, at 47.5 and 56.5.
    if (isLeaning_) {
        titleLabel->makeConstraints([&](ConstraintMaker& make) {
            make.top().left().equalToSuperview();
            make.right().equalTo(separatorView->leftAnchor()).offset(-12);
        });
        valueLabel->makeConstraints([&](ConstraintMaker& make) {
            make.top().equalTo(titleLabel->bottomAnchor()).offset(4);
            make.left().equalTo(titleLabel->leftAnchor());
            make.right().equalTo(separatorView->leftAnchor()).offset(-3);
            make.bottom().equalToSuperview();
        });
        separatorView->makeConstraints([&](ConstraintMaker& make) {
            make.width().equalTo(1);
            make.centerX().equalTo(rightAnchor()).offset(-10);
            make.top().equalTo(titleLabel->topAnchor());
            make.bottom().equalTo(valueLabel->bottomAnchor());
        });
        return;
    }
    // The upright rule lies on the column's right edge. The 11-pt inset, less the rule's 1 pt,
    // leaves 10 pt between the texts and the rule.
    titleLabel->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview();
        make.left().right().equalToSuperview().inset(11);
    });
    valueLabel->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(titleLabel->bottomAnchor()).offset(4);
        make.left().right().equalTo(titleLabel);
        make.bottom().equalToSuperview();
    });
    separatorView->makeConstraints([&](ConstraintMaker& make) {
        make.width().equalTo(1);
        make.right().equalToSuperview();
        make.top().equalTo(titleLabel->topAnchor());
        make.bottom().equalTo(valueLabel->bottomAnchor());
    });
}

// The number is written as plain digits without a unit, so 120 shows as "120" and 0 as "0".
// Caption and rule stay untouched.
void PressureValueColumn::configure(std::int64_t value) {
    PanelText::setStyledText(*valueLabel, std::to_string(value), TextStyle::semibold15);
}

// The value label gets no colour here, because it depends on the category and is set in configure.
BloodPressureView::InfoView::StatusView::StatusView() : AppSubView(CGRect::zero()) {
    styleOlderRowLabel(*titleLabel, "primary_medium_gray", 0.5);
    PanelText::setStyledText(*titleLabel, localized("dashboard_status"), TextStyle::medium13);
    valueLabel->setAdjustsFontSizeToFitWidth(true);
    valueLabel->setMinimumScaleFactor(0.8);
    PanelText::setStyledText(*valueLabel, "", TextStyle::semibold15);
    separateImageView->setBackgroundColor(PanelText::namedColor("secondary_light_gray"));
}

void BloodPressureView::InfoView::StatusView::setupViews() {
    addSubview(titleLabel);
    addSubview(valueLabel);
    addSubview(separateImageView);
}

// The rule has no height of its own: it runs from the caption's top to the value's bottom and
// follows them if the font sizes change.
void BloodPressureView::InfoView::StatusView::setup() {
    AppSubView::setup();
    titleLabel->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview();
        make.left().right().equalToSuperview().inset(12);
    });
    valueLabel->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(titleLabel->bottomAnchor()).offset(4);
        make.left().right().equalTo(titleLabel);
        make.bottom().equalToSuperview();
    });
    separateImageView->makeConstraints([&](ConstraintMaker& make) {
        make.width().equalTo(1);
        make.top().equalTo(titleLabel->topAnchor());
        make.right().equalToSuperview();
        make.bottom().equalTo(valueLabel->bottomAnchor());
    });
}

// Both pressures are needed for one category, and both are plain integers, so swapping the
// arguments would compile and give a wrong status.
void BloodPressureView::InfoView::StatusView::configure(std::int64_t systolic,
                                                        std::int64_t diastolic) {
    const auto category = bloodPressureCategory(systolic, diastolic);
    // The name is copied into a std::string to get a null-terminated text. That temporary lives
    // until the end of the statement, so the pointer is valid for the whole call.
    valueLabel->setTextColor(PanelText::namedColor(std::string(colorName(category)).c_str()));
    PanelText::setStyledText(*valueLabel, localized(std::string(textKey(category))),
                             TextStyle::semibold15);
}

BloodPressureView::InfoView::ItemView::ItemView()
    : AppSubView(CGRect::zero()), systolicView(make<SystolicView>()),
      diastolicView(make<DiastolicView>()), statusView(make<StatusView>()) {
    dateLabel->setTextAlignment(NSTextAlignment::right);
    // showDate writes two lines; the third leaves room for one of them to wrap in the narrow space
    // that remains for the date.
    dateLabel->setNumberOfLines(3);
    styleOlderRowLabel(*dateLabel, "primary_medium_gray", 0.5);
    PanelText::setStyledText(*dateLabel, "", TextStyle::medium13);
}

void BloodPressureView::InfoView::ItemView::setupViews() {
    addSubview(systolicView);
    addSubview(diastolicView);
    addSubview(statusView);
    addSubview(dateLabel);
}

// The columns take fixed shares of the width, so they stay in place whatever the values are. The
// shares add up to 0.79: in a row 300 pt wide the columns are 63, 63 and 111 pt, and the date gets
// 300 - 237 - 12 = 51 pt.
void BloodPressureView::InfoView::ItemView::setup() {
    AppSubView::setup();
    systolicView->makeConstraints([&](ConstraintMaker& make) {
        make.width().equalTo(widthAnchor()).multipliedBy(0.21);
        make.left().top().bottom().equalToSuperview();
    });
    diastolicView->makeConstraints([&](ConstraintMaker& make) {
        make.width().equalTo(widthAnchor()).multipliedBy(0.21);
        make.left().equalTo(systolicView->rightAnchor());
        make.top().bottom().equalToSuperview();
    });
    statusView->makeConstraints([&](ConstraintMaker& make) {
        make.width().equalTo(widthAnchor()).multipliedBy(0.37);
        make.left().equalTo(diastolicView->rightAnchor());
        make.top().bottom().equalToSuperview();
    });
    // The date is only centred on the status column, with no top or bottom constraint, so it does
    // not set the row's height; the three columns do.
    dateLabel->makeConstraints([&](ConstraintMaker& make) {
        make.centerY().equalTo(statusView);
        make.left().equalTo(statusView->rightAnchor()).offset(12);
        make.right().equalToSuperview();
    });
}

// Day and time come from the same moment, the day above the time, with the day padded to two
// digits, as in "Mar 05". This fills the date alone; the pressure and status columns have their
// own configure methods.
void BloodPressureView::InfoView::ItemView::showDate(const BloodPressureMeasurement& of) {
    PanelText::setStyledText(*dateLabel,
                             ChartLabelText::formatted(of.date, "MMM dd") + "\n" +
                                 ChartLabelText::shortTime(of.date),
                             TextStyle::medium13);
}

} // namespace DashboardView
