#pragma once
// AppBarBackItem: the back arrow a screen puts at the left of the navigation bar. A bar button
// item whose custom view (31 × 31 points) holds `backButton`, a system-style button made on first
// read; its taps mean the user wants to go back. Main queue only.

#include "UIKit/UIBarButtonItem.hpp"

#include "CoreGraphics/CGGeometry.hpp"

#include <memory>

class UIButton;
class UIColor;

class AppBarBackItem : public UIBarButtonItem {
public:
    static constexpr CGFloat side = 31;

    // The item with its custom view; the button is made and fills it.
    AppBarBackItem();

    // Shows "NavigationItem/ico_back" (none when the resource is missing).
    [[nodiscard]] const std::shared_ptr<UIButton>& backButton();
    // The arrow as a template image (always drawn in the tint) in `tint`.
    void configure(const UIColor& tint);

private:
    std::shared_ptr<UIButton> backButton_;
};
