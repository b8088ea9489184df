#pragma once
// Conversions between Foundation's values and ICU's, for the .cpp files that use ICU.

#include "Foundation/Date.hpp"

#include <unicode/timezone.h>
#include <unicode/udat.h>
#include <unicode/unistr.h>

#include <memory>
#include <string>
#include <string_view>

namespace Foundation::detail {

// ICU's dates are milliseconds since 1970.
inline UDate udate(Date date) {
    return date.timeIntervalSince1970() * 1000.0;
}
inline Date dateFromUDate(UDate value) {
    return Date::fromTimeIntervalSince1970(value / 1000.0);
}

inline icu::UnicodeString unicode(std::string_view text) {
    return icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

inline std::string utf8(const icu::UnicodeString& text) {
    std::string result;
    text.toUTF8String(result);
    return result;
}

// The zone of that identifier; ICU's "unknown" zone when there is none.
inline std::unique_ptr<icu::TimeZone> icuTimeZone(const std::string& identifier) {
    return std::unique_ptr<icu::TimeZone>(icu::TimeZone::createTimeZone(unicode(identifier)));
}

} // namespace Foundation::detail
