/*
 * Turns a population's distribution and one user's value into a sentence, a percentage and a
 * marked bar chart. `configure` drives the path: `position` finds the user's group, `percentage`
 * weighs the groups before it, `phrase` words the result, and the same group index then marks the
 * bar. An empty distribution ends that path early and shows the measurement request instead. The
 * three blocks sit in one stack view, and switching between the two states is done by hiding them.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Comparison/ComparisonCardView.hpp"

#include "Foundation/Shared.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/NSAttributedString.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Extensions/Double+Rounding.hpp"
#include "Vitalune/Extensions/UIKit/NSMutableAttributedString+TextStyle.hpp"
#include "Vitalune/Extensions/UIKit/String+Ranges.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"

#include <algorithm>
#include <cmath>

namespace PanelText = DashboardView::PanelText;

namespace {

// Falls back to the system font of the same size when the named font cannot be made.
UIFont displayFont(const char* name, CGFloat size) {
    return UIFont::make(name, size).value_or(UIFont::systemFont(size));
}

} // namespace

ComparisonCardView::ComparisonCardView() : ComparisonCardView(CGRect::zero()) {}

ComparisonCardView::ComparisonCardView(const CGRect& frame)
    : AppSubView(frame), percentageView(make<TitleDescriptionView>()),
      noMeasurementView(make<TitleDescriptionView>()),
      graphView(Foundation::makeShared<ComparisonBarChartView>()) {}

std::string ComparisonCardView::ageBandText(std::int64_t lowerAge,
                                            std::optional<std::int64_t> upperAge) {
    if (!upperAge) return std::to_string(lowerAge) + "+";
    return std::to_string(lowerAge) + " - " + std::to_string(*upperAge);
}

// The groups must be in ascending order of `column`, which is the upper end of each group. With
// keys 10, 20 and 30, a value of 20 gives 1, 20.5 gives 2, and 35 gives 3, the size of the list,
// meaning past the last group.
std::size_t ComparisonCardView::position(const std::vector<CSVParser::Entry>& distribution,
                                         double value) {
    // NaN is at least no key, so it falls after the last group like a value above them all.
    const auto found =
        std::find_if(distribution.begin(), distribution.end(), [value](const auto& group) {
            return static_cast<double>(group.column) >= value;
        });
    return static_cast<std::size_t>(found - distribution.begin());
}

// With counts 10, 30 and 60 and position 2, 40 of 100 users lie below: the higher-than wording
// gives 40 and the lower-than wording 60. The user's own group is not part of the 40, so it counts
// towards the 60. A position past the last group puts everyone below, giving 100 or 0.
std::int64_t ComparisonCardView::percentage(const std::vector<CSVParser::Entry>& distribution,
                                            std::size_t position, Wording wording) {
    // Sums are kept as doubles so that the division below keeps its fraction.
    double below = 0;
    double total = 0;
    for (std::size_t k = 0; k < distribution.size(); ++k) {
        total += static_cast<double>(distribution[k].value);
        if (k < position) below += static_cast<double>(distribution[k].value);
    }
    const double share = below / total * 100;
    return roundedInt(wording == Wording::higherThan ? share : 100 - share);
}

// The wording picks the localised template, and the placeholders let each language put the number
// and the percent sign where its grammar wants them.
std::string ComparisonCardView::phrase(Wording wording, std::int64_t number) {
    auto text = PanelText::localized(wording == Wording::lowerThan ? "heart_score_lower_than"
                                                                   : "heart_score_higher_than");
    text = PanelText::replacing(std::move(text), "{value}", std::to_string(number));
    return PanelText::replacing(std::move(text), "{percent}", "%");
}

// The card does not set the large value text here; the caller writes it to
// `percentageView->titleLabel`. The distribution must be sorted by column, since `position`
// depends on it.
void ComparisonCardView::configure(const std::vector<CSVParser::Entry>& distribution,
                                   std::int64_t lowerAge, std::optional<std::int64_t> upperAge,
                                   Wording wording, const std::string& title, double value) {
    const bool empty = distribution.empty();
    // Exactly one of the two states is visible afterwards. A stack view gives hidden arranged
    // views no space, so the card's height follows the state without any change of constraints.
    noMeasurementView->setHidden(!empty);
    percentageView->setHidden(empty);
    graphView->setHidden(empty);
    if (empty) return;
    // One index serves the percentage and the marked bar, so the sentence and the chart agree
    // about the user's group.
    const auto group = position(distribution, value);
    const auto said = phrase(wording, percentage(distribution, group, wording));
    const auto sentence = said + " " + title + " " + ageBandText(lowerAge, upperAge);
    auto text = NSMutableAttributedString::make(sentence);
    // The phrase is looked up again in the finished sentence to find where the semibold font goes,
    // so `sentence` has to contain `said` unchanged.
    for (const auto& range : ranges(sentence, said))
        text->addAttribute(NSAttributedString::Key::font, displayFont("SFProDisplay-Semibold", 16),
                           range);
    percentageView->descriptionLabel->setAttributedText(text);

    // The chart takes pairs of int, so the 64-bit counts are clamped to 0 and INT32_MAX: a count
    // of 3,000,000,000 becomes 2,147,483,647 instead of wrapping to a negative number.
    std::vector<std::pair<int, int>> bars;
    for (const auto& bar : distribution)
        bars.emplace_back(static_cast<int>(bar.column),
                          static_cast<int>(std::clamp<std::int64_t>(bar.value, 0, INT32_MAX)));
    // A group index equal to the number of bars means the value lies above the last key, so no bar
    // is marked. With 15 bars, index 14 marks the last one and 15 marks none.
    graphView->configure(bars, group < bars.size() ? std::optional<int>(static_cast<int>(group))
                                                   : std::nullopt);
}

void ComparisonCardView::setupViews() {
    iconImageView->setContentMode(UIViewContentMode::scaleAspectFit);
    iconImageView->setImage(UIImage::named("Dashboard/Comparison/ico_health_score"));
    iconImageView->setTintColor(PanelText::namedColor("primary_gray"));
    titleLabel->setTextAlignment(NSTextAlignment::left);
    titleLabel->setTextColor(PanelText::namedColor("primary_gray"));
    titleLabel->setFont(displayFont("SFProDisplay-Semibold", 14));
    arrowImageView->setHidden(true);
    separateImageView->setBackgroundColor(PanelText::namedColor("secondary_light_gray"));

    percentageView->setContentAlignment(TitleDescriptionView::ContentAlignment::left);
    percentageView->updateAlignment();
    percentageView->stackView->setSpacing(4);
    percentageView->titleLabel->setTextColor(PanelText::namedColor("primary_medium_black"));
    percentageView->titleLabel->setFont(displayFont("SFProDisplay-Medium", 40));
    percentageView->descriptionLabel->setTextColor(PanelText::namedColor("primary_gray"));
    percentageView->descriptionLabel->setFont(displayFont("SFProDisplay-Regular", 16));
    // Zero lines means no limit, so a long translated sentence wraps instead of being cut off.
    percentageView->descriptionLabel->setNumberOfLines(0);

    noMeasurementView->layer()->setCornerRadius(6);
    // Clips the block's content to the rounded corners set just above.
    noMeasurementView->layer()->setMasksToBounds(true);
    noMeasurementView->setBackgroundColor(
        PanelText::namedColor("secondary_light_orange").withAlphaComponent(0.75));
    noMeasurementView->setContentInsets({26, 16, 24, 16});
    noMeasurementView->updateAlignment();
    noMeasurementView->setTitleLocation(TitleDescriptionView::TitleLocation::top);
    noMeasurementView->updateTitleLocation();
    noMeasurementView->setStackAlignment(UIStackView::Alignment::center);
    noMeasurementView->stackView->setAlignment(UIStackView::Alignment::center);
    noMeasurementView->stackView->setSpacing(6);
    const auto& symbol = noMeasurementView->titleLabel;
    symbol->setText(noMeasurementSymbol);
    symbol->setTextColor(PanelText::namedColor("secondary_orange"));
    symbol->setFont(displayFont("SFProDisplay-Semibold", 20));
    symbol->setTextAlignment(NSTextAlignment::center);
    const auto& note = noMeasurementView->descriptionLabel;
    note->setTextColor(PanelText::namedColor("primary_medium_black"));
    note->setTextAlignment(NSTextAlignment::center);
    note->setNumberOfLines(0);
    auto noteText =
        NSMutableAttributedString::make(PanelText::localized("comparison_take_measurement"));
    // The line height and the centring become attributes of the text itself, so they must be
    // applied before the text is given to the label.
    applyLineHeight(*noteText, TextStyle::medium13, NSTextAlignment::center);
    note->setAttributedText(noteText);

    graphContentStackView->setAxis(UILayoutConstraintAxis::vertical);
    graphContentStackView->setSpacing(16);

    addSubview(iconImageView);
    addSubview(titleLabel);
    addSubview(arrowImageView);
    addSubview(separateImageView);
    addSubview(graphContentStackView);
    // Both states are added to the stack from the start; `configure` later only shows or hides
    // them, and their order here is their order from top to bottom.
    graphContentStackView->addArrangedSubview(noMeasurementView);
    graphContentStackView->addArrangedSubview(percentageView);
    graphContentStackView->addArrangedSubview(graphView);
}

// The constraints below tie sibling views to each other, so `setupViews` must have added them to
// the card first.
void ComparisonCardView::setup() {
    AppSubView::setup();
    PanelText::styleCard(*this);
    PanelText::layoutCardHeader(iconImageView, titleLabel, std::string(), arrowImageView);
    // The shared header layout is handed the arrow as well, so the arrow is hidden once more after
    // it.
    arrowImageView->setHidden(true);
    PanelText::layoutCardSeparator(separateImageView, iconImageView);
    // The stack is pinned at its top and its bottom, so the height of its visible blocks, plus the
    // 16-point margins, determines the height of the card.
    graphContentStackView->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(separateImageView->bottomAnchor()).offset(16);
        make.left().equalToSuperview().offset(16);
        make.right().equalToSuperview().offset(-16);
        make.bottom().equalToSuperview().offset(-16);
    });
    // The chart gets a fixed height, so the card does not depend on the number or size of the
    // bars.
    graphView->makeConstraints([](ConstraintMaker& make) { make.height().equalTo(97); });
}
