#include "Network/HTTPHeaders.hpp"

#include <algorithm>

namespace Network {

namespace {
char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
} // namespace

bool headerNamesEqual(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return lower(x) == lower(y); });
}

std::optional<std::string> HTTPHeaders::value(std::string_view name) const {
    for (const auto& [field, value] : fields) {
        if (headerNamesEqual(field, name)) return value;
    }
    return std::nullopt;
}

void HTTPHeaders::set(std::string_view name, std::string value) {
    for (auto& field : fields) {
        if (!headerNamesEqual(field.first, name)) continue;
        field.second = std::move(value);
        return;
    }
    fields.emplace_back(std::string(name), std::move(value));
}

void HTTPHeaders::add(std::string name, std::string value) {
    fields.emplace_back(std::move(name), std::move(value));
}

} // namespace Network
