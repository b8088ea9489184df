/*
 * Lays out the reading block and turns an optional measurement into its texts, colours and lit
 * scale step. setupViews styles and nests the views and builds the scale; the constraints in setup
 * need that nesting to be in place. configure derives a category from the two values and takes the
 * category's colour both for the status word and as the key that finds the scale step. The value
 * pairs hold no logic of their own: the block writes their texts and styles.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/NewBloodPressure/Dashboard+NewBloodPressure+Info.hpp"

#include "Foundation/Shared.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "Vitalune/Extensions/UIKit/NSMutableAttributedString+TextStyle.hpp"
#include "Vitalune/Models/Storage/BloodPressureMeasurement+Category.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/Shared/AxisValueFormatters.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"

#include <string>

namespace DashboardView {

using PanelText::localized;

namespace {

// 20 degrees: the rule between the two values leans like a slash.
constexpr CGFloat readingLeaningAngle = 0.3490658503988659;
// The scale's steps from the top down: hypertension first, low last.
constexpr const char* readingScaleColors[] = {"secondary_red", "secondary_orange", "secondary_green",
                                       "secondary_mint", "primary_button_blue"};

// The value's name over its unit, both in "primary_gray".
std::shared_ptr<NSAttributedString> readingValueSubtitle(const char* nameKey) {
    const auto name = localized(nameKey) + "\n";
    auto text = NSMutableAttributedString::make(name + localized("statistics_mmhg"));
    // The name is measured as an attributed string, not by its byte count, because the ranges
    // count in attributed-string units and a non-ASCII letter takes several bytes. The line break
    // belongs to the name, so with "SYS" the first range is {0, 4} and the unit's range starts at
    // 4, with no gap or overlap.
    const auto nameLength = NSMutableAttributedString::make(name)->length();
    applyLineHeight(*text, TextStyle::medium13, NSTextAlignment::natural, {}, false,
                    NSRange{0, nameLength});
    applyLineHeight(*text, TextStyle::regular12, NSTextAlignment::natural, {}, false,
                    NSRange{nameLength, text->length() - nameLength});
    text->addAttribute(NSAttributedString::Key::foregroundColor,
                       PanelText::namedColor("primary_gray"), NSRange{0, text->length()});
    return text;
}

// Sets alpha and border in both cases, so a step can switch either way and keep nothing from its
// former state.
void styleReadingScaleStep(UIView& step, bool isLit) {
    step.setAlpha(isLit ? 1.0 : 0.3);
    step.layer()->setBorderWidth(isLit ? 0 : 2);
}

} // namespace

NewBloodPressureView::InfoView::InfoView() : InfoView(CGRect::zero()) {}

// The two value views are made here because the header declares BPValueView ahead of these members
// but defines it only after this class.
NewBloodPressureView::InfoView::InfoView(const CGRect& frame)
    : AppSubView(frame), systolicView(make<BPValueView>()), diastolicView(make<BPValueView>()) {}

void NewBloodPressureView::InfoView::setupViews() {
    scaleStackView->setAxis(UILayoutConstraintAxis::vertical);
    scaleStackView->setDistribution(UIStackView::Distribution::fillEqually);
    scaleStackView->setSpacing(1.5);
    bpContentView->setBackgroundColor(PanelText::namedColor("secondary_bg_gray"));
    bpContentView->layer()->setCornerRadius(6);
    dateLabel->setTextColor(PanelText::namedColor("primary_gray"));
    dateLabel->setTextAlignment(NSTextAlignment::right);
    separatorView->setBackgroundColor(PanelText::namedColor("secondary_light_gray"));
    leantSeparatorView->setBackgroundColor(PanelText::namedColor("secondary_light_gray"));
    // The transform tilts the drawn line alone. Layout still works on the upright one-point line,
    // so the constraints in setup ignore the angle.
    leantSeparatorView->setTransform(CGAffineTransform::rotation(readingLeaningAngle));
    // Required hugging keeps the digits at their own width, so spare width goes to the subtitle.
    // The diastolic side is mirrored: its subtitle hugs and its right-aligned value takes the
    // slack, which keeps the digits next to their unit.
    systolicView->valueLabel->setContentHuggingPriority(1000, UILayoutConstraintAxis::horizontal);
    systolicView->subtitleLabel->setAttributedText(readingValueSubtitle("statistics_sys"));
    diastolicView->valueLabel->setTextAlignment(NSTextAlignment::right);
    diastolicView->subtitleLabel->setContentHuggingPriority(1000,
                                                            UILayoutConstraintAxis::horizontal);
    diastolicView->subtitleLabel->setAttributedText(readingValueSubtitle("statistics_dia"));

    addSubview(scaleStackView);
    addSubview(bpContentView);
    for (const auto& view : std::vector<std::shared_ptr<UIView>>{
             statusLabel, dateLabel, separatorView, systolicView, leantSeparatorView,
             diastolicView}) {
        bpContentView->addSubview(view);
    }
    buildScale();
}

void NewBloodPressureView::InfoView::setup() {
    AppSubView::setup();
    // Five 20-point steps 1.5 apart fill 106 points; the block is as tall as its readings (a
    // point more) or taller in a stretched card. The scale keeps its steps and gaps and stands at
    // the top: pinning its bottom to the block's as well would leave the layout no way but to
    // drop one gap and send the last step to the bottom.
    scaleStackView->makeConstraints([](ConstraintMaker& make) {
        make.left().top().equalToSuperview();
        make.bottom().lessThanOrEqualToSuperview();
    });
    bpContentView->makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(scaleStackView->rightAnchor()).offset(8);
        make.top().bottom().right().equalToSuperview();
    });
    statusLabel->makeConstraints(
        [](ConstraintMaker& make) { make.top().left().right().equalToSuperview().inset(12); });
    dateLabel->makeConstraints([&](ConstraintMaker& make) {
        make.centerY().equalTo(statusLabel);
        make.right().equalToSuperview().inset(12);
    });
    separatorView->makeConstraints([&](ConstraintMaker& make) {
        make.height().equalTo(1);
        make.top().equalTo(statusLabel->bottomAnchor()).offset(12);
        make.left().right().equalToSuperview().inset(12);
    });
    // Closes the vertical chain that gives the box, and with it the block, its height: 12 + status
    // + 12 + 1 + 12 + values + 12, so 49 points plus the two text heights.
    systolicView->makeConstraints([&](ConstraintMaker& make) {
        make.width().greaterThanOrEqualTo(117);
        make.left().equalTo(separatorView->leftAnchor());
        make.top().equalTo(separatorView->bottomAnchor()).offset(12);
        make.bottom().equalToSuperview().inset(12);
    });
    leantSeparatorView->makeConstraints([&](ConstraintMaker& make) {
        make.width().equalTo(1);
        make.top().bottom().equalTo(systolicView);
        make.centerX().equalToSuperview().offset(8);
    });
    // Size and top come from the systolic view, so the minimum width of 117 holds for both, and
    // the wider content of the two sets the common width.
    diastolicView->makeConstraints([&](ConstraintMaker& make) {
        make.width().height().top().equalTo(systolicView);
        make.right().equalTo(separatorView->rightAnchor());
    });
}

void NewBloodPressureView::InfoView::buildScale() {
    // Clearing old steps first lets the scale be rebuilt without doubling. The loop runs over a
    // copy because removing a view also takes it out of the stack's arranged list.
    for (const auto& step : std::vector(scaleStackView->arrangedSubviews())) {
        step->removeFromSuperview();
    }
    for (const auto* name : readingScaleColors) {
        auto step = Foundation::makeShared<UIView>();
        // This background is also what highlightScale compares, so a step whose colour differs
        // from its category's colour would not light up.
        step->setBackgroundColor(UIColor::named(name));
        step->layer()->setCornerRadius(4);
        step->layer()->setBorderColor(PanelText::namedColor("secondary_white").cgColor());
        styleReadingScaleStep(*step, false);
        scaleStackView->addArrangedSubview(step);
        step->makeConstraints([](ConstraintMaker& make) {
            make.width().equalTo(20);
            make.height().equalTo(20);
        });
    }
}

// Restyles each step, so the one lit for the previous entry goes dark in the same pass. With the
// colour of "secondary_green" the third step from the top gets alpha 1 and no border, and the
// other four get 0.3 and a border. A colour found on no step leaves the scale dark.
void NewBloodPressureView::InfoView::highlightScale(const std::optional<UIColor>& color) {
    for (const auto& step : scaleStackView->arrangedSubviews()) {
        styleReadingScaleStep(*step, step->backgroundColor() == color);
    }
}

void NewBloodPressureView::InfoView::configure(
    const std::optional<BloodPressureMeasurement>& measurement) {
    systolicView->setAlpha(measurement ? 1.0 : 0.3);
    diastolicView->setAlpha(measurement ? 1.0 : 0.3);
    dateLabel->setHidden(!measurement);
    if (!measurement) {
        statusLabel->setTextColor(PanelText::namedColor("primary_medium_black"));
        PanelText::setStyledText(*statusLabel, localized("statistics_add_first_measurement"),
                                 TextStyle::semibold15);
        PanelText::setStyledText(*systolicView->valueLabel, "---", TextStyle::medium40);
        PanelText::setStyledText(*diastolicView->valueLabel, "--", TextStyle::medium40);
        // Dims the steps directly instead of passing an absent colour to highlightScale, where a
        // step without a background colour would count as a match and light up.
        for (const auto& step : scaleStackView->arrangedSubviews()) styleReadingScaleStep(*step, false);
        return;
    }
    const auto category = bloodPressureCategory(measurement->systolic, measurement->diastolic);
    // The lookup may find no colour. Grey then stands in for the text alone, while the scale gets
    // the unreplaced optional, so the fallback never takes part in the comparison.
    const auto color = UIColor::named(colorName(category));
    statusLabel->setText(localized(std::string(textKey(category))));
    statusLabel->setTextColor(color.value_or(UIColor::grayColor()));
    highlightScale(color);
    showDate(measurement);
    // Reads back the category word set above, so this has to follow setText; otherwise the
    // previous text would be styled again.
    PanelText::setStyledText(*statusLabel, statusLabel->text(), TextStyle::semibold15);
    PanelText::setStyledText(*systolicView->valueLabel, std::to_string(measurement->systolic),
                             TextStyle::medium40);
    PanelText::setStyledText(*diastolicView->valueLabel, std::to_string(measurement->diastolic),
                             TextStyle::medium40);
}

void NewBloodPressureView::InfoView::showDate(const std::optional<BloodPressureMeasurement>& of) {
    if (!of) return;
    PanelText::setStyledText(*dateLabel,
                             ChartLabelText::formatted(of->date, "MMM d ") +
                                 ChartLabelText::shortTime(of->date),
                             TextStyle::medium13);
}

NewBloodPressureView::InfoView::BPValueView::BPValueView() : BPValueView(CGRect::zero()) {}

NewBloodPressureView::InfoView::BPValueView::BPValueView(const CGRect& frame) : AppSubView(frame) {}

void NewBloodPressureView::InfoView::BPValueView::setupViews() {
    valueLabel->setTextColor(PanelText::namedColor("primary_gray"));
    subtitleLabel->setTextColor(PanelText::namedColor("primary_gray"));
    // The subtitle holds a line break between name and unit; with a label's default of one line
    // the unit would not show.
    subtitleLabel->setNumberOfLines(2);
    addSubview(valueLabel);
    addSubview(subtitleLabel);
}

void NewBloodPressureView::InfoView::BPValueView::setup() {
    AppSubView::setup();
    // The value label alone sets the height of the pair. The subtitle is centred on it and closes
    // the horizontal chain, so the hugging priorities set by the block decide which label
    // stretches.
    valueLabel->makeConstraints(
        [](ConstraintMaker& make) { make.top().left().bottom().equalToSuperview(); });
    subtitleLabel->makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(valueLabel->rightAnchor()).offset(8);
        make.centerY().equalTo(valueLabel);
        make.right().equalToSuperview();
    });
}

} // namespace DashboardView
