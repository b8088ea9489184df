#pragma once
// The sign-in screens' texts: the "Localization" table of the main bundle.

#include "Vitalune/Extensions/Localized.hpp"

#include <string>
#include <string_view>

namespace Authentification {

using ::localized;

} // namespace Authentification
