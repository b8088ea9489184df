#pragma once
// Numbers to text in a locale, by ICU's decimal formatter: the locale's decimal separator and
// minus sign, no grouping unless asked, suffixes of our own. Made by its user and not shared;
// thread-safe (one mutex around the formatter).

#include "Foundation/Locale.hpp"

#include <memory>
#include <mutex>
#include <string>

namespace Foundation {

class NumberFormatter {
public:
    enum class RoundingMode { halfEven, halfUp, down };

    // The current locale, no grouping, whole numbers only (0 fraction digits), half to even.
    NumberFormatter();
    NumberFormatter(const NumberFormatter&) = delete;
    NumberFormatter& operator=(const NumberFormatter&) = delete;
    ~NumberFormatter();

    [[nodiscard]] Locale locale() const;
    void setLocale(Locale locale);
    [[nodiscard]] bool usesGroupingSeparator() const;
    void setUsesGroupingSeparator(bool uses);
    [[nodiscard]] bool allowsFloats() const;
    void setAllowsFloats(bool allows);
    [[nodiscard]] int minimumIntegerDigits() const;
    void setMinimumIntegerDigits(int digits);
    [[nodiscard]] int minimumFractionDigits() const;
    void setMinimumFractionDigits(int digits);
    [[nodiscard]] int maximumFractionDigits() const;
    void setMaximumFractionDigits(int digits);
    [[nodiscard]] RoundingMode roundingMode() const;
    void setRoundingMode(RoundingMode mode);
    // Written after the digits of positive numbers (zero included) and of negative ones.
    [[nodiscard]] std::string positiveSuffix() const;
    void setPositiveSuffix(std::string suffix);
    [[nodiscard]] std::string negativeSuffix() const;
    void setNegativeSuffix(std::string suffix);

    // Empty for a value that is not finite.
    [[nodiscard]] std::string string(double from) const;

private:
    struct Impl;
    mutable std::mutex mutex_; // guards impl_
    std::unique_ptr<Impl> impl_;
};

} // namespace Foundation
