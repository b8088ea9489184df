/*
 * Lays out one percentage item and the tile that holds three of them over a summary text. An item
 * sets its colours and texts in the constructor, places its labels and rings in setup, and writes
 * its number only in didConstruct, since that step needs a shared pointer to the item. The tile's
 * configure throws the old items away, asks the interpreter for a record per indicator, and builds
 * fresh items from the title, band name and band colour it gets back. The tile's height follows
 * the description label, so a longer text makes a taller tile.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Tiles/HRVResult+SummaryTile.hpp"

#include "Foundation/Shared.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Extensions/Double+Rounding.hpp"
#include "Vitalune/Extensions/UIKit/UIView+Helpers.hpp"

#include <cmath>

namespace HRVResult {

namespace {
// Both rings of an item come from here so that they share one line width; with different widths
// the value ring would not cover the pale one exactly.
std::shared_ptr<Circular> ring(CGFloat percentage, const UIColor& color,
                               Circular::AnimationStyle style) {
    auto circular = Foundation::makeShared<Circular>(std::vector<CGFloat>{percentage},
                                                     std::vector<UIColor>{color}, style,
                                                     Circular::PercentageStyle::none);
    circular->setLineWidth(14);
    return circular;
}
} // namespace

// The ring is drawn from at least 2 while value_ keeps the real number, so 0 shows a sliver of
// ring around "0%" and 57 gives 57 in both. No upper limit is applied here.
SummaryItemView::SummaryItemView(std::string title, std::int64_t value, std::string state,
                                 UIColor color, bool isLarge)
    : backgroundRing(ring(100, hexColor("#CDD1D7", 0.25), Circular::AnimationStyle::none)),
      valueRing(ring(static_cast<CGFloat>(value > 2 ? value : 2), color,
                     isLarge ? Circular::AnimationStyle::animationFan
                             : Circular::AnimationStyle::none)),
      value_(value), isLarge_(isLarge) {
    titleLabel->setTextColor(namedColor("primary_gray"));
    titleLabel->setFont(font("SFProDisplay-Medium", 14));
    titleLabel->setTextAlignment(NSTextAlignment::center);
    titleLabel->setAdjustsFontSizeToFitWidth(true);
    titleLabel->setMinimumScaleFactor(0.5);
    valueLabel->setTextColor(hexColor("#1F242B"));
    valueLabel->setFont(font("SFProDisplay-Semibold", 14));
    valueLabel->setTextAlignment(NSTextAlignment::center);
    stateLabel->setFont(font("SFProDisplay-Semibold", 16));
    stateLabel->setTextAlignment(NSTextAlignment::center);
    stateLabel->setAdjustsFontSizeToFitWidth(true);
    stateLabel->setMinimumScaleFactor(0.5);
    titleLabel->setText(std::move(title));
    stateLabel->setText(std::move(state));
    stateLabel->setTextColor(color);
}

std::string SummaryItemView::stepText(double value) {
    // NaN and infinity become 0 first, because casting them to an integer is undefined behaviour.
    // 41.9 gives "41%" and -0.5 gives "0%".
    const double whole = std::isfinite(value) ? std::trunc(value) : 0;
    return std::to_string(static_cast<long long>(whole)) + "%";
}

void SummaryItemView::setupViews() {
    addSubview(titleLabel);
    addSubview(valueLabel);
    addSubview(stateLabel);
    // Later subviews draw on top, so the value ring must be added after the pale full ring or it
    // would be covered.
    addSubview(backgroundRing);
    addSubview(valueRing);
}

void SummaryItemView::setup() {
    AppSubView::setup();
    titleLabel->makeConstraints([](ConstraintMaker& make) {
        make.centerX().top().width().equalToSuperview();
    });
    valueLabel->makeConstraints([](ConstraintMaker& make) {
        make.center().width().equalToSuperview();
    });
    stateLabel->makeConstraints([](ConstraintMaker& make) {
        make.centerX().bottom().width().equalToSuperview();
    });
    // The rings are centred on the number, so they stay around it wherever it is placed. In the
    // tile's 120-point row a 66-point ring leaves 27 points above and below for the title and the
    // state.
    for (const auto& circular : {backgroundRing, valueRing}) {
        circular->makeConstraints([&](ConstraintMaker& make) {
            make.size().equalTo(66);
            make.center().equalTo(valueLabel);
        });
    }
}

void SummaryItemView::didConstruct() {
    AppSubView::didConstruct();
    // shared_from_this works only once a shared pointer owns the object, so this cannot move into
    // the constructor. The reference is weak because the item owns the label and the label keeps
    // the block; a strong one would form a cycle and neither would be freed.
    std::weak_ptr<SummaryItemView> weak =
        std::static_pointer_cast<SummaryItemView>(shared_from_this());
    valueLabel->formatBlock = [weak](double value) {
        return weak.expired() ? std::string() : stepText(value);
    };
    // The block is in place before counting starts, so the steps can go through stepText; the
    // other branch writes the finished text itself.
    if (isLarge_) {
        valueLabel->count(0, static_cast<double>(value_), 1.0);
    } else {
        valueLabel->setText(std::to_string(value_) + "%");
    }
}

SummaryTileView::SummaryTileView(HealthMonitor::InterpretationType type) : TileView(type) {
    stackView->setAxis(UILayoutConstraintAxis::horizontal);
    stackView->setDistribution(UIStackView::Distribution::fillEqually);
    stackView->setSpacing(8);
    separateLineImageView->setBackgroundColor(hexColor("#CDD1D7"));
    descriptionLabel->setTextColor(namedColor("primary_medium_black"));
    descriptionLabel->setFont(font("SFProDisplay-Regular", 16));
    descriptionLabel->setNumberOfLines(0);
}

void SummaryTileView::setupViews() {
    TileView::setupViews();
    containerView->addSubview(stackView);
    containerView->addSubview(separateLineImageView);
    containerView->addSubview(descriptionLabel);
}

void SummaryTileView::setup() {
    TileView::setup();
    // The base ties the tile's bottom to this container, so pinning the container to the label
    // lets the text set the height. The rows above take 10 + 120 + 10 + 1 + 15 = 156 points, and 5
    // more follow the text.
    containerView->makeConstraints([&](ConstraintMaker& make) {
        make.bottom().equalTo(descriptionLabel->bottomAnchor()).offset(5);
    });
    stackView->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(10);
        make.left().right().equalToSuperview();
        make.height().equalTo(120);
    });
    separateLineImageView->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(stackView->bottomAnchor()).offset(10);
        make.left().right().equalToSuperview();
        make.height().equalTo(1);
    });
    descriptionLabel->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(separateLineImageView->bottomAnchor()).offset(15);
        make.left().equalToSuperview().offset(1);
        make.right().equalToSuperview().offset(-1);
    });
}

void SummaryTileView::configure(const HealthVariability& item, const Interpreter& interpreter,
                                const Trend&, std::int64_t, bool,
                                const std::vector<HealthVariability>&, bool isCompact) {
    using HealthMonitor::InterpretationType;
    // Items from an earlier call go first; otherwise a second configure would add three more
    // beside them.
    removeAllArrangedSubviewsAndConstraints(*stackView);
    const std::pair<InterpretationType, double> indicators[] = {
        {InterpretationType::stress, item.bio.stress},
        {InterpretationType::tension, item.bio.tension},
        {InterpretationType::energy, item.bio.energy}};
    for (const auto& [indicator, value] : indicators) {
        const auto record = interpreter(indicator, item);
        // The record's range carries the band name first and its colour second. The last argument
        // is isLarge, so the items count up anew after each configure.
        stackView->addArrangedSubview(make<SummaryItemView>(uppercased(record.title),
                                                            roundedInt(value), record.range.first,
                                                            record.range.second, true));
    }
    descriptionLabel->setText(interpreter(InterpretationType::summary, item).interpretation);
    // The constructor set 0, meaning no limit, so the full text shows unless the compact form cuts
    // it.
    if (isCompact) descriptionLabel->setNumberOfLines(Device::hasNotch() ? 3 : 2);
}

} // namespace HRVResult
