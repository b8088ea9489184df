#pragma once
// The colour of a text of three blank-separated whole numbers in 0 ... 255, in Display P3. Pure,
// any thread.

#include "UIKit/UIColor.hpp"

#include <optional>
#include <string_view>

// `UIColor.init(rgbString:)`: the text split at blanks (empty pieces dropped); the pieces that
// read as decimal whole numbers, each divided by 255. Exactly three of them give the Display P3
// colour with those red, green and blue components and alpha 1; any other count gives nothing.
[[nodiscard]] std::optional<UIColor> colorWithRGBString(std::string_view rgbString);
