#include "Vitalune/Extensions/Version.hpp"

#include <algorithm>
#include <charconv>
#include <ostream>

std::optional<Version> Version::parse(std::string_view text) {
    std::vector<std::uint64_t> components;
    std::size_t start = 0;
    while (true) {
        const auto dot = text.find('.', start);
        const auto part = text.substr(start, dot == std::string_view::npos ? dot : dot - start);
        if (part.empty()) return std::nullopt;
        std::uint64_t value = 0;
        const auto* end = part.data() + part.size();
        const auto [ptr, ec] = std::from_chars(part.data(), end, value);
        // from_chars accepts no sign for unsigned types, so a match up to the end means digits only.
        if (ec != std::errc() || ptr != end) return std::nullopt;
        components.push_back(value);
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return Version(std::move(components));
}

std::string Version::description() const {
    std::string text;
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (i > 0) text += '.';
        text += std::to_string(components_[i]);
    }
    return text;
}

std::strong_ordering Version::operator<=>(const Version& other) const {
    const auto count = std::max(components_.size(), other.components_.size());
    for (std::size_t i = 0; i < count; ++i) {
        const auto lhs = i < components_.size() ? components_[i] : 0;
        const auto rhs = i < other.components_.size() ? other.components_[i] : 0;
        if (lhs != rhs) return lhs <=> rhs;
    }
    return std::strong_ordering::equal;
}

std::ostream& operator<<(std::ostream& out, const Version& version) {
    return out << version.description();
}

std::optional<std::strong_ordering> compareVersions(std::string_view lhs, std::string_view rhs) {
    const auto left = Version::parse(lhs);
    const auto right = Version::parse(rhs);
    if (!left || !right) return std::nullopt;
    return *left <=> *right;
}
