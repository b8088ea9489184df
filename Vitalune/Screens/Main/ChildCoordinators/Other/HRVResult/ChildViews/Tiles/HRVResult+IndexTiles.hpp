#pragma once
// The index tiles: stress, energy and tension (whole percentages with their interpretation) and
// HRV (the interpretation percentage with the score in brackets, no description). Each shows its
// value, the trend against the earlier measurements, the band and norm, and a chart of the index
// from the oldest earlier measurement to this one. A rise is red for stress and tension, green for
// energy and HRV. Made with make<T>(type); main queue only.

#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Tiles/HRVResult+ParameterTile.hpp"

#include <optional>
#include <string_view>

namespace HRVResult {

class IndexTileView : public ParameterTileView {
public:
    [[nodiscard]] std::string className() const override { return "IndexTileView"; }

    void configure(const HealthVariability& item, const Interpreter& interpreter,
                   const Trend& trend, std::int64_t age, bool isMale,
                   const std::vector<HealthVariability>& prevHealthVariabilityItems,
                   bool isCompact) override;

protected:
    IndexTileView(HealthMonitor::InterpretationType type, bool hasDescription);
    void setup() override;

    // The index the tile shows.
    [[nodiscard]] virtual double index(const HealthVariability& item) const = 0;
    [[nodiscard]] virtual TrendLook trendLook() const = 0;
    // The chart point of a measurement; nothing leaves it out.
    [[nodiscard]] virtual std::optional<double> chartValue(const HealthVariability& item,
                                                           const Interpreter& interpreter) const;
    [[nodiscard]] virtual std::string valueText(const HealthVariability& item,
                                                const Interpreter& interpreter) const;
    [[nodiscard]] virtual bool deltaHasUnit() const { return true; }
};

class StressTileView : public IndexTileView {
public:
    explicit StressTileView(HealthMonitor::InterpretationType type) : IndexTileView(type, true) {}
    [[nodiscard]] std::string className() const override { return "StressTileView"; }
    void configure(const HealthVariability& item, const Interpreter& interpreter,
                   const Trend& trend, std::int64_t age, bool isMale,
                   const std::vector<HealthVariability>& prevHealthVariabilityItems,
                   bool isCompact) override;

protected:
    [[nodiscard]] double index(const HealthVariability& item) const override;
    [[nodiscard]] TrendLook trendLook() const override { return {false}; }
};

class EnergyTileView : public IndexTileView {
public:
    explicit EnergyTileView(HealthMonitor::InterpretationType type) : IndexTileView(type, true) {}
    [[nodiscard]] std::string className() const override { return "EnergyTileView"; }

protected:
    [[nodiscard]] double index(const HealthVariability& item) const override;
    [[nodiscard]] TrendLook trendLook() const override { return {true}; }
};

class TensionTileView : public IndexTileView {
public:
    explicit TensionTileView(HealthMonitor::InterpretationType type) : IndexTileView(type, true) {}
    [[nodiscard]] std::string className() const override { return "TensionTileView"; }

protected:
    [[nodiscard]] double index(const HealthVariability& item) const override;
    [[nodiscard]] TrendLook trendLook() const override { return {false}; }
};

class HrvTileView : public IndexTileView {
public:
    explicit HrvTileView(HealthMonitor::InterpretationType type) : IndexTileView(type, false) {}
    [[nodiscard]] std::string className() const override { return "HrvTileView"; }

    // The interpretation percentage as a number: the text without its "%" signs, read whole in the
    // C locale with no leading white space ("63%" gives 63; "", " 63%" and "63 %" give nothing).
    [[nodiscard]] static std::optional<double> percentage(std::string_view interpretation);

protected:
    [[nodiscard]] double index(const HealthVariability& item) const override;
    [[nodiscard]] TrendLook trendLook() const override { return {true}; }
    [[nodiscard]] std::optional<double> chartValue(const HealthVariability& item,
                                                   const Interpreter& interpreter) const override;
    [[nodiscard]] std::string valueText(const HealthVariability& item,
                                        const Interpreter& interpreter) const override;
    [[nodiscard]] bool deltaHasUnit() const override { return false; }
};

} // namespace HRVResult
