/*
 * Lays out the scale labels, the marks and the ring so that all share one centre. The label sizes
 * set the insets, the insets set the marks' radius, and the ring takes what is left inside;
 * sizeThatFits() runs the same sums backwards to find the height. configure() writes the texts,
 * and the first draw starts the arc towards targetValue.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Result/ChildViews/Content/StressTest+ResultView+Graph+Gauge.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Extensions/Double+Rounding.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Result/ChildViews/Content/StressTest+ResultView+Graph+Gauge+AnimatedCircularProgress.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Result/ChildViews/Content/StressTest+ResultView+Graph+Gauge+Marks.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/StressTestStyle.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

StressTestResultGaugeView::StressTestResultGaugeView(Passkey)
    : marksView(Foundation::makeShared<StressTestResultGaugeMarksView>()),
      circularProgressView(StressTestResultGaugeAnimatedCircularProgressView::make()),
      arrowAxisSize(Device::isCompactLayout() ? 15 : 19) {}

std::shared_ptr<StressTestResultGaugeView> StressTestResultGaugeView::make() {
    auto gauge = Foundation::makeShared<StressTestResultGaugeView>(Passkey{});
    // The ring is a child of the marks view, so its frame is in the marks' coordinates, while the
    // labels use the gauge's own.
    gauge->marksView->addSubview(gauge->circularProgressView);
    gauge->addSubview(gauge->marksView);
    const UIFont font =
        StressTestStyle::font("Poppins-Medium", Device::isCompactLayout() ? 10 : 12);
    for (int i = 0; i < gauge->numberOfLabels; ++i) {
        const auto label = Foundation::makeShared<UILabel>();
        label->setTextColor(StressTestStyle::color("primary_gray"));
        label->setFont(font);
        gauge->addSubview(label);
        gauge->labels.push_back(label);
    }
    return gauge;
}

void StressTestResultGaugeView::configure(std::int64_t from, std::int64_t to) {
    const int steps = numberOfLabels - 1;
    for (int i = 0; i < numberOfLabels; ++i) {
        // Each value is rounded from the full span, so errors do not add up. A scale from 60 to
        // 165 has quarters of 26.25 and reads 60, 86, 113, 139, 165.
        const double value = static_cast<double>(i) * static_cast<double>(to - from) / steps;
        labels[i]->setText(std::to_string(from + roundedInt(value)));
    }
    // New texts can change the label widths, and with them the insets and the ring's size.
    setNeedsLayout();
}

// The wider of the two end labels sets both sides, which keeps the ring centred when their widths
// differ.
CGFloat StressTestResultGaugeView::sideInset(const CGSize& fitting) const {
    return std::max(labels.front()->sizeThatFits(fitting).width,
                    labels.back()->sizeThatFits(fitting).width) +
           labelPadding;
}

CGFloat StressTestResultGaugeView::topInset(const CGSize& fitting) const {
    return labelPadding + labels[2]->sizeThatFits(fitting).height;
}

void StressTestResultGaugeView::layoutSubviews() {
    UIView::layoutSubviews();
    const CGSize size = bounds().size;
    // The labels are sized first, because the placement below reads their bounds.
    for (const auto& label : labels)
        label->sizeToFit();
    const CGFloat side = sideInset(size);
    const CGFloat top = topInset(size);
    // Clamped at zero, so a gauge too small for its labels gets an empty marks box and not a
    // negative size.
    marksView->setFrame({side, top, std::max<CGFloat>(size.width - 2 * side, 0),
                         std::max<CGFloat>(size.height - top - arrowAxisSize / 2, 0)});
    // The ring's box stands on the marks' bottom edge, centred, inside the marks' radius.
    const CGSize marks = marksView->bounds().size;
    const CGFloat outer = std::min(marks.height, marks.width / 2);
    // Takes off the gap and the marks' line length: an outer radius of 100 on a device that is not
    // compact leaves 100 - 6 - 3 = 91.
    const CGFloat ring =
        std::max<CGFloat>(outer - (Device::isCompactLayout() ? 5 : 6) - marksView->lineLength, 0);
    circularProgressView->setFrame({marks.width / 2 - ring, marks.height - ring, 2 * ring, ring});
    // Label j at (4 - j) quarters of the half circle from the right, on the marks' radius plus
    // the padding; the outer ones stand clear of the ring's ends with their baselines on its
    // centre line.
    const CGPoint centre{marksView->frame().midX(), marksView->frame().maxY()};
    const CGFloat at = outer + labelPadding;
    for (std::size_t j = 0; j < labels.size(); ++j) {
        const int k = static_cast<int>(labels.size() - 1 - j);
        const double angle = k * M_PI / 4;
        const CGSize labelSize = labels[j]->bounds().size;
        // Labels on the right move out by half their width, those on the left do the opposite, and
        // the top one stays centred. The first label has k = 4, an angle of 180 degrees, and moves
        // left.
        const CGFloat shift = k <= 1 ? labelSize.width / 2 : k == 2 ? 0 : -labelSize.width / 2;
        // Taking off half the height puts the label's bottom on the point. UIKit's descender is
        // negative, so subtracting it lowers the label until its baseline lies there.
        labels[j]->setCenter({centre.x + at * std::cos(angle) + shift,
                              centre.y - at * std::sin(angle) - labelSize.height / 2 -
                                  labels[j]->font().descender()});
    }
}

void StressTestResultGaugeView::draw(const CGRect& rect) {
    UIView::draw(rect);
    // The system may draw again at any time; the flag keeps the arc from growing again. A
    // targetValue set after the first draw is therefore not shown.
    if (didOnce) return;
    didOnce = true;
    circularProgressView->setProgress(targetValue, 1.0);
}

// The marks' height is half their width. With width 300, side inset 30, top inset 20 and an axis
// size of 19, the result is 120 + 20 + 9.5 = 149.5, and layout then gets back a marks box of 240 ×
// 120.
CGSize StressTestResultGaugeView::sizeThatFits(const CGSize& size) const {
    return {size.width,
            (size.width - 2 * sideInset(size)) / 2 + topInset(size) + arrowAxisSize / 2};
}

CGSize StressTestResultGaugeView::intrinsicContentSize() const {
    const auto parent = superview();
    // The width follows the superview, less 16 pt; without a superview the gauge's own bounds
    // stand in. The height is left unbounded because it is derived from the width.
    const CGFloat width = (parent ? parent->bounds() : bounds()).width() - 16;
    return sizeThatFits({width, std::numeric_limits<CGFloat>::infinity()});
}
