/*
 * Places the user's value in the distribution of their age group and shows the result as a
 * sentence and a bar chart. `configureComparison` picks the parameter's table, loads the bars for
 * the age group, sorts them where the table asks for it and passes them to `standing`. The
 * resulting number goes into the sentence and the resulting position picks the highlighted bar, so
 * both rest on the same bar order.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViewControllers/Detail/ChildViews/Content/Regular/HRVResult+DetailView+Regular+Comparison.hpp"

#include "Vitalune/Extensions/Double+Rounding.hpp"
#include "Vitalune/Extensions/UIKit/String+Ranges.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViewControllers/Detail/ChildViews/Content/Regular/HRVResult+DetailView+Regular.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"

#include <algorithm>
#include <cmath>

namespace HRVResult {

using HealthMonitor::InterpretationType;

// The first flag asks for sorting, the second for naming the users above. A parameter without a
// table gets no comparison at all.
std::optional<ComparisonTable> comparisonTable(InterpretationType type) {
    switch (type) {
    case InterpretationType::bpm:
        return ComparisonTable{"ComparisonPulseAll", false, true};
    case InterpretationType::stress:
        return ComparisonTable{"ComparisonStressAll", true, true};
    case InterpretationType::energy:
        return ComparisonTable{"ComparisonEnergyAll", true, false};
    case InterpretationType::tension:
        return ComparisonTable{"ComparisonTensionAll", false, false};
    case InterpretationType::healthBalance:
        return ComparisonTable{"ComparisonScoreAll", false, false};
    case InterpretationType::hrv:
        return ComparisonTable{"ComparisonHRVAll", false, false};
    default:
        return std::nullopt;
    }
}

// Bars 50, 60 and 70 with 10, 30 and 60 users and a value of 65 give position 2, the bar of 70.
// Below it are 40 of 100 users, so the sentence names 40, or 60 when it names the users above.
ComparisonStanding standing(const std::vector<CSVParser::Entry>& distribution, double value,
                            bool namesUsersAbove) {
    const double v = std::isfinite(value) ? value : 0;
    ComparisonStanding result;
    if (!distribution.empty() && v > static_cast<double>(distribution.front().column)) {
        // The search stops at the first bar that reaches the value, so the bars must come in
        // ascending order for the position to mean a rank.
        const auto reached = std::find_if(distribution.begin(), distribution.end(), [v](const auto& bar) {
            return static_cast<double>(bar.column) >= v;
        });
        result.position = static_cast<std::size_t>(reached - distribution.begin());
    }
    double below = 0;
    double total = 0;
    for (std::size_t k = 0; k < distribution.size(); ++k) {
        total += static_cast<double>(distribution[k].value);
        if (k < result.position) below += static_cast<double>(distribution[k].value);
    }
    const double p = below / total * 100;
    result.percentBelow = std::isfinite(p) ? std::clamp(p, 0.0, 100.0) : 0;
    // No users at all makes the share 0 / 0. The number then stays 0 even when users above are
    // named, where 100 - 0 would claim 100.
    if (!std::isfinite(p)) return result;
    result.number = roundedInt(namesUsersAbove ? 100 - result.percentBelow : result.percentBelow);
    return result;
}

std::string ageText(const AgeRange& range) {
    if (!range.max) return std::to_string(range.min) + "+";
    return std::to_string(range.min) + "-" + std::to_string(*range.max);
}

namespace {

// The search resumes after the inserted text, so a replacement that contains the marker can't
// loop.
void replaceAll(std::string& text, std::string_view what, std::string_view with) {
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

// Energy is calculated anew from the total spectral power and the service's media source settings
// instead of using the stored energy. Without a service or monitor the result is NAN, which
// `standing` treats as 0.
double comparedValue(InterpretationType type, const HealthVariability& item,
                     const HealthMonitor::Service* service) {
    if (type != InterpretationType::energy) return regularValue(type, item);
    const double total = item.spectral.frequency.absolute.total;
    if (!service || !service->hmHealthMonitor()) return NAN;
    return service->hmHealthMonitor()->calculateEnergy(total, service->hmMediaSourceSettings());
}

} // namespace

std::string comparisonPhrase(bool namesUsersAbove, std::int64_t number) {
    auto phrase = localized(namesUsersAbove ? "heart_score_lower_than" : "heart_score_higher_than");
    replaceAll(phrase, "{value}", std::to_string(number));
    replaceAll(phrase, "{percent}", "%");
    return phrase;
}

void DetailView::RegularView::configureComparison() {
    const auto table = comparisonTable(type);
    if (!table) return;
    auto distribution = CSVParser(table->name).distribution({ageRange.min, ageRange.max});
    if (table->sortsByValue) {
        // A stable sort keeps bars with equal columns in their table order.
        std::stable_sort(distribution.begin(), distribution.end(),
                         [](const auto& a, const auto& b) { return a.column < b.column; });
    }
    const auto where = standing(distribution, comparedValue(type, item, healthMonitorService.get()),
                                table->namesUsersAbove);
    const auto phrase = comparisonPhrase(table->namesUsersAbove, where.number);
    const auto sentence =
        phrase + " " + localized("heart_score_of_all_users") + " " + ageText(ageRange);
    auto text = NSMutableAttributedString::make(
        sentence, {{NSAttributedString::Key::font, font("SFProDisplay-Regular", 16)},
                   {NSAttributedString::Key::foregroundColor, namedColor("primary_gray")}});
    // The sentence is set in the regular font first; the phrase with the number is then made
    // semibold over it.
    for (const auto& range : ranges(sentence, phrase))
        text->addAttribute(NSAttributedString::Key::font, font("SFProDisplay-Semibold", 16), range);
    comparisonPercentageLabel->setAttributedText(text);
    std::vector<std::pair<int, int>> bars;
    // The chart takes int pairs, so user counts beyond that range are capped instead of wrapping.
    for (const auto& bar : distribution)
        bars.emplace_back(static_cast<int>(bar.column), static_cast<int>(std::clamp<std::int64_t>(
                                                            bar.value, INT32_MIN, INT32_MAX)));
    // A value above every bar has a position equal to the bar count; no bar is highlighted then,
    // though the sentence still names a number.
    const auto highlighted = where.position < bars.size()
                                 ? std::optional<int>(static_cast<int>(where.position))
                                 : std::nullopt;
    comparisonGraphView->configure(bars, highlighted);
}

} // namespace HRVResult
