#pragma once
// One heart score on its way to the heart-score trend chart: the score, the moment it belongs to
// and the point's place along the chart's horizontal axis (0 until the chart numbers its points).
// A plain value.

#include "Foundation/Date.hpp"

#include <iosfwd>

struct HeartAgePoint {
    int heartScore = 0;
    Foundation::Date date;
    int index = 0;

    bool operator==(const HeartAgePoint&) const = default;
};

std::ostream& operator<<(std::ostream& out, const HeartAgePoint& point);
