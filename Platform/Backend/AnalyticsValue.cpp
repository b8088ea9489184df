/*
 * Converts analytics values and parameter maps to JSON and back, and prints them for people to
 * read. Writing picks its form from the type the variant holds, while reading has only the JSON
 * type to go by, so some forms need a tag. The parameter functions go entry by entry through the
 * value functions. The printed form is one-way, as nothing here parses it.
 */
#include "Backend/AnalyticsValue.hpp"

#include <nlohmann/json.hpp>

#include <ostream>
#include <stdexcept>

namespace Backend {

using nlohmann::json;

json analyticsJSON(const AnalyticsValue& value) {
    return std::visit(
        [](const auto& held) -> json {
            using T = std::decay_t<decltype(held)>;
            // A bare 1.5f would read back as a double, so it is written as {"float": 1.5}. A date
            // is a plain number of seconds and needs its tag for the same reason.
            if constexpr (std::is_same_v<T, float>) {
                return json{{"float", held}};
            } else if constexpr (std::is_same_v<T, Foundation::Date>) {
                return json{{"date", held.timeIntervalSinceReferenceDate}};
            } else {
                return json(held);
            }
        },
        value);
}

AnalyticsValue analyticsValue(const json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>();
    // The JSON number type decides the form: 3 becomes a 64-bit integer and 3.0 a double.
    if (value.is_number_integer()) return value.get<std::int64_t>();
    if (value.is_number_float()) return value.get<double>();
    if (value.is_null()) return nullptr;
    // One element that is not a string makes the whole conversion throw.
    if (value.is_array()) return value.get<std::vector<std::string>>();
    // A tag must be the only key: {"float": 1.5, "x": 1} goes on to the throw below.
    if (value.is_object() && value.size() == 1) {
        if (value.contains("float")) return value.at("float").get<float>();
        if (value.contains("date")) return Foundation::Date{value.at("date").get<double>()};
    }
    throw std::invalid_argument("not an analytics value: " + value.dump());
}

json analyticsJSON(const AnalyticsParameters& parameters) {
    // Starts as an object so that empty parameters give {} and not null, which analyticsParameters
    // would refuse.
    json object = json::object();
    for (const auto& [key, value] : parameters)
        object[key] = analyticsJSON(value);
    return object;
}

AnalyticsParameters analyticsParameters(const json& object) {
    // One unreadable value also fails the whole set, since its exception passes through;
    // Analytics::readEvents relies on this to drop the line.
    if (!object.is_object()) throw std::invalid_argument("parameters are not an object");
    AnalyticsParameters parameters;
    for (const auto& [key, value] : object.items())
        parameters.emplace(key, analyticsValue(value));
    return parameters;
}

std::ostream& operator<<(std::ostream& out, const AnalyticsValue& value) {
    std::visit(
        [&out](const auto& held) {
            using T = std::decay_t<decltype(held)>;
            // The quotes keep the text "3" apart from the number 3.
            if constexpr (std::is_same_v<T, std::string>) {
                out << '"' << held << '"';
            } else if constexpr (std::is_same_v<T, bool>) {
                out << (held ? "true" : "false");
            } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
                out << '[';
                const char* separator = "";
                for (const auto& text : held) {
                    out << separator << '"' << text << '"';
                    separator = ", ";
                }
                out << ']';
            } else if constexpr (std::is_same_v<T, std::nullptr_t>) {
                out << "nil";
            } else {
                // Integers, doubles, floats and dates use their own stream output, so with default
                // formatting the integer 1 and the double 1.0 both print as 1.
                out << held;
            }
        },
        value);
    return out;
}

std::ostream& operator<<(std::ostream& out, const AnalyticsParameters& parameters) {
    // Keeps an empty map distinct from an empty list, which prints as [].
    if (parameters.empty()) return out << "[:]";
    out << '[';
    const char* separator = "";
    for (const auto& [key, value] : parameters) {
        out << separator << '"' << key << "\": " << value;
        separator = ", ";
    }
    return out << ']';
}

} // namespace Backend
