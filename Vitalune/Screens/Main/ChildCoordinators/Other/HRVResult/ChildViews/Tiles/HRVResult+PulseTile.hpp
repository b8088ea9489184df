#pragma once
// The pulse tile: the mean heart rate with its unit and trend (a rise is red), band and norm, a
// histogram of the beat intervals in 50-ms buckets split into the tachycardia, normal and
// bradycardia series of the user's age and gender, the three zone shares and the interpretation.
// The compact form ends under the chart. Made with make<PulseTileView>(type); main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Tiles/HRVResult+ParameterTile.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/BarChart/RestPulseChart.hpp"

#include <array>
#include <map>

namespace HRVResult {

class PulseTileView : public ParameterTileView {
public:
    // Bounds of the normal beat interval, ms: longer than `bradycardia` is too slow, shorter than
    // `tachycardia` too fast.
    struct IntervalBounds {
        double bradycardia = 0;
        double tachycardia = 0;
    };
    // Whole per cent of the intervals in each zone; the three add up to 100 unless both rounded
    // shares together pass 100, when the normal share stays 0.
    struct ZoneShares {
        std::int64_t tachycardia = 0;
        std::int64_t normocardia = 100;
        std::int64_t bradycardia = 0;
        bool operator==(const ZoneShares&) const = default;
    };
    using Histogram = std::map<int, double>; // bucket (ms) to share of the intervals

    explicit PulseTileView(HealthMonitor::InterpretationType type);

    [[nodiscard]] std::string className() const override { return "PulseTileView"; }

    [[nodiscard]] static IntervalBounds normalIntervalBounds(std::int64_t age, bool isMale);
    [[nodiscard]] static ZoneShares zoneShares(const std::vector<double>& rrIntervals,
                                               std::int64_t age, bool isMale);
    // Tachycardia, normal and bradycardia buckets, in that order.
    [[nodiscard]] static std::array<Histogram, 3>
    restPulseHistograms(const HealthVariability& item, std::int64_t age, bool isMale);
    void configureChart(const HealthVariability& item, std::int64_t age, bool isMale);

    void configure(const HealthVariability& item, const Interpreter& interpreter,
                   const Trend& trend, std::int64_t age, bool isMale,
                   const std::vector<HealthVariability>& prevHealthVariabilityItems,
                   bool isCompact) override;

    const std::shared_ptr<UIImageView> tachycardiaIconImageView =
        Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> tachycardiaLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIImageView> normocardiaIconImageView =
        Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> normocardiaLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIImageView> bradycardiaIconImageView =
        Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> bradycardiaLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<RestPulseChart> chartView = make<RestPulseChart>();

protected:
    void setupViews() override;
    void setup() override;
};

} // namespace HRVResult
