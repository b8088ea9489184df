#pragma once
// Typed readers and writers over user defaults for the records kept beside the reminders: a JSON
// record stored as data, the haptic-feedback switch and the two dates of the feature pushes. Free
// functions over any suite; callable from any thread, as the defaults are.

#include "Vitalune/Services/LocalNotification/ReminderInfo.hpp"

#include "Foundation/Date.hpp"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Foundation {
class UserDefaults;
}

// A stored data value that does not decode as the record asked for. Carries the key.
class UserDefaultsDecodingError : public std::runtime_error {
public:
    UserDefaultsDecodingError(std::string key, const std::string& reason);
    [[nodiscard]] const std::string& key() const { return key_; }

private:
    std::string key_;
};

// The ReminderInfo stored as JSON data under `forKey`; absent when there is no value or it is not
// data. Throws UserDefaultsDecodingError when the data is not the record's JSON.
[[nodiscard]] std::optional<ReminderInfo> decodedValue(const Foundation::UserDefaults& defaults,
                                                       std::string_view forKey);
// The same, with an undecodable record counted as absent.
[[nodiscard]] std::optional<ReminderInfo>
storedReminderInfo(const Foundation::UserDefaults& defaults);
// Writes `info` as JSON data under "reminderInfo"; false (and the old value kept) when it cannot be
// encoded.
bool storeReminderInfo(Foundation::UserDefaults& defaults, const ReminderInfo& info);

// "isHapticEffectEnabled": true while the key is absent, else the stored Boolean.
[[nodiscard]] bool isHapticEffectEnabled(const Foundation::UserDefaults& defaults);

// The start of the day on which a heart-score-changed notification was last planned, and the
// earliest date of the trends notification. Setting no date removes the key.
[[nodiscard]] std::optional<Foundation::Date>
lastHeartScoreChangedPushSchedulingDate(const Foundation::UserDefaults& defaults);
void setLastHeartScoreChangedPushSchedulingDate(Foundation::UserDefaults& defaults,
                                                std::optional<Foundation::Date> date);
[[nodiscard]] std::optional<Foundation::Date>
closestTrendFeaturePushDate(const Foundation::UserDefaults& defaults);
void setClosestTrendFeaturePushDate(Foundation::UserDefaults& defaults,
                                    std::optional<Foundation::Date> date);
