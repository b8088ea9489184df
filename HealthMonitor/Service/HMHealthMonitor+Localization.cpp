#include "HealthMonitor/Service/HMHealthMonitor+Localization.hpp"

#include "Foundation/Bundle.hpp"
#include "Foundation/Locale.hpp"
#include "Foundation/Process.hpp"

#include <cctype>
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

std::string_view trimmed(std::string_view text) {
    const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

} // namespace

std::string localized(std::string_view key, std::string_view table) {
    return LocalizationService::shared().bundle->localizedString(key, "", table);
}

std::optional<UIColor> colorFromHexString(std::string_view hexString) {
    std::string text(trimmed(hexString));
    for (auto& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (!text.empty() && text.front() == '#') text.erase(0, 1);
    if (text.size() != 6) return std::nullopt;

    std::string_view digits(text);
    if (digits.substr(0, 2) == "0X") digits.remove_prefix(2);
    unsigned value = 0;
    for (const char c : digits) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) break;
        value = value * 16 + static_cast<unsigned>(std::isdigit(static_cast<unsigned char>(c))
                                                       ? c - '0'
                                                       : c - 'A' + 10);
    }
    return UIColor(((value >> 16) & 0xFF) / 255.0, ((value >> 8) & 0xFF) / 255.0,
                   (value & 0xFF) / 255.0, 1.0);
}

} // namespace HMHealthMonitor
