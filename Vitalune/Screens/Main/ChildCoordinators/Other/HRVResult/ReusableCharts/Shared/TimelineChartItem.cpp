/*
 * Chooses a point's colour by fixed rules: an explicit colour wins, even for an item without a
 * value, then the parameter decides. Most of the bands are fixed thresholds here, while heart rate
 * asks the interpreter.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/Shared/TimelineChartItem.hpp"

namespace {

enum class Band { green, orange, red };

UIColor color(Band band) {
    const char* name = band == Band::green    ? "secondary_green"
                       : band == Band::orange ? "secondary_orange"
                                              : "secondary_red";
    return UIColor::named(name).value_or(UIColor::blackColor());
}

// Bounds are inclusive on the side the table names.
Band lowIsGood(double v, double green, double orange) {
    // For stress, 60 is green, 60.5 and 90 are orange, and 91 is red.
    return v <= green ? Band::green : v <= orange ? Band::orange : Band::red;
}
Band highIsGood(double v, double red, double orange) {
    // The limits rise from the bad end: for HRV, 10 is red, 75 is orange and 76 is green.
    return v <= red ? Band::red : v <= orange ? Band::orange : Band::green;
}

} // namespace

UIColor TimelineChartItem::resolvedPointColor() const {
    using Type = HealthMonitor::InterpretationType;
    if (pointColor) return *pointColor;
    if (!value) return UIColor::blackColor();
    const double v = *value;
    switch (type) {
    case Type::stress: return color(lowIsGood(v, 60, 90));
    case Type::energy: return color(highIsGood(v, 20, 30));
    case Type::tension: return color(lowIsGood(v, 2, 6));
    case Type::hrv: return color(highIsGood(v, 10, 75));
    case Type::bpm:
        // Both are needed: calling an empty std::function throws, and reading an empty optional is
        // undefined.
        if (!interpreter || !item) return UIColor::blackColor();
        return interpreter(type, *item).range.second;
    default: return UIColor(0, 0, 0, 0);
    }
}
