#pragma once
// The readiness of one day as a step chart: 48 half-hour slots from left to right, each reading a
// translucent bar as tall as its score in its level's colour, lasting until the next reading, and
// a thin marker at the current time (or at the last reading of a past day). Dashed guide lines
// with percentages and four time labels complete it. Every draw rebuilds the plotting area's
// layers (two per reading and one for the marker) and the grid from `timelineData`. Made with
// make<ReadinessTimelineProgressView>(); main queue only.

#include "Foundation/Date.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/UIStackView.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Readiness/ChildViews/ReadinessProgressView/ReadinessProgressView.hpp"

#include <vector>

class ReadinessTimelineProgressView : public AppSubView {
public:
    ReadinessTimelineProgressView();
    explicit ReadinessTimelineProgressView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "TimelineProgressView"; }

    // Dashed guide lines.
    int linesCount = 5;
    // Of the guide lines and the base line, in points; also lifts the bars off the bottom.
    double lineWidth = 1.0;
    // Hours by which the chart's day is shifted from midnight; always 0 in the app.
    int timelineOffset = 0;
    // The readings, newest first. Assigning it does not redraw: the chart draws its data whenever
    // it is displayed.
    std::vector<ReadinessEntry> timelineData;

    const std::shared_ptr<UIView> markupView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UIStackView> xAxisLabelsStack = Foundation::makeShared<UIStackView>();

    void draw(const CGRect& rect) override;

protected:
    void setup() override;

private:
    void drawGrid(const CGRect& plot);
    void drawBars(CGFloat height, CGFloat slotWidth, Foundation::Date reference,
                  Foundation::Date dayStart);
};
