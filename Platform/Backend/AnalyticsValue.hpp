#pragma once
// The values an analytics event carries, in the eight forms the sinks keep apart: text, 64-bit
// integer, double, 32-bit float, Boolean, date, list of texts, and null (an absent optional
// number). Shared by the product-analytics and the hosted analytics kits.

#include "Foundation/Date.hpp"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace Backend {

using AnalyticsValue = std::variant<std::string, std::int64_t, double, float, bool,
                                    Foundation::Date, std::vector<std::string>, std::nullptr_t>;
// Keys sorted, so that logs are deterministic.
using AnalyticsParameters = std::map<std::string, AnalyticsValue>;

// JSON of a value: text, integer, double, Boolean, list and null as themselves; a float as
// {"float": x} and a date as {"date": seconds since 2001-01-01}, so a round trip keeps every form.
[[nodiscard]] nlohmann::json analyticsJSON(const AnalyticsValue& value);
// Throws nlohmann's errors on JSON that is none of the forms.
[[nodiscard]] AnalyticsValue analyticsValue(const nlohmann::json& json);
[[nodiscard]] nlohmann::json analyticsJSON(const AnalyticsParameters& parameters);
[[nodiscard]] AnalyticsParameters analyticsParameters(const nlohmann::json& json);

std::ostream& operator<<(std::ostream& out, const AnalyticsValue& value);
std::ostream& operator<<(std::ostream& out, const AnalyticsParameters& parameters);

} // namespace Backend
