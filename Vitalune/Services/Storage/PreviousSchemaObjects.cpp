/*
 * Describes the earlier schema's types to the object store, finds the file each one lives in, and
 * converts what was read into the current types. The configuration for a kind pairs one file with
 * one type. Blood-pressure entries then go through current, while a User object gives its profile
 * through profile, with hasProfileValues telling whether it holds anything worth taking.
 */
#include "Vitalune/Services/Storage/PreviousSchemaObjects.hpp"

#include "Vitalune/Services/Storage/StorageService.hpp"

#include "Foundation/FileManager.hpp"
#include "Foundation/UUID.hpp"

namespace PreviousSchema {

// Serves as the default initializer of id in both HealthDB and BloodPressure, so each object made
// without an id gets its own. A User's id starts empty instead.
std::string HealthDB::newId() {
    return Foundation::UUID().uuidString();
}

// Each type is immutable once built and shared by every thread; built on first use.
const ObjectStore::ObjectType<HealthDB>& HealthDB::objectType() {
    using T = HealthDB;
    // Property names follow the earlier schema's spelling, underscores and mixed case included;
    // tidying one up would stop it matching the files already written.
    static const auto type = ObjectStore::ObjectType<T>::Builder("HealthDB")
                                 .property("id", &T::id)
                                 .property("date", &T::date)
                                 .indexed()
                                 .property("bpm", &T::bpm)
                                 .property("heartRateState", &T::heartRateState)
                                 .property("intervals", &T::intervals)
                                 .property("beats_intervals", &T::beats_intervals)
                                 .property("rr_artifacts", &T::rr_artifacts)
                                 .property("rmssd_artifacts", &T::rmssd_artifacts)
                                 .property("pars", &T::pars)
                                 .property("artifacts", &T::artifacts)
                                 .property("avnn", &T::avnn)
                                 .property("sdnn", &T::sdnn)
                                 .property("rmssd", &T::rmssd)
                                 .property("pnn50", &T::pnn50)
                                 .property("vDSP_sdnn", &T::vDSP_sdnn)
                                 .property("vDSP_rmssd", &T::vDSP_rmssd)
                                 .property("vDSP_hrv", &T::vDSP_hrv)
                                 .property("vDSP_elite_hrv", &T::vDSP_elite_hrv)
                                 .property("vlf", &T::vlf)
                                 .property("lf", &T::lf)
                                 .property("hf", &T::hf)
                                 .property("total", &T::total)
                                 .property("power", &T::power)
                                 .property("stress", &T::stress)
                                 .property("load", &T::load)
                                 .primaryKey("id")
                                 .build();
    return type;
}

// Keeps the old id instead of the new object's own, so carrying the same entry over twice gives
// the same id both times.
BloodPressureDB BloodPressure::current() const {
    BloodPressureDB object;
    object.id = id;
    object.date = date;
    object.systolic = systolic;
    object.diastolic = diastolic;
    return object;
}

const ObjectStore::ObjectType<BloodPressure>& BloodPressure::objectType() {
    using T = BloodPressure;
    static const auto type = ObjectStore::ObjectType<T>::Builder("BloodPressure")
                                 .property("id", &T::id)
                                 .property("date", &T::date)
                                 .indexed()
                                 .property("systolic", &T::systolic)
                                 .property("diastolic", &T::diastolic)
                                 .primaryKey("id")
                                 .build();
    return type;
}

// Zero is both the untouched default and a real choice (male, other, metric), so a user with
// exactly those choices and no weight or height gives false. Age, name and the health fields do
// not count: an age of 40 alone also gives false.
bool User::hasProfileValues() const {
    return gender != 0 || race != 0 || metric != 0 || weight != 0 || height != 0;
}

// Starts from a default profile and sets only what the stored numbers give; whatever is not
// assigned here, weight and height included, keeps its default.
VitaluneUser User::profile() const {
    VitaluneUser user;
    user.gender = gender == 0 ? Gender::male : Gender::female;
    user.unitSystem = metric == 0 ? UnitSystem::metric : UnitSystem::imperial;
    // The position in this array is the stored number: 0 is other, 3 is eastAsian, 6 is
    // southAsian. Reordering it would give existing users another race.
    constexpr std::array<Race, 7> races{Race::other,     Race::white,    Race::black,
                                        Race::eastAsian, Race::hispanic, Race::american,
                                        Race::southAsian};
    // The sign is checked before the cast, since -1 as a size_t would be a huge index. Numbers
    // such as -1 or 7 leave the default race in place.
    if (race >= 0 && race < static_cast<std::int64_t>(races.size()))
        user.race = races[static_cast<std::size_t>(race)];
    // An age of 0 means not given, so it must not overwrite the profile's default.
    if (age != 0) user.age = age;
    return user;
}

const ObjectStore::ObjectType<User>& User::objectType() {
    using T = User;
    // Declared without a primary key, unlike the two types above, so one file can hold several
    // User objects, even with equal ids.
    static const auto type = ObjectStore::ObjectType<T>::Builder("User")
                                 .property("id", &T::id)
                                 .property("name", &T::name)
                                 .property("metric", &T::metric)
                                 .property("gender", &T::gender)
                                 .property("race", &T::race)
                                 .property("age", &T::age)
                                 .property("weight", &T::weight)
                                 .property("height", &T::height)
                                 .property("avatarType", &T::avatarType)
                                 .property("totalCholesterol", &T::totalCholesterol)
                                 .property("hdlc", &T::hdlc)
                                 .property("systolicBP", &T::systolicBP)
                                 .property("isTreatedForHypertension", &T::isTreatedForHypertension)
                                 .property("smokerStatus", &T::smokerStatus)
                                 .property("isDiabetes", &T::isDiabetes)
                                 .build();
    return type;
}

std::string storeName(Kind kind) {
    switch (kind) {
    case Kind::health:
        return "Health";
    case Kind::bloodPressure:
        return "BloodPressure";
    case Kind::user:
        return "User";
    }
    // Reached only by a value outside the enumerators.
    return {};
}

ObjectStore::Configuration configuration(Kind kind) {
    ObjectStore::Configuration configuration;
    configuration.name = storeName(kind);
    // Inside this namespace the name means the earlier schema's version, 5, not the one
    // StorageService uses for the current stores.
    configuration.schemaVersion = schemaVersion;
    switch (kind) {
    case Kind::health:
        configuration.objectTypes = {HealthDB::objectType().schema()};
        break;
    case Kind::bloodPressure:
        configuration.objectTypes = {BloodPressure::objectType().schema()};
        break;
    case Kind::user:
        configuration.objectTypes = {User::objectType().schema()};
        break;
    }
    // Looking up the directory may throw or give an empty path; either way the configuration is
    // still returned with its name, version and type, and the caller has to cope with the absent
    // file location.
    try {
        const auto directory = Foundation::FileManager::defaultManager()->path(
            Foundation::FileManager::SearchPathDirectory::applicationSupportDirectory);
        if (!directory.empty()) {
            // The previous version's own file name when it is there, else ours.
            const auto previous = directory / (storeName(kind) + "." + previousFileExtension);
            // With an error code, exists reports trouble by returning false instead of throwing,
            // so a file that cannot be examined counts as absent. For Kind::health the choice is
            // Health.realm if present, otherwise Health with the service's own extension.
            std::error_code error;
            configuration.fileURL =
                std::filesystem::exists(previous, error)
                    ? previous
                    : directory / (storeName(kind) + "." + StorageService::fileExtension);
        }
    } catch (const std::exception&) {
        // No application-support location: the configuration has no file location.
    }
    return configuration;
}

} // namespace PreviousSchema
