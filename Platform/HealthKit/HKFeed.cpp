#include "HealthKit/HKFeed.hpp"

#include "Foundation/DateFormatter.hpp"
#include "Foundation/UUID.hpp"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

using nlohmann::json;

namespace {

const Foundation::ISO8601DateFormatter& isoFormatter(bool fractional) {
    static const Foundation::ISO8601DateFormatter plain;
    static const auto* const withFraction = [] {
        auto* formatter = new Foundation::ISO8601DateFormatter();
        formatter->setIncludesFractionalSeconds(true);
        return formatter;
    }();
    return fractional ? *withFraction : plain;
}

[[noreturn]] void fail(const std::string& where, const std::string& field, const std::string& what) {
    throw HKFeedError(where + ", " + field + ": " + what);
}

// Days from 1970-01-01 to a civil date (proleptic Gregorian).
long long daysFromCivil(long long year, unsigned month, unsigned day) {
    year -= month <= 2;
    const long long era = (year >= 0 ? year : year - 399) / 400;
    const auto yearOfEra = static_cast<unsigned>(year - era * 400);
    const unsigned dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + static_cast<long long>(dayOfEra) - 719468;
}

// The export's own form, "YYYY-MM-DDTHH:MM:SS[.fff]Z", read directly; nothing for other forms.
std::optional<Foundation::Date> parseUTCDate(std::string_view text) {
    const auto digits = [&](std::size_t at, std::size_t count, int& value) {
        value = 0;
        for (std::size_t i = at; i < at + count; ++i) {
            if (i >= text.size() || text[i] < '0' || text[i] > '9') return false;
            value = value * 10 + (text[i] - '0');
        }
        return true;
    };
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (text.size() < 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':' || text.back() != 'Z' || !digits(0, 4, year) || !digits(5, 2, month) ||
        !digits(8, 2, day) || !digits(11, 2, hour) || !digits(14, 2, minute) || !digits(17, 2, second))
        return std::nullopt;
    static constexpr int monthDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    if (month < 1 || month > 12 || day < 1 || day > monthDays[month - 1] || (month == 2 && day == 29 && !leap) ||
        hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    double fraction = 0;
    if (text.size() > 20) {
        if (text[19] != '.' || text.size() < 22) return std::nullopt;
        int value = 0;
        const std::size_t count = text.size() - 21;
        if (count > 9 || !digits(20, count, value)) return std::nullopt;
        fraction = value / std::pow(10.0, static_cast<double>(count));
    }
    const double seconds = static_cast<double>(daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day))) * 86400.0 +
                           hour * 3600.0 + minute * 60.0 + second;
    return Foundation::Date::fromTimeIntervalSince1970(seconds + fraction);
}

std::optional<Foundation::Date> parseDate(std::string_view text) {
    if (auto date = parseUTCDate(text)) return date;
    const bool fractional = text.find('.') != std::string_view::npos;
    return isoFormatter(fractional).date(text);
}

Foundation::Date dateField(std::string_view text, const std::string& where, const std::string& field) {
    const auto date = parseDate(text);
    if (!date) fail(where, field, "not a date: \"" + std::string(text) + "\"");
    return *date;
}

