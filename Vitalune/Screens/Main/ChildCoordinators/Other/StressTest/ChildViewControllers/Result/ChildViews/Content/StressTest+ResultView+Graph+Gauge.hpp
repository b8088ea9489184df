#pragma once
// The result's half-circle gauge of the active heart rate: a grey track over the top from the
// scale's lowest value on the left to its highest on the right, thirteen dot marks outside it
// (the two end marks raised 5 pt), five scale labels outside the marks, and the red gradient arc
// that grows once, over 1 s, to `targetValue` of the scale on the first draw. Made with make();
// main queue only.

#include "UIKit/UILabel.hpp"
#include "UIKit/UIView.hpp"

#include <memory>
#include <string>
#include <vector>

class StressTestResultGaugeAnimatedCircularProgressView;
class StressTestResultGaugeMarksView;

class StressTestResultGaugeView : public UIView {
public:
    struct Passkey {};
    explicit StressTestResultGaugeView(Passkey);
    // Adds the marks with the ring inside them, and the labels.
    [[nodiscard]] static std::shared_ptr<StressTestResultGaugeView> make();

    const std::shared_ptr<StressTestResultGaugeMarksView> marksView;
    const std::shared_ptr<StressTestResultGaugeAnimatedCircularProgressView> circularProgressView;
    std::vector<std::shared_ptr<UILabel>> labels;
    const int numberOfLabels = 5;
    // Between a label and the marks' outer radius (points).
    const CGFloat labelPadding = 5;
    // The reserve at the gauge's bottom: 15 pt on a compact device, 19 otherwise.
    const CGFloat arrowAxisSize;
    bool didOnce = false;
    // The filled share of the scale, 0…1; the value in place at the first draw is shown.
    double targetValue = 0;

    // Writes the scale labels: `from` to `to` in quarters, rounded half away from zero.
    void configure(std::int64_t from, std::int64_t to);

    void layoutSubviews() override;
    void draw(const CGRect& rect) override;
    [[nodiscard]] CGSize sizeThatFits(const CGSize& size) const override;
    [[nodiscard]] CGSize intrinsicContentSize() const override;

private:
    // The marks' box is inset by this at each side, so the outer labels fit beside the ring.
    [[nodiscard]] CGFloat sideInset(const CGSize& fitting) const;
    // The marks' box starts this far down, so the top label fits above the ring.
    [[nodiscard]] CGFloat topInset(const CGSize& fitting) const;
};
