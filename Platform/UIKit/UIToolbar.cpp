/*
 * Gives the bar its white background and default height, leaving its width open.
 */
#include "UIKit/UIToolbar.hpp"

#include "UIKit/UIColor.hpp"

UIToolbar::UIToolbar(const CGRect& frame) : UIView(frame) {
    setBackgroundColor(UIColor::whiteColor());
}

CGSize UIToolbar::intrinsicContentSize() const {
    return {UIViewNoIntrinsicMetric, defaultHeight};
}
