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
};
