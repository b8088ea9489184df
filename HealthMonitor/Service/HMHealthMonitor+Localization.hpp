#pragma once
// The engine's text lookup and colours. Texts come from the strings table "Localization" of the
// language chosen once per process (the device language's .lproj when the app has one, else the
// main bundle's own choice); a key the table lacks reads as the key itself.

#include "UIKit/UIColor.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace HMHealthMonitor {

// The text of `key` in `table`, or `key` when the table has none.
[[nodiscard]] std::string localized(std::string_view key, std::string_view table = "Localization");

// A colour from "#RRGGBB" text: trimmed, upper-cased, one leading "#" removed, exactly six
// characters left, read as hexadecimal up to the first character that is not a digit (none: black).
// Nothing for any other length.
[[nodiscard]] std::optional<UIColor> colorFromHexString(std::string_view hexString);

} // namespace HMHealthMonitor
