/*
 * Draws a day's readiness readings as bars over a percentage grid, with hour labels below. draw()
 * paints the grid into the graphics context, then works out when the shifted day began and adds
 * the bars and a time marker as layers of markupView. The readings must run from newest to oldest:
 * the first one sets the reference time, and drawBars() goes leftwards, ending each bar where the
 * newer one starts.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Readiness/ChildViews/Readiness+TimelineProgressView.hpp"

#include "CoreGraphics/CGContext.hpp"
#include "Foundation/Calendar.hpp"
#include "Foundation/Characters.hpp"
#include "Foundation/Shared.hpp"
#include "QuartzCore/CAGradientLayer.hpp"
#include "QuartzCore/CALayer.hpp"
#include "QuartzCore/CAShapeLayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/NSAttributedString.hpp"
#include "UIKit/UIBezierPath.hpp"
#include "UIKit/UIGraphics.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Extensions/UIKit/NSMutableAttributedString+TextStyle.hpp"
#include "Vitalune/Extensions/UIKit/UILabel+TextStyle.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"

#include <cmath>
#include <string>

namespace {

// Half an hour, the width of a slot.
constexpr double slotSeconds = 1800;
// 48 slots of 1800 seconds make up 24 hours.
constexpr int slotsPerDay = 48;

UIColor labelColor() { return DashboardView::PanelText::namedColor("secondary_white").withAlphaComponent(0.25); }

std::shared_ptr<NSMutableAttributedString> percentText(int percent) {
    const auto text = NSMutableAttributedString::make(
        std::to_string(percent), {{NSAttributedString::Key::foregroundColor, labelColor()}});
    applyLineHeight(*text, TextStyle::regular12, NSTextAlignment::natural);
    return text;
}

// Now when the newest reading is of today's calendar day, else the newest reading's date.
Foundation::Date referenceTime(const ReadinessEntry& newest) {
    const auto calendar = Foundation::Calendar::current();
    const auto now = Foundation::Date::now();
    return calendar.startOfDay(newest.date) == calendar.startOfDay(now) ? now : newest.date;
}

const char* barColorName(double readiness, bool beforeDayStart) {
    return beforeDayStart ? "primary_gray" : readinessLevelColorName(readinessLevel(readiness));
}

// Keeps NaN and infinity out of layer frames; the marker then falls back to the left edge.
double finiteOrZero(double value) { return std::isfinite(value) ? value : 0; }

} // namespace

ReadinessTimelineProgressView::ReadinessTimelineProgressView()
    : ReadinessTimelineProgressView(CGRect::zero()) {}

ReadinessTimelineProgressView::ReadinessTimelineProgressView(const CGRect& frame)
    : AppSubView(frame) {}

void ReadinessTimelineProgressView::setup() {
    AppSubView::setup();
    xAxisLabelsStack->setDistribution(UIStackView::Distribution::fillEqually);
    xAxisLabelsStack->setAxis(UILayoutConstraintAxis::horizontal);
    addSubview(markupView);
    addSubview(xAxisLabelsStack);
    setBackgroundColor(UIColor::clearColor());
    markupView->makeConstraints(
        [](ConstraintMaker& make) { make.top().left().right().equalToSuperview(); });
    xAxisLabelsStack->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(markupView->bottomAnchor()).offset(4);
        make.bottom().left().right().equalToSuperview();
    });
    const auto calendar = Foundation::Calendar::current();
    for (const int hour : {0, 6 + timelineOffset, 12 + timelineOffset, 18 + timelineOffset}) {
        const auto label = Foundation::makeShared<UILabel>();
        label->setTextColor(labelColor());
        // The hour on today's calendar day: only its time of day is shown.
        if (const auto date = calendar.date(hour, 0, 0, Foundation::Date::now())) {
            label->setText(DashboardView::PanelText::uppercased(
                DashboardView::PanelText::shortTimeText(*date)));
            setParagraphStyle(*label, TextStyle::regular12);
        }
        // Added even if no date could be formed: an empty label still takes its equal share of the
        // width and keeps the others in place.
        xAxisLabelsStack->addArrangedSubview(label);
    }
}

void ReadinessTimelineProgressView::draw(const CGRect& rect) {
    AppSubView::draw(rect);
    // Layers outlast a drawing pass, so the previous ones are removed or they would pile up. The
    // list is copied first because removal changes it.
    for (const auto& layer : std::vector(markupView->layer()->sublayers())) layer->removeFromSuperlayer();
    const auto plot = markupView->frame();
    drawGrid(plot);
    if (timelineData.empty()) return;
    const auto reference = referenceTime(timelineData.front());
    const auto calendar = Foundation::Calendar::current();
    // Moving back by the offset before taking the start of day assigns the early hours to the day
    // before. With an offset of 4, a reference of 02:00 becomes 22:00 yesterday, so the day starts
    // at 04:00 yesterday.
    const auto shifted = calendar.date(Foundation::Calendar::Component::hour, -timelineOffset, reference);
    if (!shifted) return;
    const auto dayStart = calendar.date(Foundation::Calendar::Component::hour, timelineOffset,
                                        calendar.startOfDay(*shifted));
    if (!dayStart) return;
    drawBars(plot.size.height, plot.size.width / slotsPerDay, reference, *dayStart);
}

// Works in this view's coordinates, hence the plot's origin in every point; the bars are sublayers
// of markupView and count from its own corner.
void ReadinessTimelineProgressView::drawGrid(const CGRect& plot) {
    const auto context = UIGraphicsGetCurrentContext();
    if (!context) return;
    const auto height = plot.size.height;
    context->saveGState();
    context->setLineWidth(lineWidth);
    context->setLineDash(0, {2, 2});
    context->setStrokeColor(UIColor::whiteColor().withAlphaComponent(0.08).cgColor());
    // The zero test avoids a division by zero. One line width is held back so that the strokes at
    // both ends stay inside the plot.
    const double step = linesCount > 0 ? (height - lineWidth) / linesCount : 0;
    for (int i = 0; i < linesCount; ++i) {
        const auto y = plot.origin.y + lineWidth / 2 + i * step;
        context->beginPath();
        context->move({plot.origin.x, y});
        context->addLine({plot.origin.x + plot.size.width, y});
        context->strokePath();
        // Whole-number steps down from 100: four lines give 100, 75, 50 and 25, and the solid base
        // line stands for 0.
        const auto text = percentText(100 - i * 100 / linesCount);
        // The huge bounds keep the text from wrapping, so its natural width can be used to align
        // it right.
        const auto size =
            text->boundingRect({1e7, 1e7}, NSStringDrawingOptions::usesLineFragmentOrigin).size;
        text->draw(CGRect{{plot.origin.x + plot.size.width - size.width, y + 1}, size}, *context);
    }
    // The dash pattern is cleared for the solid base line.
    context->setLineDash(0, {});
    context->setStrokeColor(UIColor::whiteColor().withAlphaComponent(0.15).cgColor());
    const auto baseY = plot.origin.y + height - lineWidth / 2;
    context->beginPath();
    context->move({plot.origin.x, baseY});
    context->addLine({plot.origin.x + plot.size.width, baseY});
    context->strokePath();
    context->restoreGState();
}

void ReadinessTimelineProgressView::drawBars(CGFloat height, CGFloat slotWidth,
                                             Foundation::Date reference, Foundation::Date dayStart) {
    const auto& plotLayer = markupView->layer();
    const double sinceStart = reference.timeIntervalSince(dayStart) / slotSeconds;
    // Rounded up so the current half hour is covered whole: 5 h 10 min after the day's start is
    // 10.33 slots, which puts the marker at 11.
    const CGFloat markerX = slotWidth * std::ceil(finiteOrZero(sinceStart));
    const auto marker = Foundation::makeShared<CAGradientLayer>();
    marker->setFrame({markerX - 2, -1, 2, height + 2});
    marker->setCornerRadius(1);
    marker->setColors({DashboardView::PanelText::namedColor("primary_gray").cgColor(), DashboardView::PanelText::namedColor("primary_medium_black").cgColor()});
    plotLayer->addSublayer(marker);

    // Holds the left edge of the bar before, beginning at the marker. Readings in slots 10 and 5
    // with the marker at 11 give bars from 10 to 11 and from 5 to 10; an older reading in the same
    // slot gets no width.
    CGFloat right = markerX;
    for (const auto& reading : timelineData) {
        const double d = reading.date.timeIntervalSince(dayStart);
        // A reading from before the day's start is cut off at the left edge and drawn grey; those
        // older still get zero width.
        const CGFloat left = d < 0 ? 0 : slotWidth * std::floor(d / slotSeconds);
        const auto color = DashboardView::PanelText::namedColor(barColorName(reading.readiness, d < 0));
        const CGFloat barHeight = reading.readiness * height / 100;
        const auto bar = Foundation::makeShared<CAGradientLayer>();
        // Layer y grows downwards, so the top is the height less the bar, raised by one line width
        // to stand on the base line. A readiness of 80 in a plot 200 high gives a bar of 160.
        bar->setFrame({left, height - barHeight - lineWidth, right - left, barHeight});
        bar->setColors({color.withAlphaComponent(0.25).cgColor(), color.withAlphaComponent(0).cgColor()});
        const auto cap = Foundation::makeShared<CAShapeLayer>();
        // Centred on the bar's top edge, 2 above and 2 below it.
        cap->setPath(UIBezierPath::make(CGRect{0, -2, right - left, 4}, 2)->cgPath());
        cap->setFillColor(color.cgColor());
        bar->addSublayer(cap);
        // Inserted at the bottom, which keeps the marker and the newer bars' rounded caps on top.
        plotLayer->insertSublayer(bar, std::size_t{0});
        right = left;
    }
}
