/*
 * Shows one parameter of a measurement as a full page: value, state, norm, chart, comparison and
 * description. `regularLook` decides which of these parts a parameter has, and the other methods
 * ask it instead of keeping flags of their own. `fill` runs first and styles the views, adds the
 * chart and the comparison and then sets the texts and the trend. `layoutContent` follows and
 * hangs everything in one vertical chain. `regularValue` is the common source for the value text
 * and the trend.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViewControllers/Detail/ChildViews/Content/Regular/HRVResult+DetailView+Regular.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/NSRegularExpression.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "Vitalune/Extensions/Double+Rounding.hpp"
#include "Vitalune/Extensions/UIKit/String+Ranges.hpp"

#include <algorithm>

namespace HRVResult {

using HealthMonitor::InterpretationType;

// The values are positional and must follow the field order of RegularLook. A parameter whose
// comparison flag is set also needs an entry in `comparisonTable`, or its comparison area is laid
// out but stays unfilled.
RegularLook regularLook(InterpretationType type) {
    using G = RegularLook::Graph;
    switch (type) {
    case InterpretationType::bpm:
        return {G::pulseRhythm, 170, true, true, true, true, false};
    case InterpretationType::stress:
        return {G::resultPoints, 150, true, true, true, true, false};
    case InterpretationType::energy:
        return {G::resultPoints, 150, true, true, true, true, true};
    case InterpretationType::tension:
        return {G::resultPoints, 150, true, true, true, true, false};
    case InterpretationType::healthBalance:
        return {G::balanceBars, 183, true, true, true, true, true};
    case InterpretationType::harmony:
        return {G::harmonyBars, 183, false, true, true, false, false};
    case InterpretationType::brainBodySynthesis:
        return {G::none, 0, false, false, true, false, false};
    case InterpretationType::hrv:
        return {G::resultPoints, 150, true, true, false, true, true};
    default:
        return {G::none, 0, false, true, true, false, false};
    }
}

// For hrv this is the elite score, while the hrv chart plots a percentage taken from the
// interpretation text. Types without a value of their own give 0.
double regularValue(InterpretationType type, const HealthVariability& item) {
    switch (type) {
    case InterpretationType::bpm:
        return item.bpm.mean;
    case InterpretationType::stress:
        return item.bio.stress;
    case InterpretationType::energy:
        return item.bio.energy;
    case InterpretationType::tension:
        return item.bio.tension;
    case InterpretationType::healthBalance:
        return item.bio.balance.health;
    case InterpretationType::harmony:
        return item.bio.balance.harmony;
    case InterpretationType::brainBodySynthesis:
        return item.bio.balance.brainBody;
    case InterpretationType::hrv:
        return item.statistical.hrvScore.elite;
    default:
        return 0;
    }
}

std::string regularValueText(InterpretationType type, const HealthVariability& item,
                             const Interpretation& record) {
    if (type == InterpretationType::hrv) {
        return record.interpretation + " (" +
               shortestDecimal(roundedToTenth(regularValue(type, item))) + " " + record.unit + ")";
    }
    if (type == InterpretationType::bpm || type == InterpretationType::stress ||
        type == InterpretationType::energy || type == InterpretationType::tension ||
        type == InterpretationType::healthBalance || type == InterpretationType::harmony ||
        type == InterpretationType::brainBodySynthesis)
        return roundedText(regularValue(type, item)) + " " + record.unit;
    return "";
}

namespace {

// Colours are matched to marked terms by position: the first term takes the first colour. Types
// without colours still lose the brackets, but their terms get no emphasis.
std::vector<std::string> markedTermColors(InterpretationType type) {
    if (type == InterpretationType::healthBalance) return {"primary_medium_black", "#37B155", "#F25568"};
    if (type == InterpretationType::harmony)
        return {"primary_medium_black", "#59339A", "#6DC6E4", "#F68189"};
    return {};
}

// A leading # means a hex value; other names are looked up as named colours. Either may give
// nothing, and the caller then uses the plain text colour.
std::optional<UIColor> termColor(const std::string& name) {
    return name.starts_with('#') ? UIColor::make(name) : UIColor::named(name);
}

// Collects the texts between angle brackets in reading order: "Your <sleep> and <rest>" gives
// "sleep" and "rest". An empty pair yields an empty term, which still takes up a colour position.
// If the expression fails, the error is printed and the terms found so far are returned, so the
// description is still shown.
std::vector<std::string> markedTerms(const std::string& description) {
    std::vector<std::string> terms;
    try {
        const Foundation::NSRegularExpression expression("<[^<>]*>");
        for (const auto& match : expression.matches(description)) {
            const auto marked = Foundation::substring(description, match.range());
            if (marked.size() >= 2) terms.push_back(marked.substr(1, marked.size() - 2));
        }
    } catch (const Foundation::NSRegularExpression::Error& error) {
        Foundation::Console::shared().print(std::string("invalid regex: ") + error.what());
    }
    return terms;
}

} // namespace

std::shared_ptr<NSAttributedString> markedTermsText(const std::string& description,
                                                    InterpretationType type) {
    const auto terms = markedTerms(description);
    std::string shown = description;
    // Removes every bracket, including one without a partner, which `markedTerms` does not report.
    std::erase_if(shown, [](char c) { return c == '<' || c == '>'; });
    const UIColor textColor = namedColor("primary_medium_black");
    auto text = NSMutableAttributedString::make(
        shown, {{NSAttributedString::Key::font, font("SFProDisplay-Regular", 16)},
                {NSAttributedString::Key::foregroundColor, textColor}});
    const auto colors = markedTermColors(type);
    // Stops at the shorter list, so terms beyond the last colour stay plain.
    for (std::size_t i = 0; i < terms.size() && i < colors.size(); ++i) {
        // Searched in the text without brackets, because positions from the original description
        // would be shifted by the removed characters.
        const auto found = ranges(shown, terms[i]);
        // Skipping keeps the index moving, so the terms after it still get their own colours.
        if (found.empty()) continue;
        // Only the last occurrence is styled: a term that is also mentioned earlier in the
        // description stays plain there.
        text->addAttributes({{NSAttributedString::Key::font, font("SFProDisplay-Semibold", 16)},
                             {NSAttributedString::Key::foregroundColor,
                              termColor(colors[i]).value_or(textColor)}},
                            found.back());
    }
    return text;
}

// Sets the legend through the overload that takes names and colours; the bars come later from
// `configureComparison`.
void DetailView::RegularView::configureComparisonLegend(ComparisonBarChartView& chart) {
    chart.extraBottomOffset = 6.5;
    chart.configure(std::vector<std::pair<std::string, UIColor>>{
        {localized("heart_score_other_users"), namedColor("secondary_light_gray")},
        {localized("heart_score_you"), namedColor("primary_medium_black")}});
}

void DetailView::RegularView::styleViews() {
    valueLabel->setTextColor(namedColor("primary_medium_black"));
    valueLabel->setFont(font("SFProDisplay-Regular", 40));
    trendDirectionImageView->setContentMode(UIViewContentMode::scaleAspectFit);
    trendDeltaLabel->setFont(font("SFProDisplay-Semibold", 16));
    stateLabel->setFont(font("SFProDisplay-Semibold", 16));
    normaLabel->setTextColor(hexColor("#7C848A"));
    normaLabel->setFont(font("SFProDisplay-Regular", 16));
    descriptionLabel->setTextColor(namedColor("primary_medium_black"));
    descriptionLabel->setFont(font("SFProDisplay-Semibold", 16));
    // Zero lines means no limit, so long texts wrap and the label grows.
    descriptionLabel->setNumberOfLines(0);
    for (const auto& line : std::vector<std::shared_ptr<UIView>>{
             topSeparateLineImageView, bottomSeparateLineImageView, comparisonSeparator}) {
        // If the colour can't be made, the line keeps the background it has.
        if (const auto color = UIColor::make("#CDD1D7", 0.25)) line->setBackgroundColor(*color);
    }
    comparisonTitleLabel->setText(localized("comparison_title"));
    comparisonTitleLabel->setTextColor(namedColor("primary_medium_black"));
    comparisonTitleLabel->setFont(font("SFProDisplay-Medium", 20));
    comparisonPercentageLabel->setTextColor(namedColor("primary_gray"));
    comparisonPercentageLabel->setFont(font("SFProDisplay-Regular", 16));
    comparisonPercentageLabel->setNumberOfLines(0);
    configureComparisonLegend(*comparisonGraphView);
    paramDescriptionLabel->setTextColor(namedColor("primary_medium_black"));
    paramDescriptionLabel->setFont(font("SFProDisplay-Regular", 16));
    paramDescriptionLabel->setNumberOfLines(0);
}

// Styling must come first. Setting a label's font or colour later would override the attributed
// comparison sentence that `configureSections` sets, and the labels sized near the end need their
// final fonts.
void DetailView::RegularView::fill() {
    styleViews();
    configureSections();
    const auto look = regularLook(type);
    normaLabel->setHidden(!look.showsNorm);
    topSeparateLineImageView->setHidden(!look.showsNorm);
    bottomSeparateLineImageView->setHidden(!look.showsNorm);
    descriptionLabel->setHidden(!look.showsDescription);
    const auto record = interpreter(type, item);
    valueLabel->setText(regularValueText(type, item, record));
    // The range carries both the state's name and its colour, so the two can't disagree.
    stateLabel->setText(record.range.first);
    stateLabel->setTextColor(record.range.second);
    normaLabel->setText("| " + record.standard);
    descriptionLabel->setText(record.interpretation);
    paramDescriptionLabel->setAttributedText(markedTermsText(record.description, type));
    // Sized only after their texts are set, as the size follows from text and font.
    stateLabel->sizeToFit();
    normaLabel->sizeToFit();
    configureTrend();
}

// The charts go into graphView before graphView itself has a parent. That works because their
// constraints refer to graphView alone; its place and height come later in `layoutContent`.
void DetailView::RegularView::configureSections() {
    switch (regularLook(type).graph) {
    case RegularLook::Graph::pulseRhythm:
        configurePulseGraph();
        break;
    case RegularLook::Graph::resultPoints:
    case RegularLook::Graph::balanceBars:
        configureTimelineGraph(regularLook(type).graph);
        break;
    case RegularLook::Graph::harmonyBars:
        configureHarmonyGraph();
        break;
    case RegularLook::Graph::none:
        break;
    }
    if (regularLook(type).hasComparison) configureComparison();
}

// Without earlier measurements there is nothing to compare with, so the trend arrow and the delta
// are left unset.
void DetailView::RegularView::configureTrend() {
    const auto look = regularLook(type);
    if (prevHealthVariabilityItems.empty() || !look.hasTrend) return;
    const auto parameter = type;
    // The same value as in the large text is taken from each measurement, so the trend describes
    // what the page shows. The lambda holds a copy of the type and not the view.
    const auto values = trendValues(item, prevHealthVariabilityItems, [parameter](const HealthVariability& m) {
        return regularValue(parameter, m);
    });
    // The hrv change is shown without a unit.
    const auto unit = type == InterpretationType::hrv ? std::string() : interpreter(type, item).unit;
    showTrend(*trendDirectionImageView, *trendDeltaLabel, trend(values), {look.riseIsGood}, unit);
}

// Returns a copy with the shown measurement at the end, so charts draw it last and the stored list
// of earlier ones is untouched.
std::vector<HealthVariability> DetailView::RegularView::measurementList() const {
    auto list = prevHealthVariabilityItems;
    list.push_back(item);
    return list;
}

void DetailView::RegularView::layoutContent() {
    // The views must share a parent before constraints between them can be made.
    for (const auto& view : std::vector<std::shared_ptr<UIView>>{
             valueLabel, trendDirectionImageView, trendDeltaLabel, stateLabel, normaLabel,
             descriptionLabel, topSeparateLineImageView, graphView, bottomSeparateLineImageView,
             comparisonContainerView, paramDescriptionLabel})
        containerView->addSubview(view);
    valueLabel->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(10);
        make.left().equalToSuperview();
    });
    trendDirectionImageView->makeConstraints([&](ConstraintMaker& make) {
        make.bottom().equalTo(valueLabel->bottomAnchor()).offset(-11);
        make.left().equalTo(valueLabel->rightAnchor()).offset(10);
        make.width().equalTo(10);
        make.height().equalTo(8);
    });
    trendDeltaLabel->makeConstraints([&](ConstraintMaker& make) {
        make.centerY().equalTo(trendDirectionImageView).offset(-1);
        make.left().equalTo(trendDirectionImageView->rightAnchor()).offset(5);
    });
    stateLabel->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(valueLabel->bottomAnchor());
        make.left().equalToSuperview();
    });
    normaLabel->makeConstraints([&](ConstraintMaker& make) {
        make.centerY().equalTo(stateLabel);
        make.left().equalTo(stateLabel->rightAnchor()).offset(4);
    });
    descriptionLabel->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(stateLabel->bottomAnchor()).offset(15);
        make.left().equalToSuperview().offset(1);
        make.right().equalToSuperview().offset(-1);
    });
    topSeparateLineImageView->makeConstraints([&](ConstraintMaker& make) {
        // The hrv line hangs from the state label and passes over the description. Other types go
        // through the description label even when it is hidden, since hiding a view does not
        // remove its constraints.
        if (type == InterpretationType::hrv)
            make.top().equalTo(stateLabel->bottomAnchor()).offset(15);
        else
            make.top().equalTo(descriptionLabel->bottomAnchor()).offset(10);
        make.left().right().equalToSuperview();
        make.height().equalTo(1);
    });
    // The height is 0 for a page without a chart, but the gaps remain: the two lines then stand 10
    // + 0 + 10 = 20 points apart.
    const CGFloat graphHeight = regularLook(type).graphHeight;
    graphView->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(topSeparateLineImageView->bottomAnchor()).offset(10);
        make.centerX().equalToSuperview();
        make.width().equalToSuperview();
        make.height().equalTo(graphHeight);
    });
    bottomSeparateLineImageView->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(graphView->bottomAnchor()).offset(10);
        make.left().right().equalToSuperview();
        make.height().equalTo(1);
    });
    layoutComparison();
    paramDescriptionLabel->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(comparisonContainerView->bottomAnchor()).offset(10);
        make.left().equalToSuperview().offset(1);
        make.right().equalToSuperview().offset(-1);
        // Ties the end of the chain to the container. Together with the top of the value label
        // this gives the container its height, and through the column the length of the scroll
        // content.
        make.bottom().equalToSuperview();
    });
}

// The container is placed even when there is no comparison, because the parameter description
// hangs from its bottom edge.
void DetailView::RegularView::layoutComparison() {
    for (const auto& view : std::vector<std::shared_ptr<UIView>>{
             comparisonTitleLabel, comparisonPercentageLabel, comparisonGraphView, comparisonSeparator})
        comparisonContainerView->addSubview(view);
    const bool shown = regularLook(type).hasComparison;
    comparisonContainerView->setHidden(!shown);
    comparisonContainerView->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(bottomSeparateLineImageView->bottomAnchor()).offset(24);
        make.left().right().equalToSuperview();
        // Hiding alone would not free the space, so the height is set to 0 as well.
        if (!shown) make.height().equalTo(0);
    });
    // The inner constraints below need real height and would conflict with a height of 0, so they
    // are left out.
    if (!shown) return;
    comparisonTitleLabel->makeConstraints([](ConstraintMaker& make) {
        make.top().left().right().equalToSuperview();
    });
    comparisonPercentageLabel->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(comparisonTitleLabel->bottomAnchor()).offset(16);
        make.left().right().equalToSuperview();
    });
    comparisonGraphView->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(comparisonPercentageLabel->bottomAnchor()).offset(10);
        make.left().right().equalToSuperview();
        make.height().equalTo(97);
    });
    comparisonSeparator->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(comparisonGraphView->bottomAnchor()).offset(24);
        // The bottom edge closes the inner chain and so sets the container's height from title,
        // sentence, chart and line.
        make.left().right().bottom().equalToSuperview();
        make.height().equalTo(1);
    });
}

} // namespace HRVResult