std::optional<double> parseNumber(std::string_view text) {
    double value = 0;
    const auto* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

HKObjectType typeField(std::string_view text, const std::string& where) {
    const auto type = HKObjectType::known(text);
    if (!type || type->kind == HKObjectKind::characteristic)
        fail(where, "type", "unknown type \"" + std::string(text) + "\"");
    return *type;
}

std::string uuidField(std::string_view text, const std::string& where) {
    if (text.empty()) return {};
    const auto uuid = Foundation::UUID::make(text);
    if (!uuid) fail(where, "uuid", "not a uuid: \"" + std::string(text) + "\"");
    return uuid->uuidString();
}

HKQuantity quantityField(double value, std::string_view unitText, const HKObjectType& type,
                         const std::string& where, const std::string& unitField) {
    const auto unit = HKUnit::fromString(unitText);
    if (!unit) fail(where, unitField, "unknown unit \"" + std::string(unitText) + "\"");
    const auto dimension = dimensionOf(type.identifier);
    if (dimension && unit->dimension != *dimension)
        fail(where, unitField,
             "\"" + std::string(unitText) + "\" is not a unit of " + type.identifier);
    if (!std::isfinite(value)) fail(where, "value", "not a finite number");
    return {*unit, value};
}

HKBiologicalSex sexField(std::string_view text, const std::string& where) {
    if (text == "notSet") return HKBiologicalSex::notSet;
    if (text == "female") return HKBiologicalSex::female;
    if (text == "male") return HKBiologicalSex::male;
    if (text == "other") return HKBiologicalSex::other;
    fail(where, "biologicalSex", "unknown value \"" + std::string(text) + "\"");
}

const char* sexName(HKBiologicalSex sex) {
    switch (sex) {
    case HKBiologicalSex::notSet: return "notSet";
    case HKBiologicalSex::female: return "female";
    case HKBiologicalSex::male: return "male";
    case HKBiologicalSex::other: return "other";
    }
    return "notSet";
}

const char* sheetName(HKSheetAnswer answer) {
    switch (answer) {
    case HKSheetAnswer::allowAll: return "allowAll";
    case HKSheetAnswer::denyAll: return "denyAll";
    case HKSheetAnswer::hold: return "hold";
    }
    return "allowAll";
}

// ---- JSON ----

const json& member(const json& object, const char* key, const std::string& where) {
    if (!object.is_object() || !object.contains(key)) fail(where, key, "missing");
    return object.at(key);
}

std::string textOf(const json& value, const std::string& where, const std::string& field) {
    if (!value.is_string()) fail(where, field, "not a text");
    return value.get<std::string>();
}

double numberOf(const json& value, const std::string& where, const std::string& field) {
    if (!value.is_number()) fail(where, field, "not a number");
    return value.get<double>();
}

Foundation::Date jsonDate(const json& value, const std::string& where, const std::string& field) {
    if (value.is_number()) return Foundation::Date::fromTimeIntervalSince1970(value.get<double>());
    return dateField(textOf(value, where, field), where, field);
}

std::optional<std::string> optionalText(const json& object, const char* key, const std::string& where) {
    if (!object.contains(key) || object.at(key).is_null()) return std::nullopt;
    return textOf(object.at(key), where, key);
}

void readSourceAndDevice(const json& object, HKSample& sample, const std::string& where) {
    if (object.contains("source")) {
        const auto& source = object.at("source");
        const auto at = where + ".source";
        sample.sourceRevision.source.name = textOf(member(source, "name", at), at, "name");
        sample.sourceRevision.source.bundleIdentifier =
            textOf(member(source, "bundleIdentifier", at), at, "bundleIdentifier");
        sample.sourceRevision.version = optionalText(source, "version", at);
        sample.sourceRevision.productType = optionalText(source, "productType", at);
    }
    if (object.contains("device") && !object.at("device").is_null()) {
        const auto& device = object.at("device");
        const auto at = where + ".device";
        if (!device.is_object()) fail(where, "device", "not an object");
        sample.device = HKDevice{optionalText(device, "name", at), optionalText(device, "manufacturer", at),
                                 optionalText(device, "model", at), optionalText(device, "hardwareVersion", at),
                                 optionalText(device, "firmwareVersion", at)};
    }
}

HKSample jsonSample(const json& object, const std::string& where, bool series) {
    if (!object.is_object()) fail(where, "sample", "not an object");
    HKSample sample;
    sample.sampleType = series ? *HKObjectType::known(HKTypeIdentifier::heartbeatSeries)
                               : typeField(textOf(member(object, "type", where), where, "type"), where);
    if (object.contains("uuid")) sample.uuidString = uuidField(textOf(object.at("uuid"), where, "uuid"), where);
    sample.startDate = jsonDate(member(object, "start", where), where, "start");
    sample.endDate = jsonDate(member(object, "end", where), where, "end");
    readSourceAndDevice(object, sample, where);
    if (object.contains("workout"))
        sample.workoutUUID = uuidField(textOf(object.at("workout"), where, "workout"), where);
    switch (sample.sampleType.kind) {
    case HKObjectKind::quantity:
        sample.quantity = quantityField(numberOf(member(object, "value", where), where, "value"),
                                        textOf(member(object, "unit", where), where, "unit"),
                                        sample.sampleType, where, "unit");
        break;
    case HKObjectKind::category: {
        const auto& value = member(object, "value", where);
        if (!value.is_number_integer()) fail(where, "value", "not an integer");
        sample.value = value.get<long long>();
        break;
    }
    case HKObjectKind::workout: {
        sample.workoutActivityType = static_cast<unsigned>(
            numberOf(member(object, "activityType", where), where, "activityType"));
        sample.duration = object.contains("duration")
                              ? numberOf(object.at("duration"), where, "duration")
                              : sample.endDate.timeIntervalSince(sample.startDate);
        for (const auto* key : {"energy", "distance"}) {
            if (!object.contains(key)) continue;
            const auto& quantity = object.at(key);
            const auto at = where + "." + key;
            const auto unitText = textOf(member(quantity, "unit", at), at, "unit");
            const auto unit = HKUnit::fromString(unitText);
            const auto wanted = std::string(key) == "energy" ? HKDimension::energy : HKDimension::length;
            if (!unit || unit->dimension != wanted) fail(at, "unit", "not a unit of " + std::string(key) + ": \"" + unitText + "\"");
            HKQuantity value(*unit, numberOf(member(quantity, "value", at), at, "value"));
            (std::string(key) == "energy" ? sample.totalEnergyBurned : sample.totalDistance) = value;
        }
        break;
    }
    case HKObjectKind::series: {
        const auto& beats = member(object, "beats", where);
        if (!beats.is_array()) fail(where, "beats", "not a list");
        for (std::size_t i = 0; i < beats.size(); ++i) {
            const auto at = where + ".beats[" + std::to_string(i) + "]";
            HKHeartbeat beat;
            beat.timeSinceSeriesStart = numberOf(member(beats[i], "t", at), at, "t");
            if (beats[i].contains("gap")) {
                if (!beats[i].at("gap").is_boolean()) fail(at, "gap", "not true or false");
                beat.precededByGap = beats[i].at("gap").get<bool>();
            }
            sample.beats.push_back(beat);
        }
        break;
    }
    case HKObjectKind::characteristic: break;
    }
    HKFeedFormat::check(sample, where);
    return sample;
}

std::vector<std::string> textList(const json& value, const std::string& where) {
    if (!value.is_array()) fail(where, "list", "not a list");
    std::vector<std::string> result;
    for (std::size_t i = 0; i < value.size(); ++i)
        result.push_back(textOf(value[i], where + "[" + std::to_string(i) + "]", "value"));
    return result;
}

json optionalJSON(const std::optional<std::string>& text) { return text ? json(*text) : json(nullptr); }

// ---- CSV ----

std::vector<std::string> splitCSVLine(std::string_view line, const std::string& where) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                fields.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                fields.back() += c;
            }
        } else if (c == '"' && fields.back().empty()) {
            quoted = true;
        } else if (c == ',') {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    if (quoted) fail(where, "row", "unterminated quotes");
    return fields;
}

