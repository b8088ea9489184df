#pragma once
// The running application's version text: the bundle's "CFBundleShortVersionString", "1.0.0"
// when it has none (or holds something other than text).

#include <string>

namespace Foundation {
class Bundle;
}

[[nodiscard]] std::string appVersion(const Foundation::Bundle& bundle);
// The main bundle's version.
[[nodiscard]] std::string appVersion();
