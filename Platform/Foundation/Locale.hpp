#pragma once
// A locale by identifier ("en_US", "ru_RU"), for formatting and for language choices. A plain
// value type. The current locale belongs to the Process: "en_US" unless a test or the app sets one.

#include <iosfwd>
#include <optional>
#include <string>

namespace Foundation {

class Locale {
public:
    explicit Locale(std::string identifier) : identifier_(std::move(identifier)) {}

    [[nodiscard]] static Locale current();
    static void setCurrent(Locale locale);

    // The user's clock setting for short times: true 24-hour, false 12-hour, nothing the
    // locale's own habit. Belongs to the Process like the current locale.
    [[nodiscard]] static std::optional<bool> uses24HourClock();
    static void setUses24HourClock(std::optional<bool> uses24Hours);

    [[nodiscard]] const std::string& identifier() const { return identifier_; }
    // "en" for "en_US"; nullopt when the identifier names no language.
    [[nodiscard]] std::optional<std::string> languageCode() const;
    // "US" for "en_US"; nullopt when the identifier names no region.
    [[nodiscard]] std::optional<std::string> regionCode() const;

    bool operator==(const Locale&) const = default;

private:
    std::string identifier_;
};

std::ostream& operator<<(std::ostream& out, const Locale& locale);

} // namespace Foundation
