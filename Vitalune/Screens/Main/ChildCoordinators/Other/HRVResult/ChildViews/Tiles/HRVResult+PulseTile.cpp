/*
 * Fills the pulse tile with the mean rate, the shares of fast, normal and slow beats, and a
 * histogram of the beat intervals split into the same three zones. Both splits take their limits
 * from `normalIntervalBounds`, which turns a normal rate range for the age and gender into
 * interval lengths. The shares test the raw intervals while the histogram tests 50 ms buckets, so
 * near a limit the two can differ. `configure` also sets the card's bottom edge, which depends on
 * the compact flag.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Tiles/HRVResult+PulseTile.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "Vitalune/Extensions/Double+Rounding.hpp"

#include <algorithm>
#include <limits>
#include <cmath>
#include <cstdlib>

namespace HRVResult {

namespace {

// Serves both the value text and the trend, so the two compare the same mean.
double meanRate(const HealthVariability& item) { return item.bpm.mean; }

// The normal resting rate (bpm) by gender and age.
struct RateRow {
    bool isMale;
    std::int64_t upToAge; // inclusive; the last row of each gender has no limit
    double lower;
    double upper;
};
constexpr std::int64_t noLimit = std::numeric_limits<std::int64_t>::max();
// Within a gender the ages must rise, because the first row that fits is taken. A man of 40 passes
// the row up to 35 and gets the row up to 45, with 50 to 82 bpm. The `noLimit` rows catch the
// remaining ages.
constexpr RateRow rateRows[] = {
    {true, 35, 49, 81},        {true, 45, 50, 82},  {true, 55, 50, 83},
    {true, 65, 51, 81},        {true, noLimit, 50, 79},
    {false, 25, 54, 84},       {false, 35, 54, 82}, {false, 45, 54, 84},
    {false, 55, 54, 83},       {false, 65, 54, 83}, {false, noLimit, 54, 84},
};

void styleZone(UIImageView& icon, const char* hex, UILabel& label) {
    icon.setBackgroundColor(hexColor(hex));
    label.setTextColor(hexColor("#7C848A"));
    label.setFont(font("SFProDisplay-Regular", 16));
}

} // namespace

PulseTileView::PulseTileView(HealthMonitor::InterpretationType type)
    : ParameterTileView(type, true, 20, 170) {
    styleZone(*tachycardiaIconImageView, "#FF6D7D", *tachycardiaLabel);
    styleZone(*normocardiaIconImageView, "#6EB47F", *normocardiaLabel);
    styleZone(*bradycardiaIconImageView, "#F4A335", *bradycardiaLabel);
}

PulseTileView::IntervalBounds PulseTileView::normalIntervalBounds(std::int64_t age, bool isMale) {
    for (const auto& row : rateRows) {
        if (row.isMale == isMale && age <= row.upToAge) {
            // A minute has 60000 ms, so a rate becomes an interval by division and the order turns
            // round: the lowest rate gives the longest normal interval. For a man of 30, 49 to 81
            // bpm becomes about 1224.5 down to 740.7 ms.
            return {60000 / row.lower, 60000 / row.upper};
        }
    }
    return {};
}

PulseTileView::ZoneShares PulseTileView::zoneShares(const std::vector<double>& rrIntervals,
                                                    std::int64_t age, bool isMale) {
    const auto bounds = normalIntervalBounds(age, isMale);
    double fast = 0;
    double slow = 0;
    for (const double rr : rrIntervals) {
        // A short interval means a fast beat. An interval equal to a limit counts as normal.
        if (rr < bounds.tachycardia) ++fast;
        if (rr > bounds.bradycardia) ++slow;
    }
    const auto n = static_cast<double>(rrIntervals.size());
    ZoneShares shares;
    shares.tachycardia = roundedInt(fast * 100 / n);
    shares.bradycardia = roundedInt(slow * 100 / n);
    // The normal share is what remains, so the three normally add up to 100: 2 fast and 1 slow of
    // 10 give 20, 10 and 70. If both other shares round up, as 12.5 and 87.5 can, the rest would
    // be -1, so it is held at 0.
    shares.normocardia = std::max<std::int64_t>(0, 100 - shares.tachycardia - shares.bradycardia);
    return shares;
}

std::array<PulseTileView::Histogram, 3>
PulseTileView::restPulseHistograms(const HealthVariability& item, std::int64_t age, bool isMale) {
    constexpr int firstKey = 50;
    constexpr int lastKey = 2000;
    constexpr int step = 50;
    std::map<int, int> counts;
    std::size_t counted = 0;
    // An interval that is not finite has no bucket; the shares are of the intervals counted.
    for (const double rr : item.bpm.rrIntervals) {
        if (!std::isfinite(rr)) continue;
        // The clamp comes before the cast, because converting a double that is outside the
        // integer's range is undefined behaviour. Huge values still end in the last bucket.
        const std::int64_t ms = static_cast<std::int64_t>(std::trunc(std::clamp(rr, -1e9, 1e9)));
        int nearest = firstKey;
        for (int key = firstKey; key <= lastKey; key += step) {
            // The strict comparison keeps the lower key on a tie: 75 goes to 50, not 100. Values
            // outside 50 to 2000 land in the nearest end bucket.
            if (std::llabs(key - ms) < std::llabs(nearest - ms)) nearest = key;
        }
        ++counts[nearest];
        ++counted;
    }
    Histogram all;
    for (const auto& [key, count] : counts) {
        // Dividing by `counted` makes the shares add up to 1. With nothing counted the map is
        // empty and this loop does not run, so there is no division by zero.
        all[key] = static_cast<double>(count) / static_cast<double>(counted);
    }
    const int highest = all.empty() ? 0 : all.rbegin()->first;
    // Pads the histogram to at least seven bars with empty buckets above the highest one. Keys 800
    // and 850 gain 900 to 1100; with no data the bars are 50 to 350. Each new key is beyond the
    // existing ones, so each pass adds one entry and no count is overwritten.
    for (int extra = 1; all.size() < 7; ++extra) all[highest + extra * step] = 0;

    const auto bounds = normalIntervalBounds(age, isMale);
    const auto fastBound = static_cast<int>(std::trunc(bounds.tachycardia));
    const auto slowBound = static_cast<int>(std::trunc(bounds.bradycardia));
    std::array<Histogram, 3> zones;
    for (const auto& [key, share] : all) {
        // Whole buckets are assigned by key. For a man of 30 the limits are cut to 740 and 1224,
        // so 700 is fast, 750 to 1200 are normal and 1250 is slow. An interval of 735 ms is in
        // bucket 750 and so normal here, though `zoneShares` counts it as fast.
        const std::size_t zone = key < fastBound ? 0 : key <= slowBound ? 1 : 2;
        zones[zone][key] = share;
    }
    return zones;
}

void PulseTileView::configureChart(const HealthVariability& item, std::int64_t age, bool isMale) {
    const auto zones = restPulseHistograms(item, age, isMale);
    // The order must match the zone indexes from `restPulseHistograms`: 0 fast, 1 normal, 2 slow.
    constexpr RestPulseChartModelType types[] = {RestPulseChartModelType::tachycardia,
                                                 RestPulseChartModelType::normal,
                                                 RestPulseChartModelType::bradycardia};
    std::vector<RestPulseChartModel> models;
    for (std::size_t i = 0; i < zones.size(); ++i) {
        // A zone without buckets gets no model. A zone holding only padding still gets one, since
        // its map has entries.
        if (!zones[i].empty()) models.push_back({zones[i], types[i]});
    }
    chartView->configure(models);
}

void PulseTileView::setupViews() {
    ParameterTileView::setupViews();
    containerView->addSubview(tachycardiaIconImageView);
    containerView->addSubview(tachycardiaLabel);
    containerView->addSubview(normocardiaIconImageView);
    containerView->addSubview(normocardiaLabel);
    containerView->addSubview(bradycardiaIconImageView);
    containerView->addSubview(bradycardiaLabel);
    graphView->addSubview(chartView);
}

// The three zone rows stack under the chart slot, each hung from the icon above it, and the
// description follows the last. The bottom of `containerView` is left to `configure`.
void PulseTileView::setup() {
    ParameterTileView::setup();
    const auto zoneRow = [](const std::shared_ptr<UIImageView>& icon,
                            const std::shared_ptr<UILabel>& label, NSLayoutYAxisAnchor top,
                            CGFloat offset) {
        icon->makeConstraints([&](ConstraintMaker& make) {
            make.left().equalToSuperview();
            make.top().equalTo(top).offset(offset);
            make.size().equalTo(14);
        });
        label->makeConstraints([&](ConstraintMaker& make) {
            make.left().equalTo(icon->rightAnchor()).offset(10);
            make.centerY().equalTo(icon);
        });
    };
    zoneRow(tachycardiaIconImageView, tachycardiaLabel, graphView->bottomAnchor(), 20);
    zoneRow(normocardiaIconImageView, normocardiaLabel, tachycardiaIconImageView->bottomAnchor(), 10);
    zoneRow(bradycardiaIconImageView, bradycardiaLabel, normocardiaIconImageView->bottomAnchor(), 10);
    descriptionField->makeConstraints([&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(1);
        make.right().equalToSuperview().offset(-1);
        make.top().equalTo(bradycardiaIconImageView->bottomAnchor()).offset(15);
    });
    chartView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
}

void PulseTileView::configure(const HealthVariability& item, const Interpreter& interpreter,
                              const Trend& trend, std::int64_t age, bool isMale,
                              const std::vector<HealthVariability>& prevHealthVariabilityItems,
                              bool isCompact) {
    configureChart(item, age, isMale);
    valueLabel->setText(roundedText(meanRate(item)) + " " + interpreter(type, item).unit);
    showInterpretation(item, interpreter);
    showTrend(item, interpreter, trend, prevHealthVariabilityItems, meanRate, {false}, true);

    const auto shares = zoneShares(item.bpm.rrIntervals, age, isMale);
    const auto line = [](const char* key, std::int64_t share) {
        return localized(key) + ": " + std::to_string(share) + "%";
    };
    tachycardiaLabel->setText(line("bpm_tachycardia", shares.tachycardia));
    bradycardiaLabel->setText(line("bpm_bradycardia", shares.bradycardia));
    normocardiaLabel->setText(line("bpm_normocardia", shares.normocardia));

    if (!isCompact) {
        containerView->makeConstraints([&](ConstraintMaker& make) {
            make.bottom().equalTo(descriptionField->bottomAnchor()).offset(5);
        });
        return;
    }
    // In compact form the card ends under the chart. Hiding the views below is not enough by
    // itself, because a hidden view keeps its constraints and its place in the layout.
    containerView->makeConstraints([&](ConstraintMaker& make) {
        make.bottom().equalTo(graphView->bottomAnchor()).offset(5);
    });
    for (const auto& view : std::initializer_list<std::shared_ptr<UIView>>
         {std::static_pointer_cast<UIView>(descriptionField),
          std::static_pointer_cast<UIView>(tachycardiaLabel),
          std::static_pointer_cast<UIView>(normocardiaLabel),
          std::static_pointer_cast<UIView>(bradycardiaLabel),
          std::static_pointer_cast<UIView>(tachycardiaIconImageView),
          std::static_pointer_cast<UIView>(normocardiaIconImageView),
          std::static_pointer_cast<UIView>(bradycardiaIconImageView)}) {
        view->setHidden(true);
    }
}

} // namespace HRVResult
