#pragma once
// The rounded, dark call-to-action button at the bottom of most screens: a bouncing button held
// at 0.95 with a bounciness of 10, titled "common_words_continue" in white on
// "primary_medium_black", with a corner radius of 12 (scaled to the screen when adaptive). Active,
// it takes touches and is dark; inactive, it ignores them and is "secondary_bg_gray". Main queue
// only.

#include "Vitalune/Extensions/UIKit/BouncingButton.hpp"

class BounceBottomButton : public BouncingButton {
public:
    BounceBottomButton();
    explicit BounceBottomButton(const CGRect& frame);
    // The radius follows the screen when `isAdaptive`; the title is styled at once.
    explicit BounceBottomButton(bool isAdaptive);

    [[nodiscard]] std::string className() const override { return "BounceBottomButton"; }

    [[nodiscard]] bool isAdaptive() const { return isAdaptive_; }
    [[nodiscard]] bool isActive() const { return isActive_; }
    // Every assignment applies the state, changed or not.
    void setActive(bool active);

    // Restyles the title label's current text with the semibold 20 text style (fixed size), keeping
    // its alignment and line-break mode. Screens call it after every change of the normal title.
    void applyTitleAttributes();
    void updateActiveState();

private:
    void commonSetup();

    bool isAdaptive_ = false;
    bool isActive_ = true;
};
