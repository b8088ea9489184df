/*
 * Reads and writes the stored records straight through the defaults passed in, keeping no copy
 * between calls. The reminder record is read in two layers: the lower one throws on data it cannot
 * decode, the upper one turns that into an absent record. Writing encodes the whole record before
 * the defaults are touched. Both dates go through one helper, in which having no date means
 * removing the key.
 */
#include "Vitalune/Services/LocalNotification/UserDefaults+DecodedValues.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/UserDefaults.hpp"

#include <nlohmann/json.hpp>

using Foundation::Date;
using Foundation::UserDefaults;

namespace {

constexpr const char* hapticEffectKey = "isHapticEffectEnabled";
constexpr const char* lastHeartScoreChangedKey = "lastHeartScoreChangedPushSchedulingDate";
constexpr const char* closestTrendKey = "closestTrendFeaturePushDate";

void setDate(UserDefaults& defaults, const char* key, std::optional<Date> date) {
    if (date) {
        defaults.set(*date, key);
    } else {
        defaults.removeObject(key);
    }
}

} // namespace

UserDefaultsDecodingError::UserDefaultsDecodingError(std::string key, const std::string& reason)
    : std::runtime_error("the value of \"" + key + "\" does not decode: " + reason),
      key_(std::move(key)) {}

std::optional<ReminderInfo> decodedValue(const UserDefaults& defaults, std::string_view forKey) {
    const auto object = defaults.object(forKey);
    if (!object) return std::nullopt;
    const auto* data = object->getIf<Foundation::Data>();
    if (!data) return std::nullopt;
    // Malformed text, a missing key and a value of the wrong type all raise errors derived from
    // this one base, so callers meet a single error type. Data holding {"isTurnedOn": true}
    // parses, for example, but then fails on the missing "ids".
    try {
        return nlohmann::json::parse(data->begin(), data->end()).get<ReminderInfo>();
    } catch (const nlohmann::json::exception& failure) {
        throw UserDefaultsDecodingError(std::string(forKey), failure.what());
    }
}

std::optional<ReminderInfo> storedReminderInfo(const UserDefaults& defaults) {
    try {
        return decodedValue(defaults, ReminderInfo::userDefaultsKey);
    } catch (const UserDefaultsDecodingError&) {
        return std::nullopt;
    }
}

bool storeReminderInfo(UserDefaults& defaults, const ReminderInfo& info) {
    std::string text;
    try {
        // dump() throws when an id is not valid UTF-8.
        text = nlohmann::ordered_json(info).dump();
    } catch (const nlohmann::json::exception& failure) {
        Foundation::print(std::string("Reminders: the reminder record could not be encoded: ") +
                          failure.what());
        return false;
    }
    defaults.set(Foundation::Data(text.begin(), text.end()), ReminderInfo::userDefaultsKey);
    return true;
}

bool isHapticEffectEnabled(const UserDefaults& defaults) {
    // A plain bool cannot tell an absent key from a stored false, so presence is tested first.
    if (!defaults.object(hapticEffectKey)) return true;
    return defaults.boolForKey(hapticEffectKey);
}

std::optional<Date> lastHeartScoreChangedPushSchedulingDate(const UserDefaults& defaults) {
    return defaults.optionalDate(lastHeartScoreChangedKey);
}

void setLastHeartScoreChangedPushSchedulingDate(UserDefaults& defaults, std::optional<Date> date) {
    setDate(defaults, lastHeartScoreChangedKey, date);
}

std::optional<Date> closestTrendFeaturePushDate(const UserDefaults& defaults) {
    return defaults.optionalDate(closestTrendKey);
}

void setClosestTrendFeaturePushDate(UserDefaults& defaults, std::optional<Date> date) {
    setDate(defaults, closestTrendKey, date);
}
