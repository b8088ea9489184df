/*
 * Reads the version from a bundle, checking first that a value exists and then that it is text.
 */
#include "Vitalune/Extensions/Bundle+AppVersion.hpp"

#include "Foundation/Bundle.hpp"

std::string appVersion(const Foundation::Bundle& bundle) {
    const auto value = bundle.object("CFBundleShortVersionString");
    if (value) {
        if (const auto* text = value->getIf<std::string>()) return *text;
    }
    return "1.0.0";
}

std::string appVersion() { return appVersion(*Foundation::Bundle::main()); }
