#pragma once
// What the pulse, health-balance and index tiles share inside the tile card: the value line with
// the trend arrow and its delta, the state line (the band's name in its colour, then "| " and the
// norm), the chart slot's place, and the description field. Subclasses add their chart and fill
// the value. Made through the subclasses; main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Tiles/HRVResult+Tile.hpp"

#include <memory>
#include <vector>

namespace HRVResult {

class ParameterTileView : public TileView {
public:
    [[nodiscard]] std::string className() const override { return "ParameterTileView"; }

    const std::shared_ptr<UILabel> valueLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIImageView> trendDirectionImageView =
        Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> trendDeltaLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> stateLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> normaLabel = Foundation::makeShared<UILabel>();
    // Null on a tile without a description (the HRV tile).
    const std::shared_ptr<DescriptionField> descriptionField;

protected:
    // The chart slot sits `graphTop` below the state line and is `graphHeight` high.
    ParameterTileView(HealthMonitor::InterpretationType type, bool hasDescription,
                      CGFloat graphTop, CGFloat graphHeight);

    void setupViews() override;
    void setup() override;

    // The state, norm and (with a field) description from the record of the tile's parameter.
    void showInterpretation(const HealthVariability& item, const Interpreter& interpreter);
    // The trend line, only with earlier measurements.
    void showTrend(const HealthVariability& item, const Interpreter& interpreter,
                   const Trend& trend, const std::vector<HealthVariability>& earlier,
                   const std::function<double(const HealthVariability&)>& value, TrendLook look,
                   bool withUnit);
    // Earlier measurements reversed, then `item`: the chart's order, oldest first.
    [[nodiscard]] static std::vector<HealthVariability>
    chronological(const HealthVariability& item, const std::vector<HealthVariability>& earlier);

private:
    CGFloat graphTop_;
    CGFloat graphHeight_;
};

} // namespace HRVResult
