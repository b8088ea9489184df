/*
 * Fills six comparison cards, one for each measured quantity, from the user's measurements and the
 * shipped population tables. A static table of rows describes each quantity, and its order ties
 * together the cards made in the constructor, `cardViews` and the loop in `configure`. For each
 * row `configure` reads a table, groups its counts for the age range, averages the user's values
 * and passes both to the card. Layout is a vertical stack in a scroll view, whose content size is
 * copied from the stack after each layout pass.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Comparison/ComparisonView+Unlock.hpp"

#include "Foundation/Shared.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Extensions/Double+Rounding.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"

#include <algorithm>
#include <string_view>

namespace PanelText = DashboardView::PanelText;
using Wording = ComparisonCardView::Wording;
using Unit = ComparisonView::UnlockView::Row::Unit;

// The order is fixed by its users: the constructor takes rows 0 to 5 by number, and `configure`
// pairs row i with card i, so a new or moved row needs the same change in the constructor and in
// `cardViews`. The third text is a key for choosing the table, not a text for display.
const std::vector<ComparisonView::UnlockView::Row>& ComparisonView::UnlockView::rows() {
    static const std::vector<Row> table = {
        {"Dashboard/Comparison/ico_health_score", "comparison_avg_score", "Score",
         [](const HealthVariability& m) { return m.bio.balance.health; }, Unit::percent, false,
         Wording::higherThan},
        {"Dashboard/Trends/ico_pulse_new", "comparison_avg_pulse", "Pulse",
         [](const HealthVariability& m) { return m.bpm.mean; }, Unit::bpm, false,
         Wording::lowerThan},
        {"HRVResult/Tile/ico_stress_new", "stress_title", "Stress",
         [](const HealthVariability& m) { return m.bio.stress; }, Unit::percent, true,
         Wording::lowerThan},
        {"HRVResult/Tile/ico_energy", "comparison_avg_energy", "Energy",
         [](const HealthVariability& m) { return m.spectral.frequency.absolute.total; },
         Unit::percent, true, Wording::higherThan},
        {"HRVResult/Tile/ico_tension", "comparison_avg_tension", "Tension",
         [](const HealthVariability& m) { return m.bio.tension; }, Unit::percent, false,
         Wording::higherThan},
        {"HRVResult/Tile/ico_hrv_new", "comparison_avg_hrv", "HRV",
         [](const HealthVariability& m) { return m.statistical.hrvScore.elite; }, Unit::hrv, false,
         Wording::higherThan},
    };
    return table;
}

// Used for rows marked `sortsColumns`. A group takes the key of its last column, so the pairs must
// ascend for that key to be the group's upper end, as the card's search expects. For example, 32
// pairs become two groups of three and thirteen groups of two.
std::vector<CSVParser::Entry>
ComparisonView::UnlockView::sortedDistribution(std::vector<CSVParser::Entry> pairs) {
    // A stable sort keeps pairs with equal columns in the order they came in.
    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const auto& a, const auto& b) { return a.column < b.column; });
    // The parser's default constructor is private, so the table is obtained through `parsing` and
    // its row is added by hand. The row's key 0 is arbitrary but must match the range asked for
    // below.
    CSVParser table = CSVParser::parsing("");
    table.csvData.push_back({0, std::move(pairs)});
    // One row is summed as it stands, so the grouping is the parser's own.
    return table.distribution({0, 0});
}

namespace {

std::shared_ptr<ComparisonCardView> makeComparisonCard(const ComparisonView::UnlockView::Row& row) {
    auto card = make<ComparisonCardView>();
    // Template rendering makes the icon take the image view's tint colour instead of its own
    // colours.
    if (const auto image = UIImage::named(row.icon))
        card->iconImageView->setImage(
            image->withRenderingMode(UIImage::RenderingMode::alwaysTemplate));
    PanelText::setStyledText(*card->titleLabel, PanelText::uppercased(localized(row.titleKey)),
                             TextStyle::semibold14);
    return card;
}

// The value is rounded to a whole number before the unit is added: 71.6 as a percentage reads
// "72%".
std::string comparisonValueText(double value, Unit unit) {
    const auto number = std::to_string(roundedInt(value));
    switch (unit) {
    case Unit::percent:
        return number + "%";
    case Unit::bpm:
        return number + " " + localized("bpm_unit");
    case Unit::hrv:
        return number + " " + localized("hrv_unit");
    }
    return number;
}

} // namespace

ComparisonView::UnlockView::UnlockView() : UnlockView(CGRect::zero()) {}

// Each card is built from the row with the same index as its place in `cardViews`.
ComparisonView::UnlockView::UnlockView(const CGRect& frame)
    : AppSubView(frame), scrollView(Foundation::makeShared<OneTouchScrollView>()),
      scoreView(makeComparisonCard(rows()[0])), pulseView(makeComparisonCard(rows()[1])),
      stressView(makeComparisonCard(rows()[2])), energyView(makeComparisonCard(rows()[3])),
      tensionView(makeComparisonCard(rows()[4])), hrvView(makeComparisonCard(rows()[5])) {
    scrollView->setLayoutMargins({});
    scrollView->setContentInsetAdjustmentBehavior(
        UIScrollViewContentInsetAdjustmentBehavior::never);
    scrollView->setShowsVerticalScrollIndicator(false);
    scrollView->setShowsHorizontalScrollIndicator(false);
    scrollView->setAlwaysBounceVertical(true);
    // The insets run top, left, bottom, right. The larger bottom inset lets the last card scroll
    // clear of the lower edge, with 20 points more on devices with a notch.
    scrollView->setContentInset({16, 16, Device::hasNotch() ? 125.0 : 105.0, 16});
    stackView->setAxis(UILayoutConstraintAxis::vertical);
    stackView->setSpacing(16);
    descriptionLabel->setText(localized("comparison_description"));
    descriptionLabel->setTextColor(PanelText::namedColor("primary_gray"));
    descriptionLabel->setFont(
        UIFont::make("SFProDisplay-Regular", 16).value_or(UIFont::systemFont(16)));
    descriptionLabel->setNumberOfLines(0);
}

// Must list the cards in the order of `rows()`, because `configure` pairs the two lists by index.
// It is also their order on the screen.
std::vector<std::shared_ptr<ComparisonCardView>> ComparisonView::UnlockView::cardViews() const {
    return {scoreView, pulseView, stressView, energyView, tensionView, hrvView};
}

void ComparisonView::UnlockView::setupViews() {
    addSubview(scrollView);
    scrollView->addSubview(stackView);
    stackView->addArrangedSubview(descriptionLabel);
    for (const auto& card : cardViews())
        stackView->addArrangedSubview(card);
    setBackgroundColor(PanelText::namedColor("secondary_bg_gray"));
}

void ComparisonView::UnlockView::setup() {
    AppSubView::setup();
    scrollView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    // Constraints to a scroll view bind its frame: the stack sits at the content's origin and
    // the content size follows it (layoutSubviews).
    stackView->makeConstraints([&](ConstraintMaker& make) {
        make.top().left().equalToSuperview();
        // The 32 points are the left and right content insets of 16 each, so the column fits the
        // visible width and does not scroll sideways.
        make.width().equalTo(scrollView).offset(-32);
    });
}

// The content size is read from the stack's frame, so this has to come after the base class's
// layout.
void ComparisonView::UnlockView::layoutSubviews() {
    AppSubView::layoutSubviews();
    scrollView->setContentSize(stackView->frame().size);
    // The column first shows from the top-left of its insets.
    if (!showsInsets_ && scrollView->bounds().width() > 0) {
        // Done once, and only when the scroll view has a width; repeating it on later layout
        // passes would throw the user back to the top.
        showsInsets_ = true;
        scrollView->setContentOffset(scrollView->minimumContentOffset());
    }
}

void ComparisonView::UnlockView::configure(
    const std::vector<HealthVariability>& healthVariabilities, const AgeRange& comparisonAgeRange,
    ComparisonSegmentType selectedSegment) {
    const auto& [lower, upper] = comparisonAgeRange;
    // No measurements, or a range of 0 to 0, puts every card into its empty state. An open range
    // has no upper value, which does not compare equal to 0, so it passes this test whatever its
    // lower age is.
    if (healthVariabilities.empty() || (lower == 0 && upper == 0)) {
        const auto title = localized("heart_score_of_all_users");
        for (const auto& card : cardViews())
            card->configure({}, lower, upper, Wording::lowerThan, title, 0);
        return;
    }
    const auto cards = cardViews();
    const auto title = legendTitle(selectedSegment);
    const CSVParser::RowRange range{lower, upper};
    for (std::size_t i = 0; i < rows().size(); ++i) {
        const auto& row = rows()[i];
        // The table depends on both the quantity and the chosen segment, and it is read again on
        // every call.
        const CSVParser table(tableName(row.quantity, selectedSegment));
        // Sorted rows are first summed over the age range and then grouped, while the others leave
        // both steps to the parser. Either way the card receives at most 15 groups.
        const auto distribution =
            row.sortsColumns ? sortedDistribution(table.rows(range)) : table.distribution(range);
        double sum = 0;
        for (const auto& measurement : healthVariabilities)
            sum += row.value(measurement);
        // The plain mean of the measurements: 60, 70 and 80 give 70. The early return above
        // guarantees that the divisor is not zero.
        auto value = sum / static_cast<double>(healthVariabilities.size());
        // The conversion is applied to the average, not to each measurement. Wrapping the name in
        // a string view compares its characters, not pointers.
        if (std::string_view(row.quantity) == "Energy") value = calculateEnergy(value);
        // The converted value goes both to the card and to the text below, so the marked group and
        // the displayed number come from the same figure.
        cards[i]->configure(distribution, lower, upper, row.wording, title, value);
        cards[i]->percentageView->titleLabel->setText(comparisonValueText(value, row.unit));
    }
}
