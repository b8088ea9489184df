#pragma once
// The sign-in screens' texts: the "Localization" table of the main bundle.

#include "Foundation/Bundle.hpp"

#include <string>
#include <string_view>

namespace Authentification {

[[nodiscard]] inline std::string localized(std::string_view key) {
    return Foundation::Bundle::main()->localizedString(key, "", "Localization");
}

} // namespace Authentification
