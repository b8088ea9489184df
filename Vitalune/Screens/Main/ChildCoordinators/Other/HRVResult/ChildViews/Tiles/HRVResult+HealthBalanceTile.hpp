#pragma once
// The health-balance tile: the balance as a whole percentage, its trend (a rise is green), band,
// norm, a balance bar chart from the oldest earlier measurement to this one, and the
// interpretation. Made with make<HealthBalanceTileView>(type); main queue only.

#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Tiles/HRVResult+ParameterTile.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/BarChart/CustomBarChartView.hpp"

namespace HRVResult {

class HealthBalanceTileView : public ParameterTileView {
public:
    explicit HealthBalanceTileView(HealthMonitor::InterpretationType type);

    [[nodiscard]] std::string className() const override { return "HealthBalanceTileView"; }

    void configure(const HealthVariability& item, const Interpreter& interpreter,
                   const Trend& trend, std::int64_t age, bool isMale,
                   const std::vector<HealthVariability>& prevHealthVariabilityItems,
                   bool isCompact) override;

    const std::shared_ptr<BalanceChartView> chartView = make<BalanceChartView>();

protected:
    void setupViews() override;
    void setup() override;
};

} // namespace HRVResult
