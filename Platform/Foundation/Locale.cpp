/*
 * Keeps one current locale and one clock preference per Process, and splits an identifier into
 * language and region through ICU. The static accessors fetch the same CurrentLocale from the
 * Process and hold its mutex while copying a value in or out, so callers own what they get. The
 * two code getters read only their own identifier and take no lock.
 */
#include "Foundation/Locale.hpp"

#include "Foundation/Process.hpp"

#include <unicode/locid.h>

#include <algorithm>
#include <mutex>
#include <ostream>

namespace Foundation {
namespace {

struct CurrentLocale {
    std::mutex mutex; // guards locale
    Locale locale{"en_US"};
    std::optional<bool> uses24HourClock;
};

// ICU's own separator is the underscore, so "en-US" is read as "en_US".
icu::Locale icuLocale(const std::string& identifier) {
    auto id = identifier;
    std::replace(id.begin(), id.end(), '-', '_');
    return icu::Locale(id.c_str());
}

// ICU gives an empty string for a missing part, so "en" has no region. The copy outlives the
// icu::Locale that owns `text`.
std::optional<std::string> nonEmpty(const char* text) {
    if (!text || !*text) return std::nullopt;
    return std::string(text);
}

} // namespace

Locale Locale::current() {
    const auto current = Process::current().shared<CurrentLocale>();
    std::lock_guard lock(current->mutex);
    return current->locale;
}

void Locale::setCurrent(Locale locale) {
    const auto current = Process::current().shared<CurrentLocale>();
    std::lock_guard lock(current->mutex);
    current->locale = std::move(locale);
}

std::optional<bool> Locale::uses24HourClock() {
    const auto current = Process::current().shared<CurrentLocale>();
    std::lock_guard lock(current->mutex);
    return current->uses24HourClock;
}

void Locale::setUses24HourClock(std::optional<bool> uses24Hours) {
    const auto current = Process::current().shared<CurrentLocale>();
    std::lock_guard lock(current->mutex);
    current->uses24HourClock = uses24Hours;
}

std::optional<std::string> Locale::languageCode() const {
    const auto locale = icuLocale(identifier_);
    if (locale.isBogus()) return std::nullopt;
    return nonEmpty(locale.getLanguage());
}

std::optional<std::string> Locale::regionCode() const {
    const auto locale = icuLocale(identifier_);
    if (locale.isBogus()) return std::nullopt;
    return nonEmpty(locale.getCountry());
}

std::ostream& operator<<(std::ostream& out, const Locale& locale) {
    return out << "Locale(" << locale.identifier() << ")";
}

} // namespace Foundation
