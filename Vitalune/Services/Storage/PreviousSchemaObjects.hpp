#pragma once
// The stored types of the app's previous schema (version 5), declared so that the previous
// version's files in the application-support directory ("Health", "BloodPressure", "User") can
// still be opened and their blood-pressure entries and profile carried over. They do not derive
// from StorageObject; nothing reads or writes HealthDB.

#include "Vitalune/Models/User/VitaluneUser.hpp"
#include "Vitalune/Services/Storage/StoredObjects.hpp"

#include "ObjectStore/Database.hpp"
#include "ObjectStore/ObjectType.hpp"

#include "Foundation/Date.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace PreviousSchema {

inline constexpr std::uint64_t schemaVersion = 5;

struct HealthDB {
    std::string id = newId();
    Foundation::Date date = Foundation::Date::now();
    double bpm = 0;
    std::int64_t heartRateState = 0;
    std::string intervals;
    std::string beats_intervals;
    std::int64_t rr_artifacts = 0;
    std::int64_t rmssd_artifacts = 0;
    double pars = 0;
    std::int64_t artifacts = 0;
    double avnn = 0;
    double sdnn = 0;
    double rmssd = 0;
    double pnn50 = 0;
    double vDSP_sdnn = 0;
    double vDSP_rmssd = 0;
    double vDSP_hrv = 0;
    double vDSP_elite_hrv = 0;
    double vlf = 0;
    double lf = 0;
    double hf = 0;
    double total = 0;
    double power = 0;
    double stress = 0;
    double load = 0;

    // A new random upper-case UUID text.
    [[nodiscard]] static std::string newId();
    [[nodiscard]] static const ObjectStore::ObjectType<HealthDB>& objectType();
    bool operator==(const HealthDB&) const = default;
};

struct BloodPressure {
    std::string id = HealthDB::newId();
    Foundation::Date date = Foundation::Date::now();
    std::int64_t systolic = 0;
    std::int64_t diastolic = 0;

    // The current stored form: same id, date and values.
    [[nodiscard]] BloodPressureDB current() const;
    [[nodiscard]] static const ObjectStore::ObjectType<BloodPressure>& objectType();
    bool operator==(const BloodPressure&) const = default;
};

// No primary key: objects are only ever appended.
struct User {
    std::string id;
    std::string name;
    std::int64_t metric = 0; // 0 metric, else imperial
    std::int64_t gender = 0; // 0 male, else female
    std::int64_t race = 0;   // 0 other, 1 white, 2 black, 3 east Asian, 4 hispanic, 5 american,
                             // 6 south Asian, else none
    std::int64_t age = 0;    // 0 not given
    std::int64_t weight = 0; // whole number in the user's units; 0 not given
    std::int64_t height = 0; // whole number in the user's units; 0 not given
    std::int64_t avatarType = 0;
    std::int64_t totalCholesterol = 0;
    std::int64_t hdlc = 0;
    std::int64_t systolicBP = 0;
    bool isTreatedForHypertension = false;
    std::int64_t smokerStatus = 0;
    bool isDiabetes = false;

    // Whether the object carries anything to take over: gender, race, metric, weight or height
    // not 0.
    [[nodiscard]] bool hasProfileValues() const;
    // The profile values it gives: gender, unit system, race, and the age when not 0. Weight and
    // height are left to the caller, which converts them into the profile's texts.
    [[nodiscard]] VitaluneUser profile() const;
    [[nodiscard]] static const ObjectStore::ObjectType<User>& objectType();
    bool operator==(const User&) const = default;
};

enum class Kind { health, bloodPressure, user };

// "Health", "BloodPressure" or "User".
[[nodiscard]] std::string storeName(Kind kind);
// The extension of the previous version's own file names ("Health.realm").
inline constexpr const char* previousFileExtension = "realm";

// <Application Support>/<store name>.realm when that file exists, else <store name>.sqlite, at
// schema version 5 with the kind's type; no file location when the directory cannot be
// determined. Creates no file.
[[nodiscard]] ObjectStore::Configuration configuration(Kind kind);

} // namespace PreviousSchema
