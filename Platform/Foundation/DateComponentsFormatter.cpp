/*
 * Splits a length of time into counts of the allowed units and lets ICU word them in the current
 * locale. The length is rounded first, then divided from the largest unit down, and the non-zero
 * counts become ICU measures that are formatted together. The locale is read on each call, so a
 * formatter follows a change of it.
 */
#include "Foundation/DateComponentsFormatter.hpp"

#include "Foundation/Locale.hpp"
#include "Foundation/detail/ICU.hpp"

#include <unicode/measfmt.h>
#include <unicode/measunit.h>
#include <unicode/measure.h>

#include <cmath>
#include <memory>
#include <vector>

namespace Foundation {

namespace {

UMeasureFormatWidth width(DateComponentsFormatter::UnitsStyle style) {
    switch (style) {
    case DateComponentsFormatter::UnitsStyle::positional:
        return UMEASFMT_WIDTH_NUMERIC;
    case DateComponentsFormatter::UnitsStyle::abbreviated:
        return UMEASFMT_WIDTH_NARROW;
    case DateComponentsFormatter::UnitsStyle::short_:
        return UMEASFMT_WIDTH_SHORT;
    case DateComponentsFormatter::UnitsStyle::full:
        return UMEASFMT_WIDTH_WIDE;
    }
    return UMEASFMT_WIDTH_SHORT;
}

bool allows(unsigned units, DateComponentsFormatter::Unit unit) {
    return (units & static_cast<unsigned>(unit)) != 0;
}

} // namespace

std::optional<std::string> DateComponentsFormatter::string(TimeInterval from) const {
    if (!std::isfinite(from) || from < 0 || allowedUnits == 0) return std::nullopt;
    struct Part {
        Unit unit;
        long long seconds;
    };
    // Filled from the largest unit to the smallest: the division below relies on that order, and
    // back() is the rounding unit.
    std::vector<Part> parts;
    for (const auto& part : {Part{Unit::hour, 3600}, Part{Unit::minute, 60}, Part{Unit::second, 1}})
        if (allows(allowedUnits, part.unit)) parts.push_back(part);
    // Rounding before the split lets a carry reach the larger units: 3599.6 seconds become 3600
    // and read as 1 hour, not 59 minutes and 60 seconds. With minutes alone, 90 seconds are 1.5
    // and round to 2.
    auto left =
        static_cast<long long>(std::llround(from / parts.back().seconds)) * parts.back().seconds;
    UErrorCode status = U_ZERO_ERROR;
    std::vector<icu::Measure> measures;
    for (const auto& part : parts) {
        const auto count = left / part.seconds;
        left -= count * part.seconds;
        const bool last = &part == &parts.back();
        // Zero counts are dropped, so 3600 gives the hour alone; the last unit stays only when
        // nothing came before it, so the list is never empty.
        if (count == 0 && !(last && measures.empty())) continue;
        icu::MeasureUnit* unit = part.unit == Unit::hour ? icu::MeasureUnit::createHour(status)
                                 : part.unit == Unit::minute
                                     ? icu::MeasureUnit::createMinute(status)
                                     : icu::MeasureUnit::createSecond(status);
        // The measure adopts `unit`, which the create call allocated, so it is not deleted here.
        measures.emplace_back(icu::Formattable(static_cast<int64_t>(count)), unit, status);
    }
    const icu::Locale locale(Locale::current().identifier().c_str());
    icu::MeasureFormat format(locale, width(unitsStyle), status);
    icu::UnicodeString text;
    icu::FieldPosition position;
    format.formatMeasures(measures.data(), static_cast<int32_t>(measures.size()), text, position,
                          status);
    // One check covers all the ICU calls above, since they do nothing once `status` holds a
    // failure.
    if (U_FAILURE(status)) return std::nullopt;
    return detail::utf8(text);
}

} // namespace Foundation
