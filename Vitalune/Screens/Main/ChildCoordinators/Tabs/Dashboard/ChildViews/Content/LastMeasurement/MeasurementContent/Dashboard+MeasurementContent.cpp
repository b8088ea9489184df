/*
 * Shows one measurement as a row of five columns: score, pulse, HRV, source icon and date, with an
 * optional line below about intervals left out. The pulse, HRV and score columns each hold a
 * hidden label with the widest expected text, which keeps their width steady as values change.
 * When the row is too narrow, compression priorities decide which column gives way first.
 * Configure refreshes all the parts and moves the row up when the extra line is shown; the
 * caller's interpreter supplies only the units.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/MeasurementContent/Dashboard+MeasurementContent.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Extensions/Date+DayTexts.hpp"
#include "Vitalune/Extensions/Double+Rounding.hpp"
#include "Vitalune/Extensions/UIKit/UILabel+TextStyle.hpp"
#include "Vitalune/Extensions/UIKit/UIView+PressScale.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"

namespace DashboardView {

using PanelText::localized;

namespace {

// Common look of the three column titles, which may shrink to 90 % of their size. The score column
// switches this shrinking off again afterwards.
void styleColumnTitle(UILabel& label, const char* key) {
    label.setText(localized(key));
    label.setTextColor(*UIColor::make("#9BAAB8"));
    if (const auto font = UIFont::make("SFProDisplay-Medium", 13)) label.setFont(*font);
    label.setAdjustsFontSizeToFitWidth(true);
    label.setMinimumScaleFactor(0.9);
}

} // namespace

MeasurementContentView::ValueColumn::ValueColumn() : AppSubView(CGRect::zero()) {}

// The hidden label carries the column's width: it is tied to the right edge, is at least as wide
// as the title, and gives its width to the visible value. The column is thus as wide as the title
// or the widest value, whichever is longer. This works because a hidden view still takes part in
// Auto Layout.
void MeasurementContentView::ValueColumn::setup() {
    AppSubView::setup();
    invisibleValueLabel->setHidden(true);
    // Copies the value label's font and shrink settings as they are at this moment. A font set on
    // the value label later would not reach the hidden one, and the reserved width would no longer
    // fit the text.
    invisibleValueLabel->setFont(valueLabel->font());
    invisibleValueLabel->setMinimumScaleFactor(valueLabel->minimumScaleFactor());
    invisibleValueLabel->setAdjustsFontSizeToFitWidth(valueLabel->adjustsFontSizeToFitWidth());
    addSubview(titleLabel);
    addSubview(valueLabel);
    addSubview(invisibleValueLabel);
    titleLabel->makeConstraints([](ConstraintMaker& make) { make.top().left().equalToSuperview(); });
    valueLabel->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(titleLabel->bottomAnchor()).offset(4);
        make.left().equalTo(titleLabel);
        make.width().equalTo(invisibleValueLabel);
        make.bottom().equalToSuperview();
    });
    invisibleValueLabel->makeConstraints([&](ConstraintMaker& make) {
        make.top().left().equalTo(valueLabel);
        make.width().greaterThanOrEqualTo(titleLabel);
        make.right().equalToSuperview();
    });
}

// Applies to all three labels, since any one of them left at a higher priority would still hold
// the column at its full width. The lower the number, the sooner the column is squeezed.
void MeasurementContentView::ValueColumn::yieldWidth(UILayoutPriority priority) {
    for (const auto& label : {titleLabel, valueLabel, invisibleValueLabel})
        label->setContentCompressionResistancePriority(priority, UILayoutConstraintAxis::horizontal);
}

// The number changes, the reserved width does not: for a mean of 62 with the unit "bpm" the column
// shows "62 bpm" but keeps room for "200 bpm". `widest` should therefore be at least as wide as
// any value expected.
void MeasurementContentView::ValueColumn::showValue(double value, const std::string& unit,
                                                    const char* widest) {
    valueLabel->setText(std::to_string(roundedInt(value)) + " " + unit);
    invisibleValueLabel->setText(std::string(widest) + " " + unit);
}

// This column never calls yieldWidth, so its labels keep UIKit's default resistance of 750 and it
// is squeezed after the pulse (500) and HRV (100) columns.
void MeasurementContentView::ScoreView::setupViews() {
    styleColumnTitle(*titleLabel, "summary_score_title");
    // Undoes the shrinking set by styleColumnTitle, so this call has to stay after it.
    titleLabel->setMinimumScaleFactor(0);
    titleLabel->setAdjustsFontSizeToFitWidth(false);
    if (const auto font = UIFont::make("SFProDisplay-Semibold", 15)) valueLabel->setFont(*font);
    valueLabel->setAdjustsFontSizeToFitWidth(true);
    valueLabel->setMinimumScaleFactor(0.5);
    valueLabel->makeConstraints([](ConstraintMaker& make) { make.height().equalTo(18); });
    // Set once, as setPercentValue never touches the hidden label; "100%" is the widest score
    // expected.
    invisibleValueLabel->setText("100%");
}

// Both limits belong to the lower band: 24 is red, 25 and 50 are orange, 51 is green. Since the
// value is a whole number, nothing falls between two bands.
void MeasurementContentView::ScoreView::setPercentValue(long long value) {
    valueLabel->setText(std::to_string(value) + "%");
    const char* band = value <= 24 ? "secondary_red" : value <= 50 ? "secondary_orange"
                                                                   : "secondary_green";
    valueLabel->setTextColor(PanelText::namedColor(band));
}

// Shared with the pulse column, so that both values keep the same look; a change here shows in
// both.
void MeasurementContentView::HrvView::styleValueLabel(UILabel& label) {
    if (const auto font = UIFont::make("SFProDisplay-Semibold", 15)) label.setFont(*font);
    label.setTextColor(*UIColor::make("#597086"));
    label.setAdjustsFontSizeToFitWidth(true);
    label.setMinimumScaleFactor(0.5);
}

void MeasurementContentView::PulseView::setupViews() {
    styleColumnTitle(*titleLabel, "bpm_title");
    HrvView::styleValueLabel(*valueLabel);
    // Gives way after the HRV column, before the score.
    yieldWidth(500);
}

// Takes only the unit from the interpreter; the number comes straight from the record. An empty
// interpreter is allowed and leaves the unit empty, while calling it without the check would
// throw.
void MeasurementContentView::PulseView::configure(const HealthVariability& healthVariability,
                                                  const Interpreter& interpreter) {
    const auto unit = interpreter
                          ? interpreter(HealthMonitor::InterpretationType::bpm, healthVariability).unit
                          : std::string();
    showValue(healthVariability.bpm.mean, unit, "200");
}

void MeasurementContentView::HrvView::setupViews() {
    styleColumnTitle(*titleLabel, "hrv_title");
    styleValueLabel(*valueLabel);
    // The longest title gives way first when the row is narrower than its columns.
    yieldWidth(100);
}

// Works as in the pulse column, but shows the elite HRV score and reserves room for three digits
// starting with 1.
void MeasurementContentView::HrvView::configure(const HealthVariability& healthVariability,
                                                const Interpreter& interpreter) {
    const auto unit = interpreter
                          ? interpreter(HealthMonitor::InterpretationType::hrv, healthVariability).unit
                          : std::string();
    showValue(healthVariability.statistical.hrvScore.elite, unit, "100");
}

MeasurementContentView::SourceView::SourceView() : AppSubView(CGRect::zero()) {}

// The green dot is a child of the icon, not of the column, so hiding the icon hides both. The
// column's own width of 30 stays in force either way.
void MeasurementContentView::SourceView::setup() {
    AppSubView::setup();
    PanelText::setTemplateImage(*imageView, "Dashboard/HealthKit/ico_healthkit_measurement",
                                "#DBE1E9");
    imageView->setContentMode(UIViewContentMode::scaleAspectFit);
    indicatorView->setBackgroundColor(PanelText::namedColor("secondary_green"));
    // Half of the dot's size of 10, which makes it a circle; change the two together.
    indicatorView->layer()->setCornerRadius(5);
    indicatorView->layer()->setBorderColor(UIColor::whiteColor().cgColor());
    indicatorView->layer()->setBorderWidth(0.88);
    addSubview(imageView);
    imageView->addSubview(indicatorView);
    makeConstraints([](ConstraintMaker& make) { make.width().equalTo(30); });
    imageView->makeConstraints([](ConstraintMaker& make) {
        make.size().equalTo(24);
        make.center().equalToSuperview();
    });
    indicatorView->makeConstraints([](ConstraintMaker& make) {
        make.size().equalTo(10);
        make.left().equalToSuperview();
        make.top().equalToSuperview().offset(5);
    });
}

MeasurementContentView::DateView::DateView() : AppSubView(CGRect::zero()) {}

// The fixed width of 65 keeps the date column the same for any date or time text. The two labels
// and the gap between them set its height.
void MeasurementContentView::DateView::setup() {
    AppSubView::setup();
    for (const auto& label : {dateLabel, timeLabel}) {
        label->setTextColor(*UIColor::make("#9BAAB8"));
        label->setTextAlignment(NSTextAlignment::right);
        addSubview(label);
    }
    makeConstraints([](ConstraintMaker& make) { make.width().equalTo(65); });
    dateLabel->makeConstraints([](ConstraintMaker& make) {
        make.top().left().right().equalToSuperview();
    });
    timeLabel->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(dateLabel->bottomAnchor()).offset(4);
        make.left().right().equalTo(dateLabel);
        make.bottom().equalToSuperview();
    });
}

// Formats the one date twice: as month and day, capitalised and without dots, and below it as a
// short time in capitals.
void MeasurementContentView::DateView::configure(Foundation::Date date) {
    PanelText::setStyledText(*dateLabel,
                             PanelText::removingDots(PanelText::capitalized(monthDayString(date))),
                             TextStyle::medium13);
    PanelText::setStyledText(*timeLabel, PanelText::uppercased(PanelText::shortTimeText(date)),
                             TextStyle::medium13);
}

MeasurementContentView::MeasurementContentView() : MeasurementContentView(CGRect::zero()) {}

MeasurementContentView::MeasurementContentView(const CGRect& frame)
    : AppSubView(frame), scoreView(make<ScoreView>()), pulseView(make<PulseView>()),
      hrvView(make<HrvView>()), sourceView(make<SourceView>()), dateView(make<DateView>()) {}

void MeasurementContentView::setupViews() {
    PanelText::styleCard(*this);
    stackView->setAxis(UILayoutConstraintAxis::horizontal);
    stackView->setDistribution(UIStackView::Distribution::equalSpacing);
    // At least this much between two columns, also when the row is too narrow for them all.
    stackView->setSpacing(minimumColumnGap);
}

// The order of the list is the order of the columns from left to right. The left-out line sits
// outside the stack, pinned to the card's bottom edge, and starts hidden; placeColumns(false)
// gives the row its first constraints to match.
void MeasurementContentView::setup() {
    AppSubView::setup();
    addSubview(stackView);
    for (const auto& column : std::initializer_list<std::shared_ptr<UIView>>{
             scoreView, pulseView, hrvView, sourceView, dateView}) {
        stackView->addArrangedSubview(column);
    }
    leftOutLabel->setHidden(true);
    leftOutLabel->setTextColor(*UIColor::make("#9BAAB8"));
    if (const auto font = UIFont::make("SFProDisplay-Medium", 13)) leftOutLabel->setFont(*font);
    leftOutLabel->setAdjustsFontSizeToFitWidth(true);
    leftOutLabel->setMinimumScaleFactor(0.8);
    addSubview(leftOutLabel);
    leftOutLabel->makeConstraints([](ConstraintMaker& make) {
        make.left().right().equalToSuperview().inset(16);
        make.bottom().equalToSuperview().inset(10);
    });
    placeColumns(false);
    // Needs a shared_ptr that already owns this view, so setup cannot be called from the
    // constructor.
    addPressScaleAnimation(std::static_pointer_cast<UIView>(shared_from_this()))
        .subscribe([](const std::monostate&) {})
        .disposed(disposeBag);
}

// Called again on every configure, so it remakes the constraints and does not add to them;
// otherwise the bottom insets for both states would apply at once and conflict. With the extra
// line, the row ends leftOutLineHeight higher.
void MeasurementContentView::placeColumns(bool aboveLeftOut) {
    stackView->remakeConstraints([&](ConstraintMaker& make) {
        make.top().equalToSuperview().inset(12);
        make.left().right().equalToSuperview().inset(16);
        if (aboveLeftOut) make.bottom().equalToSuperview().inset(12 + leftOutLineHeight);
        else make.bottom().equalToSuperview().inset(12);
    });
}

// False both when the record has no interval count and when nothing was left out. A true result
// guarantees that intervalCount is set, and configure relies on that when it reads the two counts.
bool MeasurementContentView::hasLeftOutLine(const HealthVariability& measurement) {
    return measurement.intervalCount && measurement.intervalCount->leftOut > 0;
}

// Rewrites every part, so a card can be given another record and nothing of the former one stays.
// The interpreter is used only during this call.
void MeasurementContentView::configure(const HealthVariability& healthVariability,
                                       const Interpreter& interpreter) {
    item = healthVariability;
    const bool leftOut = showsLeftOut && hasLeftOutLine(healthVariability);
    leftOutLabel->setHidden(!leftOut);
    // The counts are read only when leftOut is true, which keeps intervalCount from being
    // dereferenced while empty. Otherwise the text is cleared as well as hidden.
    leftOutLabel->setText(leftOut ? localized("measurement_intervals_left_out_short",
                                              {healthVariability.intervalCount->leftOut,
                                               healthVariability.intervalCount->collected})
                                  : "");
    placeColumns(leftOut);
    // Rounding comes before the band is chosen, so the colour always agrees with the number on
    // screen.
    scoreView->setPercentValue(roundedInt(healthVariability.bio.balance.health));
    pulseView->configure(healthVariability, interpreter);
    hrvView->configure(healthVariability, interpreter);
    // Hides the icon and not the column: a stack view drops a hidden column from its layout, and
    // the other columns would then shift from card to card depending on the source.
    sourceView->imageView->setHidden(healthVariability.source.monitor !=
                                     HMHealthVariability::Source::Monitor::healthKit);
    dateView->configure(healthVariability.date);
}

} // namespace DashboardView
