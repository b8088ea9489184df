#include "HealthMonitor/Service/HMHealthMonitor+Localization.hpp"

#include "Foundation/Bundle.hpp"
#include "Foundation/Locale.hpp"
#include "Foundation/Process.hpp"

#include <filesystem>
#include <memory>

namespace HMHealthMonitor {
namespace {

// The bundle the engine's texts come from, chosen at the first lookup of the process and kept
// until it ends. A Process shared instance, so a relaunch chooses again.
class LocalizationService {
public:
    LocalizationService() : bundle(Foundation::Bundle::main()) {
        const auto code = Foundation::Locale::current().languageCode().value_or("en");
        const auto path = bundle->path(code, "lproj");
        if (!path) return;
        if (auto localized = Foundation::Bundle::make(*path)) bundle = std::move(localized);
    }

    static LocalizationService& shared() {
        return *Foundation::Process::current().shared<LocalizationService>();
    }

    std::shared_ptr<Foundation::Bundle> bundle;
};

} // namespace

std::string localized(std::string_view key, std::string_view table) {
    return LocalizationService::shared().bundle->localizedString(key, "", table);
}

std::optional<UIColor> colorFromHexString(std::string_view hexString) {
    return UIColor::make(hexString, 1);
}

} // namespace HMHealthMonitor
