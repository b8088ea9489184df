#pragma once
// One point of the app's timelines and bar charts: the measurement it stands for, its value (a
// percentage, or beats per minute for heart rate) or several values, its parameter, date, an
// optional ready x label, its x position and the colour its point is drawn in.

#include "Foundation/Date.hpp"
#include "HealthMonitor/Service/HMHealthMonitor+Service.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIFont.hpp"
#include "Vitalune/Models/Storage/HealthVariability.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+InterpretationType.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

struct TimelineChartItem {
    // The result screens' interpretation operation; only its range colour is used here.
    using Interpreter = std::function<HMHealthMonitor::Interpretation(
        HealthMonitor::InterpretationType, const HealthVariability&)>;

    std::optional<HealthVariability> item;
    std::optional<double> value;
    std::optional<std::vector<double>> values;
    HealthMonitor::InterpretationType type = HealthMonitor::InterpretationType::summary;
    Foundation::Date date;
    std::optional<std::string> chartLabel;
    int index = 0;
    Interpreter interpreter;
    std::optional<UIColor> pointColor;
    std::optional<UIFont> font;

    // The point's colour: `pointColor`; black without a value; the parameter's bands for stress,
    // energy, tension and HRV; the interpreter's range colour for heart rate (black without
    // interpreter or measurement); the componentless colour for every other parameter.
    [[nodiscard]] UIColor resolvedPointColor() const;
};
