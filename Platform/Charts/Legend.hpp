#pragma once
// The chart's legend: one row of entries (a form in its colour, then the label) along the bottom
// of the chart. Without custom entries, one entry per data set, or one per stack label for a
// stacked set.

#include "UIKit/UIColor.hpp"
#include "UIKit/UIFont.hpp"

#include <optional>
#include <string>
#include <vector>

struct LegendEntry {
    std::string label;
    UIColor formColor = UIColor::blackColor();
};

class Legend {
public:
    enum class Orientation { horizontal, vertical };
    enum class HorizontalAlignment { left, center, right };
    enum class Form { none, square, circle };

    bool enabled = true;
    Orientation orientation = Orientation::horizontal;
    HorizontalAlignment horizontalAlignment = HorizontalAlignment::left;
    UIFont font = UIFont::systemFont(10);
    UIColor textColor = UIColor::blackColor();
    Form form = Form::square;
    double formSize = 8;
    double xEntrySpace = 6;
    double formToTextSpace = 5;
    double yOffset = 3;

    void setCustom(std::vector<LegendEntry> entries) { custom_ = std::move(entries); }
    void resetCustom() { custom_.reset(); }
    [[nodiscard]] const std::optional<std::vector<LegendEntry>>& custom() const { return custom_; }

    // Filled by the chart from its data (or the custom entries) before it lays out.
    std::vector<LegendEntry> entries;
    // The height the legend needs below the plot (its row, without yOffset); 0 with no entries.
    [[nodiscard]] double neededHeight() const;

private:
    std::optional<std::vector<LegendEntry>> custom_;
};
