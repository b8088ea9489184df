#pragma once
// The scroll view of most screens: it follows one finger at a time. A second finger is ignored,
// no other view takes touches while it handles one (and it takes none while another exclusive
// view does), and a two-finger drag does not scroll. Main queue only.

#include "UIKit/UIScrollView.hpp"

class OneTouchScrollView : public UIScrollView {
public:
    OneTouchScrollView() : OneTouchScrollView(CGRect::zero()) {}
    explicit OneTouchScrollView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "OneTouchScrollView"; }

    // The set-up of a screen's vertical body: no margins or content inset, no indicators, never
    // bouncing sideways, always bouncing up and down, insets never adjusted to the safe area.
    void setUpAsVerticalBody();
};
