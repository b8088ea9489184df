#pragma once
// A horizontal slider: a track, coloured in the tint up to the value, and a round thumb. A finger
// on it takes the thumb along: the value follows the finger across the track (clamped to the
// range) and valueChanged goes out on every move, or only when the finger lifts when it is not
// continuous. Setting the value in code clamps it and sends nothing. Main queue only.

#include "UIKit/UIControl.hpp"

class UISlider : public UIControl {
public:
    // Points: the thumb's diameter, and the height the slider takes.
    static constexpr CGFloat thumbDiameter = 28;
    static constexpr CGFloat height = 31;

    UISlider();
    explicit UISlider(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "UISlider"; }

    [[nodiscard]] float value() const { return value_; }
    // The stand-in draws the new place at once, animated or not.
    void setValue(float value, bool animated = false);
    [[nodiscard]] float minimumValue() const { return minimum_; }
    void setMinimumValue(float value);
    [[nodiscard]] float maximumValue() const { return maximum_; }
    void setMaximumValue(float value);
    [[nodiscard]] bool isContinuous() const { return continuous_; }
    void setContinuous(bool continuous) { continuous_ = continuous; }

    [[nodiscard]] CGSize intrinsicContentSize() const override { return {-1, height}; }
    [[nodiscard]] CGSize sizeThatFits(const CGSize& size) const override {
        return {size.width, height};
    }
    void draw(const CGRect& rect) override;
    bool beginTracking(const UITouch& touch, const UIEvent* event) override;
    bool continueTracking(const UITouch& touch, const UIEvent* event) override;
    void endTracking(const UITouch* touch, const UIEvent* event) override;

private:
    // Moves the value to where the finger is; whether it changed.
    bool follow(const UITouch& touch);
    [[nodiscard]] CGFloat fraction() const;

    float minimum_ = 0;
    float maximum_ = 1;
    float value_ = 0;
    bool continuous_ = true;
    bool movedSinceSent_ = false;
};
