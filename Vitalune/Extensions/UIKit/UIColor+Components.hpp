#pragma once
// A colour's red, green, blue and alpha components in one value, as the transition animations
// read them. Pure, any thread.

#include "UIKit/UIColor.hpp"

struct UIColorComponents {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 0;
    bool operator==(const UIColorComponents&) const = default;
};

// The four components by the colour's RGB query (0 ... 1 each).
[[nodiscard]] UIColorComponents rgbaComponents(const UIColor& color);
