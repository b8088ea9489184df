#pragma once
// A dotted application version ("2.3.9", "1.10.0") and the one place where versions are compared.
// Components compare as numbers, one by one, and a missing component counts as 0, so "3.0" is
// above "2.9.0", "2.10.0" above "2.9.0" and "1.2" equals "1.2.0". A pure value; any thread.

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Version {
public:
    // The version a text spells: one or more runs of the digits 0-9 separated by single dots,
    // nothing else, each run within 64 bits. Anything else ("2.0.0b", "", "1..2", "v1") has none.
    [[nodiscard]] static std::optional<Version> parse(std::string_view text);

    [[nodiscard]] const std::vector<std::uint64_t>& components() const { return components_; }
    [[nodiscard]] std::string description() const;

    [[nodiscard]] std::strong_ordering operator<=>(const Version& other) const;
    [[nodiscard]] bool operator==(const Version& other) const {
        return (*this <=> other) == std::strong_ordering::equal;
    }

private:
    explicit Version(std::vector<std::uint64_t> components) : components_(std::move(components)) {}

    std::vector<std::uint64_t> components_;
};

std::ostream& operator<<(std::ostream& out, const Version& version);

// The order of two version texts, or nothing when either does not read as a version.
[[nodiscard]] std::optional<std::strong_ordering> compareVersions(std::string_view lhs,
                                                                  std::string_view rhs);
