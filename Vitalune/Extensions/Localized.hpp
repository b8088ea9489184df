#pragma once
// The app's texts: a key of the "Localization" table in the main bundle, in the user's language.
// Screens bring it into their own namespace with `using ::localized;`. Main queue only.

#include "Foundation/Bundle.hpp"

#include <string>
#include <string_view>

[[nodiscard]] inline std::string localized(std::string_view key) {
    return Foundation::Bundle::main()->localizedString(key, "", "Localization");
}
