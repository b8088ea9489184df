/*
 * Holds formatting settings behind a mutex and turns a double into localized text with an ICU
 * formatter built anew for each call. Setters only store values; string() copies them all under
 * the lock and works on the copy, so a call sees one consistent set and formatting does not block
 * other threads. The setters keep 0 <= minimum <= maximum for the fraction digits that string()
 * passes to ICU.
 */
#include "Foundation/NumberFormatter.hpp"

#include "Foundation/detail/ICU.hpp"

#include <unicode/decimfmt.h>

#include <algorithm>
#include <cmath>

namespace Foundation {

struct NumberFormatter::Impl {
    // Read at construction; a later Locale::setCurrent() does not reach an existing formatter.
    Locale locale = Locale::current();
    bool grouping = false;
    // When false, string() uses 0 fraction digits, but the stored limits stay.
    bool floats = true;
    int minimumInteger = 1;
    int minimumFraction = 0;
    int maximumFraction = 0;
    RoundingMode rounding = RoundingMode::halfEven;
    std::string positiveSuffix;
    std::string negativeSuffix;
};

namespace {

// The modes differ on ties: with no fraction digits 2.5 becomes 2 under halfEven and 3 under
// halfUp, while 3.5 becomes 4 under both. down cuts toward zero, so 2.9 becomes 2.
icu::DecimalFormat::ERoundingMode icuRounding(NumberFormatter::RoundingMode mode) {
    switch (mode) {
    case NumberFormatter::RoundingMode::halfEven: return icu::DecimalFormat::kRoundHalfEven;
    case NumberFormatter::RoundingMode::halfUp: return icu::DecimalFormat::kRoundHalfUp;
    case NumberFormatter::RoundingMode::down: return icu::DecimalFormat::kRoundDown;
    }
    return icu::DecimalFormat::kRoundHalfEven;
}

} // namespace

NumberFormatter::NumberFormatter() : impl_(std::make_unique<Impl>()) {}
NumberFormatter::~NumberFormatter() = default;

Locale NumberFormatter::locale() const {
    std::lock_guard lock(mutex_);
    return impl_->locale;
}
void NumberFormatter::setLocale(Locale locale) {
    std::lock_guard lock(mutex_);
    impl_->locale = std::move(locale);
}
bool NumberFormatter::usesGroupingSeparator() const {
    std::lock_guard lock(mutex_);
    return impl_->grouping;
}
void NumberFormatter::setUsesGroupingSeparator(bool uses) {
    std::lock_guard lock(mutex_);
    impl_->grouping = uses;
}
bool NumberFormatter::allowsFloats() const {
    std::lock_guard lock(mutex_);
    return impl_->floats;
}
void NumberFormatter::setAllowsFloats(bool allows) {
    std::lock_guard lock(mutex_);
    impl_->floats = allows;
}
int NumberFormatter::minimumIntegerDigits() const {
    std::lock_guard lock(mutex_);
    return impl_->minimumInteger;
}
void NumberFormatter::setMinimumIntegerDigits(int digits) {
    std::lock_guard lock(mutex_);
    // Zero drops the leading zero: 0.5 with one fraction digit becomes ".5" in "en_US".
    impl_->minimumInteger = std::max(0, digits);
}
int NumberFormatter::minimumFractionDigits() const {
    std::lock_guard lock(mutex_);
    return impl_->minimumFraction;
}
void NumberFormatter::setMinimumFractionDigits(int digits) {
    std::lock_guard lock(mutex_);
    impl_->minimumFraction = std::max(0, digits);
    // The limits pull each other along: from 0 and 2, a minimum of 3 raises the maximum to 3, and
    // a maximum of 1 then lowers the minimum to 1.
    impl_->maximumFraction = std::max(impl_->maximumFraction, impl_->minimumFraction);
}
int NumberFormatter::maximumFractionDigits() const {
    std::lock_guard lock(mutex_);
    return impl_->maximumFraction;
}
void NumberFormatter::setMaximumFractionDigits(int digits) {
    std::lock_guard lock(mutex_);
    impl_->maximumFraction = std::max(0, digits);
    // The value set last wins, so here the minimum gives way.
    impl_->minimumFraction = std::min(impl_->minimumFraction, impl_->maximumFraction);
}
NumberFormatter::RoundingMode NumberFormatter::roundingMode() const {
    std::lock_guard lock(mutex_);
    return impl_->rounding;
}
void NumberFormatter::setRoundingMode(RoundingMode mode) {
    std::lock_guard lock(mutex_);
    impl_->rounding = mode;
}
std::string NumberFormatter::positiveSuffix() const {
    std::lock_guard lock(mutex_);
    return impl_->positiveSuffix;
}
void NumberFormatter::setPositiveSuffix(std::string suffix) {
    std::lock_guard lock(mutex_);
    impl_->positiveSuffix = std::move(suffix);
}
std::string NumberFormatter::negativeSuffix() const {
    std::lock_guard lock(mutex_);
    return impl_->negativeSuffix;
}
void NumberFormatter::setNegativeSuffix(std::string suffix) {
    std::lock_guard lock(mutex_);
    impl_->negativeSuffix = std::move(suffix);
}

std::string NumberFormatter::string(double from) const {
    if (!std::isfinite(from)) return {};
    Impl settings;
    {
        std::lock_guard lock(mutex_);
        settings = *impl_;
    }
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> made(icu::NumberFormat::createInstance(
        icu::Locale(settings.locale.identifier().c_str()), UNUM_DECIMAL, status));
    // The suffix setters belong to DecimalFormat. Casting a null result gives null too, so either
    // failure ends in an empty text.
    auto* decimal = dynamic_cast<icu::DecimalFormat*>(made.get());
    if (U_FAILURE(status) || !decimal) return {};
    auto& format = *decimal;
    format.setGroupingUsed(settings.grouping);
    format.setMinimumIntegerDigits(settings.minimumInteger);
    // With limits 2 and 2, 2.5 gives "2.50" in "en_US"; with floats off it is rounded to a whole
    // number by the chosen mode.
    format.setMinimumFractionDigits(settings.floats ? settings.minimumFraction : 0);
    format.setMaximumFractionDigits(settings.floats ? settings.maximumFraction : 0);
    format.setRoundingMode(icuRounding(settings.rounding));
    // Replaces whatever suffix the locale's pattern carries, also when ours is empty.
    format.setPositiveSuffix(detail::unicode(settings.positiveSuffix));
    format.setNegativeSuffix(detail::unicode(settings.negativeSuffix));
    icu::UnicodeString text;
    format.format(from, text);
    return detail::utf8(text);
}

} // namespace Foundation
