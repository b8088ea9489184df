#pragma once
// A selection record: the selected entry's x and y, where it is drawn in the chart's coordinates
// (xPx, yPx, in points), its data set and, for stacked bars, the segment (-1: the whole bar).

struct Highlight {
    double x = 0;
    double y = 0;
    double xPx = 0;
    double yPx = 0;
    int dataSetIndex = 0;
    int stackIndex = -1;

    // Two records select the same thing when their x, data set and segment agree.
    [[nodiscard]] bool selectsSame(const Highlight& other) const {
        return x == other.x && dataSetIndex == other.dataSetIndex &&
               stackIndex == other.stackIndex;
    }
};
