/*
 * Asks the main bundle anew at each call, so no text is kept here.
 */
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Localization.hpp"

#include "Foundation/Bundle.hpp"

namespace HealthMonitor {

std::string localizedText(std::string_view key) {
    return Foundation::Bundle::main()->localizedString(key, "", "Localization");
}

} // namespace HealthMonitor
