#include "Foundation/PropertyListValue.hpp"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <iomanip>
#include <ostream>
#include <stdexcept>

namespace Foundation {
namespace {

constexpr char base64Alphabet[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string base64Encode(const Data& data) {
    std::string text;
    text.reserve((data.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < data.size(); i += 3) {
        const std::uint32_t n = (std::uint32_t{data[i]} << 16) |
                                (i + 1 < data.size() ? std::uint32_t{data[i + 1]} << 8 : 0) |
                                (i + 2 < data.size() ? std::uint32_t{data[i + 2]} : 0);
        text += base64Alphabet[(n >> 18) & 63];
        text += base64Alphabet[(n >> 12) & 63];
        text += i + 1 < data.size() ? base64Alphabet[(n >> 6) & 63] : '=';
        text += i + 2 < data.size() ? base64Alphabet[n & 63] : '=';
    }
    return text;
}

int base64Digit(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

Data base64Decode(const std::string& text) {
    if (text.size() % 4 != 0) throw std::invalid_argument("base64 text of a bad length");
    Data data;
    data.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        const int padding = last ? (text[i + 3] == '=') + (text[i + 2] == '=') : 0;
        std::uint32_t n = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            const int digit =
                j >= 4 - static_cast<std::size_t>(padding) ? 0 : base64Digit(text[i + j]);
            if (digit < 0) throw std::invalid_argument("not base64 text");
            n = (n << 6) | static_cast<std::uint32_t>(digit);
        }
        data.push_back(static_cast<std::uint8_t>(n >> 16));
        if (padding < 2) data.push_back(static_cast<std::uint8_t>(n >> 8));
        if (padding < 1) data.push_back(static_cast<std::uint8_t>(n));
    }
    return data;
}

// JSON has no NaN or infinities; they are written as text.
nlohmann::json realToJson(double value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    return value;
}

double realFromJson(const nlohmann::json& json) {
    if (json.is_number()) return json.get<double>();
    const auto text = json.get<std::string>();
    if (text == "nan") return std::nan("");
    if (text == "inf") return INFINITY;
    if (text == "-inf") return -INFINITY;
    throw std::invalid_argument("not a double: " + text);
}

struct Printer {
    std::ostream& out;
    void operator()(bool value) const { out << (value ? "true" : "false"); }
    void operator()(std::int64_t value) const { out << value; }
    void operator()(double value) const { out << value; }
    void operator()(const std::string& value) const { out << std::quoted(value); }
    void operator()(const Data& value) const { out << "<" << value.size() << " bytes>"; }
    void operator()(const Date& value) const { out << value; }
    void operator()(const PropertyListValue::Array& value) const {
        out << "[";
        for (std::size_t i = 0; i < value.size(); ++i)
            out << (i ? ", " : "") << value[i];
        out << "]";
    }
    void operator()(const PropertyListValue::Dictionary& value) const {
        out << "{";
        bool first = true;
        for (const auto& [key, element] : value) {
            out << (first ? "" : ", ") << std::quoted(key) << ": " << element;
            first = false;
        }
        out << "}";
    }
};

} // namespace

std::ostream& operator<<(std::ostream& out, const PropertyListValue& value) {
    std::visit(Printer{out}, value.storage());
    return out;
}

void to_json(nlohmann::json& json, const PropertyListValue& value) {
    struct Encoder {
        nlohmann::json& json;
        void operator()(bool v) const { json = {{"bool", v}}; }
        void operator()(std::int64_t v) const { json = {{"integer", v}}; }
        void operator()(double v) const { json = {{"double", realToJson(v)}}; }
        void operator()(const std::string& v) const { json = {{"string", v}}; }
        void operator()(const Data& v) const { json = {{"data", base64Encode(v)}}; }
        void operator()(const Date& v) const {
            json = {{"date", realToJson(v.timeIntervalSinceReferenceDate)}};
        }
        void operator()(const PropertyListValue::Array& v) const {
            json = nlohmann::json::object({{"array", nlohmann::json::array()}});
            for (const auto& element : v)
                json["array"].push_back(element);
        }
        void operator()(const PropertyListValue::Dictionary& v) const {
            json = nlohmann::json::object({{"dictionary", nlohmann::json::object()}});
            for (const auto& [key, element] : v)
                json["dictionary"][key] = element;
        }
    };
    std::visit(Encoder{json}, value.storage());
}

void from_json(const nlohmann::json& json, PropertyListValue& value) {
    if (!json.is_object() || json.size() != 1)
        throw std::invalid_argument("a property-list value is an object with one member");
    const auto member = json.begin();
    const std::string kind = member.key();
    const auto& body = member.value();
    if (kind == "bool") {
        value = body.get<bool>();
    } else if (kind == "integer") {
        if (!body.is_number_integer()) throw std::invalid_argument("not an integer");
        if (body.is_number_unsigned() && body.get<std::uint64_t>() > std::uint64_t{INT64_MAX})
            throw std::out_of_range("integer out of range");
        value = body.get<std::int64_t>();
    } else if (kind == "double") {
        value = realFromJson(body);
    } else if (kind == "string") {
        value = body.get<std::string>();
    } else if (kind == "data") {
        value = base64Decode(body.get<std::string>());
    } else if (kind == "date") {
        value = Date{realFromJson(body)};
    } else if (kind == "array") {
        PropertyListValue::Array array;
        for (const auto& element : body.get_ref<const nlohmann::json::array_t&>())
            array.push_back(element.get<PropertyListValue>());
        value = std::move(array);
    } else if (kind == "dictionary") {
        PropertyListValue::Dictionary dictionary;
        for (const auto& [key, element] : body.get_ref<const nlohmann::json::object_t&>())
            dictionary.emplace(key, element.get<PropertyListValue>());
        value = std::move(dictionary);
    } else {
        throw std::invalid_argument("unknown property-list kind: " + kind);
    }
}

} // namespace Foundation
