/*
 * Builds the value, trend, state and norm lines shared by the parameter tiles and places the chart
 * slot under them. `setupViews` adds the views, `setup` then constrains them, and the subclasses'
 * `configure` calls `showInterpretation` and `showTrend` to fill them. Subclasses own the chart,
 * the value text, the description's position and the bottom edge of `containerView`.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Tiles/HRVResult+ParameterTile.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIViewController+Construction.hpp"

namespace HRVResult {

// `descriptionField` is const, so a tile made without one keeps a null pointer for life, and each
// use in this class tests it first. Zero lines means no limit, so the text can wrap freely.
ParameterTileView::ParameterTileView(HealthMonitor::InterpretationType type, bool hasDescription,
                                     CGFloat graphTop, CGFloat graphHeight)
    : TileView(type), descriptionField(hasDescription ? make<DescriptionField>() : nullptr),
      graphTop_(graphTop), graphHeight_(graphHeight) {
    styleValueLabel(*valueLabel);
    trendDirectionImageView->setContentMode(UIViewContentMode::scaleAspectFit);
    trendDeltaLabel->setFont(font("SFProDisplay-Semibold", 16));
    stateLabel->setFont(font("SFProDisplay-Semibold", 16));
    normaLabel->setTextColor(hexColor("#7C848A"));
    normaLabel->setFont(font("SFProDisplay-Regular", 16));
    if (descriptionField) descriptionField->setNumberOfLines(0);
}

void ParameterTileView::setupViews() {
    TileView::setupViews();
    containerView->addSubview(valueLabel);
    containerView->addSubview(trendDirectionImageView);
    containerView->addSubview(trendDeltaLabel);
    containerView->addSubview(stateLabel);
    containerView->addSubview(normaLabel);
    if (descriptionField) containerView->addSubview(descriptionField);
}

// The views hang in a chain: the arrow and its delta follow the value label, the state line sits
// under the value, and the chart slot sits `graphTop_` under the state line. Moving the value
// label therefore moves everything else.
void ParameterTileView::setup() {
    TileView::setup();
    valueLabel->makeConstraints([](ConstraintMaker& make) {
        make.left().equalToSuperview();
        make.top().equalToSuperview().offset(15);
    });
    trendDirectionImageView->makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(valueLabel->rightAnchor()).offset(10);
        make.bottom().equalTo(valueLabel->bottomAnchor()).offset(-11);
        make.width().equalTo(10);
        make.height().equalTo(8);
    });
    trendDeltaLabel->makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(trendDirectionImageView->rightAnchor()).offset(5);
        make.centerY().equalTo(trendDirectionImageView->centerYAnchor()).offset(-1);
    });
    stateLabel->makeConstraints([&](ConstraintMaker& make) {
        make.left().equalToSuperview();
        make.top().equalTo(valueLabel->bottomAnchor());
    });
    normaLabel->makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(stateLabel->rightAnchor()).offset(4);
        make.centerY().equalTo(stateLabel);
    });
    // The chart slot is the tile's own child, so its top follows the state line across views.
    graphView->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(stateLabel->bottomAnchor()).offset(graphTop_);
        make.height().equalTo(graphHeight_);
    });
}

void ParameterTileView::showInterpretation(const HealthVariability& item,
                                           const Interpreter& interpreter) {
    // Without a field the interpretation is not shown here; the HRV tile puts it in its value line
    // instead.
    if (descriptionField) descriptionField->setText(interpreter(type, item).interpretation);
    const auto range = interpreter(type, item).range;
    stateLabel->setText(range.first);
    stateLabel->setTextColor(range.second);
    normaLabel->setText("| " + interpreter(type, item).standard);
    // Sizing comes after the texts are set, because `sizeToFit` measures the current content.
    stateLabel->sizeToFit();
    normaLabel->sizeToFit();
}

void ParameterTileView::showTrend(const HealthVariability& item, const Interpreter& interpreter,
                                  const Trend& trend, const std::vector<HealthVariability>& earlier,
                                  const std::function<double(const HealthVariability&)>& value,
                                  TrendLook look, bool withUnit) {
    // With nothing to compare, the trend function is not called and the arrow and delta stay as
    // they are.
    if (earlier.empty()) return;
    const auto result = trend(trendValues(item, earlier, value));
    // The qualifier is needed: inside this class the plain name finds the member function, which
    // hides the namespace's `showTrend`.
    HRVResult::showTrend(*trendDirectionImageView, *trendDeltaLabel, result, look,
                         withUnit ? interpreter(type, item).unit : std::string());
}

// The earlier list must come newest first. For example, earlier {Tuesday, Monday} with `item` from
// Wednesday gives Monday, Tuesday, Wednesday. The result is a new list, so the caller's order is
// untouched.
std::vector<HealthVariability>
ParameterTileView::chronological(const HealthVariability& item,
                                 const std::vector<HealthVariability>& earlier) {
    std::vector<HealthVariability> list(earlier.rbegin(), earlier.rend());
    list.push_back(item);
    return list;
}

} // namespace HRVResult
