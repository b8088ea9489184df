#pragma once
// From modifier-string text to values: the text is parsed, then each node becomes a value of the
// wanted kind. A text that does not parse prints one "failed to parse" line and gives no list; a
// node that names nothing prints one "doesn't exist" line and is skipped. Main queue only.

#include "Vitalune/Components/Transitions/ZephDefaultAnimationType.hpp"
#include "Vitalune/Components/Transitions/ZephTargetState.hpp"

#include <optional>
#include <string_view>
#include <vector>

[[nodiscard]] std::optional<ZephModifiers> parseModifierList(std::string_view text);
[[nodiscard]] std::optional<std::vector<ZephDefaultAnimationType>>
parseAnimationTypeList(std::string_view text);
// The last animation the text names; nothing when there is none.
[[nodiscard]] std::optional<ZephDefaultAnimationType> parseLastAnimationType(std::string_view text);
