#include "Foundation/Characters.hpp"

#include "Foundation/detail/ICU.hpp"

#include <unicode/brkiter.h>
#include <unicode/utf8.h>

namespace Foundation {

std::size_t characterCount(std::string_view text) {
    const auto units = detail::unicode(text);
    if (units.isEmpty()) return 0;
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::BreakIterator> breaks(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status)) return static_cast<std::size_t>(units.countChar32());
    breaks->setText(units);
    std::size_t count = 0;
    breaks->first();
    while (breaks->next() != icu::BreakIterator::DONE)
        ++count;
    return count;
}

std::string lowercased(std::string_view text) {
    auto units = detail::unicode(text);
    return detail::utf8(units.toLower(icu::Locale::getRoot()));
}

bool isValidUTF8(std::string_view bytes) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    const auto length = static_cast<std::int32_t>(bytes.size());
    for (std::int32_t i = 0; i < length;) {
        UChar32 c = 0;
        U8_NEXT(data, i, length, c);
        if (c < 0) return false;
    }
    return true;
}

} // namespace Foundation