const std::vector<std::string_view> csvColumns{
    "type",         "uuid",   "start",        "end",        "value",           "unit",
    "sourceName",   "bundleIdentifier", "sourceVersion", "productType", "deviceName",
    "manufacturer", "model",  "hardwareVersion", "firmwareVersion", "beatTime", "gap"};

} // namespace

namespace HKFeedFormat {

void check(const HKSample& sample, const std::string& where) {
    if (!std::isfinite(sample.startDate.timeIntervalSinceReferenceDate))
        fail(where, "start", "not a finite date");
    if (!std::isfinite(sample.endDate.timeIntervalSinceReferenceDate))
        fail(where, "end", "not a finite date");
    if (sample.startDate > sample.endDate) fail(where, "start", "after the end");
    if (sample.sampleType.kind == HKObjectKind::quantity) {
        if (!sample.quantity) fail(where, "value", "missing");
        const auto dimension = dimensionOf(sample.sampleType.identifier);
        if (dimension && sample.quantity->dimension() != *dimension)
            fail(where, "unit", "not a unit of " + sample.sampleType.identifier);
    }
    if (sample.sampleType.kind == HKObjectKind::series) {
        const auto id = sample.uuidString.empty() ? std::string() : " " + sample.uuidString;
        if (sample.beats.empty()) fail(where, "beats", "series" + id + " has no beat");
        for (std::size_t i = 0; i < sample.beats.size(); ++i) {
            const double t = sample.beats[i].timeSinceSeriesStart;
            if (!std::isfinite(t) || t < 0 ||
                (i > 0 && !(t > sample.beats[i - 1].timeSinceSeriesStart)))
                fail(where, "beats", "series" + id + ": beat times are not increasing at beat " +
                                         std::to_string(i + 1));
        }
    }
}

HKFeed parseJSON(std::string_view text) {
    json root;
    try {
        root = json::parse(text);
    } catch (const json::parse_error& error) {
        throw HKFeedError(std::string("$: not JSON: ") + error.what());
    }
    if (!root.is_object()) fail("$", "document", "not an object");
    HKFeed feed;
    if (root.contains("available")) {
        if (!root["available"].is_boolean()) fail("$", "available", "not true or false");
        feed.available = root["available"].get<bool>();
    }
    if (root.contains("unavailableTypes")) {
        feed.unavailableTypes = textList(root["unavailableTypes"], "$.unavailableTypes");
        for (const auto& id : *feed.unavailableTypes)
            if (!HKObjectType::known(id)) fail("$.unavailableTypes", "type", "unknown type \"" + id + "\"");
    }
    if (root.contains("readRefused")) {
        feed.readRefused = textList(root["readRefused"], "$.readRefused");
        for (const auto& id : *feed.readRefused)
            if (!HKObjectType::known(id)) fail("$.readRefused", "type", "unknown type \"" + id + "\"");
    }
    if (root.contains("sheetAnswer")) {
        const auto answer = textOf(root["sheetAnswer"], "$", "sheetAnswer");
        if (answer == "allowAll") feed.sheetAnswer = HKSheetAnswer::allowAll;
        else if (answer == "denyAll") feed.sheetAnswer = HKSheetAnswer::denyAll;
        else if (answer == "hold") feed.sheetAnswer = HKSheetAnswer::hold;
        else fail("$", "sheetAnswer", "unknown answer \"" + answer + "\"");
    }
    if (root.contains("characteristics")) {
        const auto& characteristics = root["characteristics"];
        const std::string at = "$.characteristics";
        if (!characteristics.is_object()) fail("$", "characteristics", "not an object");
        if (characteristics.contains("dateOfBirth")) {
            const auto text = textOf(characteristics["dateOfBirth"], at, "dateOfBirth");
            int year = 0, month = 0, day = 0;
            char tail = 0;
            if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &year, &month, &day, &tail) != 3 ||
                month < 1 || month > 12 || day < 1 || day > 31)
                fail(at, "dateOfBirth", "not a date: \"" + text + "\"");
            feed.dateOfBirth = Foundation::DateComponents{year, month, day};
        }
        if (characteristics.contains("biologicalSex"))
            feed.biologicalSex = sexField(textOf(characteristics["biologicalSex"], at, "biologicalSex"), at);
    }
    for (const auto* list : {"samples", "heartbeatSeries"}) {
        if (!root.contains(list)) continue;
        const auto& items = root[list];
        if (!items.is_array()) fail("$", list, "not a list");
        for (std::size_t i = 0; i < items.size(); ++i)
            feed.samples.push_back(jsonSample(items[i], "$." + std::string(list) + "[" + std::to_string(i) + "]",
                                              std::string(list) == "heartbeatSeries"));
    }
    return feed;
}

