#pragma once
// The flat stored objects of the stores other than measurements and the profile: blood-pressure
// entries, course progress, favourite stories, the coach chat and the imported sleep, sleep heart
// rate and workout records. Each derives from StorageObject and declares its store type once.
// Number lists are kept as number-list texts (ObjectStore/NumberList.hpp).

#include "Vitalune/Services/Storage/StorageObject.hpp"

#include "ObjectStore/ObjectType.hpp"

#include "Foundation/Date.hpp"

#include <cstdint>
#include <string>

struct BloodPressureDB : StorageObject {
    std::int64_t systolic = 0;  // mmHg
    std::int64_t diastolic = 0; // mmHg

    [[nodiscard]] static const ObjectStore::ObjectType<BloodPressureDB>& objectType();
    bool operator==(const BloodPressureDB&) const = default;
};

struct LessonReportDB : StorageObject {
    std::string courseId;
    float progress = 0; // the playback position to resume from, in seconds
    bool isViewed = false;
    bool isLastOpened = false;

    [[nodiscard]] static const ObjectStore::ObjectType<LessonReportDB>& objectType();
    bool operator==(const LessonReportDB&) const = default;
};

struct InstaFavoriteDB : StorageObject {
    std::string storyId;

    [[nodiscard]] static const ObjectStore::ObjectType<InstaFavoriteDB>& objectType();
    bool operator==(const InstaFavoriteDB&) const = default;
};

struct AICoachChatItemDB : StorageObject {
    std::string message;
    std::int64_t senderIndex = 0; // 0 the user, 1 the coach, 2 the coach's thinking placeholder

    [[nodiscard]] static const ObjectStore::ObjectType<AICoachChatItemDB>& objectType();
    bool operator==(const AICoachChatItemDB&) const = default;
};

struct HKSleepDB : StorageObject {
    std::int64_t periodType = 0;
    std::string deviceType;
    Foundation::Date startDate = Foundation::Date::now();
    Foundation::Date endDate = Foundation::Date::now();

    [[nodiscard]] static const ObjectStore::ObjectType<HKSleepDB>& objectType();
    bool operator==(const HKSleepDB&) const = default;
};

struct HKHeartRateDB : StorageObject {
    std::string parentId;
    std::string heartRates; // bpm, number-list text

    [[nodiscard]] static const ObjectStore::ObjectType<HKHeartRateDB>& objectType();
    bool operator==(const HKHeartRateDB&) const = default;
};

struct HKWorkoutItemDB : StorageObject {
    double totalEnergyBurned = 0; // kcal
    std::string name;
    double totalDistance = 0; // m
    std::string deviceType;
    std::int64_t duration = 0; // s
    Foundation::Date startDate = Foundation::Date::now();
    Foundation::Date endDate = Foundation::Date::now();
    std::string heartRates;      // bpm, number-list text
    std::string heartRatesDates; // seconds since 1970, number-list text

    [[nodiscard]] static const ObjectStore::ObjectType<HKWorkoutItemDB>& objectType();
    bool operator==(const HKWorkoutItemDB&) const = default;
};
