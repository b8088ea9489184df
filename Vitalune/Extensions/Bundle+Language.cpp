/*
 * Looks a text up in the bundle of a chosen language and falls back to the main bundle, and writes
 * today's date in the current locale.
 */
#include "Vitalune/Extensions/Bundle+Language.hpp"

#include "Foundation/Bundle.hpp"
#include "Foundation/Characters.hpp"
#include "Foundation/Date.hpp"
#include "Foundation/DateFormatter.hpp"
#include "Foundation/Locale.hpp"

std::string localizedString(std::string_view forKey, std::string_view tableName,
                            const std::optional<std::string>& language) {
    const auto main = Foundation::Bundle::main();
    if (language) {
        // Either failure, no such folder or no bundle made from it, falls through to the main
        // bundle. Once the language's bundle opens its answer is final: a key missing there is not
        // retried in the main one.
        if (const auto path = main->path(*language, "lproj"))
            if (const auto bundle = Foundation::Bundle::make(*path))
                return bundle->localizedString(forKey, "", tableName);
    }
    return main->localizedString(forKey, "", tableName);
}

std::string currentMMMDYYYYDate() {
    Foundation::DateFormatter formatter;
    formatter.setDateFormat("MMM d, yyyy");
    formatter.setLocale(Foundation::Locale::current());
    // Some locales write month names in lower case, hence the capitalising after formatting.
    return Foundation::capitalized(formatter.string(Foundation::Date::now()));
}