HKFeed parseCSV(std::string_view text) {
    HKFeed feed;
    std::istringstream input{std::string(text)};
    std::string line;
    std::size_t number = 0;
    std::map<std::string, std::size_t> column;
    std::vector<long> fieldOf(csvColumns.size(), -1); // field of each known column, or -1
    std::map<std::string, std::size_t> seriesAt; // uuid -> index in feed.samples
    std::map<std::size_t, std::string> seriesFirstLine;
    while (std::getline(input, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto where = "line " + std::to_string(number);
        if (column.empty()) {
            const auto names = splitCSVLine(line, where);
            for (std::size_t i = 0; i < names.size(); ++i) {
                if (std::find(csvColumns.begin(), csvColumns.end(), std::string_view(names[i])) == csvColumns.end())
                    fail(where, names[i], "unknown column");
                column[names[i]] = i;
            }
            for (const auto* required : {"type", "start", "end"})
                if (!column.contains(required)) fail(where, required, "column missing");
            for (std::size_t i = 0; i < csvColumns.size(); ++i) {
                const auto found = column.find(std::string(csvColumns[i]));
                fieldOf[i] = found == column.end() ? -1 : static_cast<long>(found->second);
            }
            continue;
        }
        if (line.empty()) continue;
        const auto fields = splitCSVLine(line, where);
        if (fields.size() != column.size())
            fail(where, "row", std::to_string(fields.size()) + " fields for " +
                                   std::to_string(column.size()) + " columns");
        const auto get = [&](const char* name) -> std::string {
            const auto known = std::find(csvColumns.begin(), csvColumns.end(), std::string_view(name)) - csvColumns.begin();
            const auto at = fieldOf[static_cast<std::size_t>(known)];
            return at < 0 ? std::string() : fields[static_cast<std::size_t>(at)];
        };
        const auto optional = [&](const char* name) -> std::optional<std::string> {
            auto value = get(name);
            if (value.empty()) return std::nullopt;
            return value;
        };
        HKSample sample;
        sample.sampleType = typeField(get("type"), where);
        if (sample.sampleType.kind == HKObjectKind::workout)
            fail(where, "type", "workouts are fed in the JSON form");
        sample.uuidString = uuidField(get("uuid"), where);
        sample.startDate = dateField(get("start"), where, "start");
        sample.endDate = dateField(get("end"), where, "end");
        sample.sourceRevision = HKSourceRevision{{get("sourceName"), get("bundleIdentifier")},
                                                 optional("sourceVersion"), optional("productType")};
        HKDevice device{optional("deviceName"), optional("manufacturer"), optional("model"),
                        optional("hardwareVersion"), optional("firmwareVersion")};
        if (device != HKDevice{}) sample.device = device;
        if (sample.sampleType.kind == HKObjectKind::quantity) {
            const auto value = parseNumber(get("value"));
            if (!value) fail(where, "value", "not a number: \"" + get("value") + "\"");
            sample.quantity = quantityField(*value, get("unit"), sample.sampleType, where, "unit");
        } else if (sample.sampleType.kind == HKObjectKind::category) {
            const auto value = parseNumber(get("value"));
            if (!value || std::floor(*value) != *value) fail(where, "value", "not an integer: \"" + get("value") + "\"");
            sample.value = static_cast<long long>(*value);
        } else if (sample.sampleType.kind == HKObjectKind::series) {
            const auto t = parseNumber(get("beatTime"));
            if (!t) fail(where, "beatTime", "not a number: \"" + get("beatTime") + "\"");
            const auto gapText = get("gap");
            if (gapText != "" && gapText != "0" && gapText != "1" && gapText != "true" && gapText != "false")
                fail(where, "gap", "not true or false: \"" + gapText + "\"");
            const HKHeartbeat beat{*t, gapText == "1" || gapText == "true"};
            if (sample.uuidString.empty()) fail(where, "uuid", "a beat needs its series' uuid");
            const auto found = seriesAt.find(sample.uuidString);
            if (found != seriesAt.end()) {
                auto& series = feed.samples[found->second];
                if (series.startDate != sample.startDate || series.endDate != sample.endDate)
                    fail(where, "start", "differs from the series' first row (" + seriesFirstLine[found->second] + ")");
                const double previous = series.beats.back().timeSinceSeriesStart;
                if (!std::isfinite(beat.timeSinceSeriesStart) || !(beat.timeSinceSeriesStart > previous))
                    fail(where, "beatTime", "series " + sample.uuidString + ": beat times are not increasing");
                series.beats.push_back(beat);
                continue;
            }
            sample.beats.push_back(beat);
            seriesAt[sample.uuidString] = feed.samples.size();
            seriesFirstLine[feed.samples.size()] = where;
        }
        check(sample, where);
        feed.samples.push_back(std::move(sample));
    }
    if (column.empty()) fail("line 1", "header", "missing");
    return feed;
}

HKFeed load(const std::filesystem::path& file) {
    std::ifstream input(file, std::ios::binary);
    if (!input) throw HKFeedError(file.string() + ": cannot be read");
    std::ostringstream text;
    text << input.rdbuf();
    const auto content = text.str();
    const auto first = content.find_first_not_of(" \t\r\n");
    if (first != std::string::npos && content[first] == '{') return parseJSON(content);
    return parseCSV(content);
}

HKFeed seriesFromRR(std::string_view rrText, Foundation::Date end) {
    std::istringstream input{std::string(rrText)};
    std::string line;
    HKSample series;
    series.sampleType = *HKObjectType::known(HKTypeIdentifier::heartbeatSeries);
    double t = 0;
    bool gap = false;
    std::size_t number = 0;
    series.beats.push_back({0, false});
    while (std::getline(input, line)) {
        ++number;
        const auto hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos) continue;
        const auto last = line.find_last_not_of(" \t\r");
        const auto value = parseNumber(std::string_view(line).substr(first, last - first + 1));
        if (!value) fail("line " + std::to_string(number), "interval", "not a number: \"" + line + "\"");
        if (!(*value > 0) || !std::isfinite(*value)) {
            gap = true;
            continue;
        }
        t += *value / 1000.0;
        if (!gap) series.beats.push_back({t, false});
        else series.beats.push_back({t, true});
        gap = false;
    }
    if (series.beats.size() < 2) fail("line " + std::to_string(number), "interval", "no interval");
    series.endDate = end;
    series.startDate = end.addingTimeInterval(-series.beats.back().timeSinceSeriesStart);
    series.sourceRevision.source = {"Watch", "com.apple.health.rr"};
    series.device = HKDevice{"Watch", std::nullopt, "Watch", std::nullopt, std::nullopt};
    HKFeed feed;
    feed.samples.push_back(std::move(series));
    return feed;
}

