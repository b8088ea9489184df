#pragma once
// Two fingers moving apart or together: begins once their distance has changed by the threshold,
// changes with every move while fingers stay down (also after the second of two lifts, with one
// touch), ends when the last lifts or the touch sequence ends. The scale is the fingers' distance over their distance when the
// second touched down (1 until then). Main queue only.

#include "UIKit/UIGestureRecognizer.hpp"

#include <optional>

class UIPinchGestureRecognizer : public UIGestureRecognizer {
public:
    // Points the fingers' distance changes before a pinch begins.
    static constexpr CGFloat threshold = 8;

    [[nodiscard]] CGFloat scale() const { return scale_; }
    void setScale(CGFloat scale);

    void touchesBegan(const std::vector<std::shared_ptr<UITouch>>& touches,
                      const UIEvent& event) override;
    void touchesMoved(const std::vector<std::shared_ptr<UITouch>>& touches,
                      const UIEvent& event) override;
    void touchesEnded(const std::vector<std::shared_ptr<UITouch>>& touches,
                      const UIEvent& event) override;
    // The sequence ends with its first finger, even while another is down: the pinch ends too.
    void sequenceDidEnd() override;

protected:
    void reset() override;

private:
    // The distance between the first two touches followed, if there are two.
    [[nodiscard]] std::optional<CGFloat> spread() const;

    // The distance at which the scale is 1 (from when the second finger landed or setScale).
    std::optional<CGFloat> base_;
    CGFloat startSpread_ = 0;
    CGFloat scale_ = 1;
};