json toJSON(const HKFeed& feed) {
    json root = json::object();
    if (feed.available) root["available"] = *feed.available;
    if (feed.unavailableTypes) root["unavailableTypes"] = *feed.unavailableTypes;
    if (feed.sheetAnswer) root["sheetAnswer"] = sheetName(*feed.sheetAnswer);
    if (feed.readRefused) root["readRefused"] = *feed.readRefused;
    if (feed.dateOfBirth || feed.biologicalSex) {
        json characteristics = json::object();
        if (feed.dateOfBirth) {
            char text[32];
            std::snprintf(text, sizeof text, "%04d-%02d-%02d", feed.dateOfBirth->year.value_or(0),
                          feed.dateOfBirth->month.value_or(1), feed.dateOfBirth->day.value_or(1));
            characteristics["dateOfBirth"] = text;
        }
        if (feed.biologicalSex) characteristics["biologicalSex"] = sexName(*feed.biologicalSex);
        root["characteristics"] = characteristics;
    }
    json samples = json::array();
    json series = json::array();
    for (const auto& sample : feed.samples) {
        json item = json::object();
        if (sample.sampleType.kind != HKObjectKind::series) item["type"] = sample.sampleType.identifier;
        item["uuid"] = sample.uuidString;
        item["start"] = sample.startDate.timeIntervalSince1970();
        item["end"] = sample.endDate.timeIntervalSince1970();
        item["source"] = {{"name", sample.sourceRevision.source.name},
                          {"bundleIdentifier", sample.sourceRevision.source.bundleIdentifier},
                          {"version", optionalJSON(sample.sourceRevision.version)},
                          {"productType", optionalJSON(sample.sourceRevision.productType)}};
        if (sample.device) {
            item["device"] = {{"name", optionalJSON(sample.device->name)},
                              {"manufacturer", optionalJSON(sample.device->manufacturer)},
                              {"model", optionalJSON(sample.device->model)},
                              {"hardwareVersion", optionalJSON(sample.device->hardwareVersion)},
                              {"firmwareVersion", optionalJSON(sample.device->firmwareVersion)}};
        }
        if (sample.workoutUUID) item["workout"] = *sample.workoutUUID;
        switch (sample.sampleType.kind) {
        case HKObjectKind::quantity: {
            const auto dimension = sample.quantity->dimension();
            const auto unit = dimension == HKDimension::length ? HKUnit::meter()
                              : dimension == HKDimension::mass ? HKUnit::gramUnitWithMetricPrefixKilo()
                              : dimension == HKDimension::time ? HKUnit::secondUnit()
                              : dimension == HKDimension::frequency ? *HKUnit::fromString("count/s")
                                                                    : *HKUnit::fromString("J");
            item["value"] = sample.quantity->doubleValue(unit);
            item["unit"] = unit.unitString;
            break;
        }
        case HKObjectKind::category: item["value"] = *sample.value; break;
        case HKObjectKind::workout:
            item["activityType"] = sample.workoutActivityType;
            item["duration"] = sample.duration;
            if (sample.totalEnergyBurned)
                item["energy"] = {{"value", sample.totalEnergyBurned->doubleValue(*HKUnit::fromString("J"))}, {"unit", "J"}};
            if (sample.totalDistance)
                item["distance"] = {{"value", sample.totalDistance->doubleValue(HKUnit::meter())}, {"unit", "m"}};
            break;
        case HKObjectKind::series: {
            json beats = json::array();
            for (const auto& beat : sample.beats) {
                json b = {{"t", beat.timeSinceSeriesStart}};
                if (beat.precededByGap) b["gap"] = true;
                beats.push_back(b);
            }
            item["beats"] = beats;
            break;
        }
        case HKObjectKind::characteristic: break;
        }
        (sample.sampleType.kind == HKObjectKind::series ? series : samples).push_back(item);
    }
    root["samples"] = samples;
    root["heartbeatSeries"] = series;
    return root;
}

std::map<std::string, std::size_t> countsByType(const HKFeed& feed) {
    std::map<std::string, std::size_t> counts;
    for (const auto& sample : feed.samples) ++counts[sample.sampleType.identifier];
    return counts;
}

} // namespace HKFeedFormat
