/*
 * Workouts pass between HKWorkoutItem and its stored form through storedObject and workoutItem,
 * which mirror each other field by field; a field added to one must be added to the other. Number
 * lists are stored as texts, and dates inside them as seconds since 1970. HKWorkoutStore applies
 * these conversions when reading and writing, and newIds compares ids with the store's present
 * content.
 */
#include "Vitalune/Services/HealthKit/HKWorkoutStore.hpp"

#include "Vitalune/Services/Storage/StoredObjects.hpp"

#include "ObjectStore/NumberList.hpp"

#include <algorithm>
#include <cctype>
#include <unordered_set>

namespace {

// The same rule as HKWorkoutItem::isRecordedByPhone, written a second time, so the two have to
// change together. The unsigned char parameter matters because std::tolower is undefined for
// negative values other than EOF.
bool isPhone(const std::string& deviceType) {
    std::string lower = deviceType;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find("iphone") != std::string::npos;
}

} // namespace

HKWorkoutItemDB storedObject(const HKWorkoutItem& item) {
    HKWorkoutItemDB object;
    object.id = item.id;
    object.totalEnergyBurned = item.totalEnergyBurned;
    object.name = item.name;
    object.totalDistance = item.totalDistance;
    object.deviceType = item.deviceType;
    object.duration = item.duration;
    object.startDate = item.startDate;
    object.endDate = item.endDate;
    // Workouts an iPhone recorded are kept without heart rates.
    if (isPhone(item.deviceType)) return object;
    // Both texts keep the order of their lists, since position alone ties a heart rate to its
    // date.
    object.heartRates = ObjectStore::numberListText(item._hr);
    ObjectStore::NumberList seconds;
    seconds.reserve(item._hrDates.size());
    for (const auto& date : item._hrDates) seconds.push_back(date.timeIntervalSince1970());
    object.heartRatesDates = ObjectStore::numberListText(seconds);
    return object;
}

HKWorkoutItem workoutItem(const HKWorkoutItemDB& object) {
    HKWorkoutItem item;
    item.id = object.id;
    item.totalEnergyBurned = object.totalEnergyBurned;
    item.name = object.name;
    item.totalDistance = object.totalDistance;
    item.deviceType = object.deviceType;
    item.duration = object.duration;
    item.startDate = object.startDate;
    item.endDate = object.endDate;
    item._hr = ObjectStore::parseNumberListDroppingBadPieces(object.heartRates);
    // The seconds count from 1970, the same reference storedObject uses when writing; another one
    // would shift all the dates.
    for (const double seconds : ObjectStore::parseNumberListDroppingBadPieces(object.heartRatesDates))
        item._hrDates.push_back(Foundation::Date::fromTimeIntervalSince1970(seconds));
    return item;
}

std::vector<HKWorkoutItem> HKWorkoutStore::workouts() const {
    // The handle is held until the loop ends, and each object is converted into a plain item
    // within it, so the caller receives values and no stored objects.
    const auto database = storage_.open(StorageService::Kind::activityWorkout);
    std::vector<HKWorkoutItem> items;
    for (const auto& object : HKWorkoutItemDB::objectType().objects(*database))
        items.push_back(workoutItem(object));
    return items;
}

// Only ids are compared, so a stored workout whose other figures have changed does not count as
// new.
std::vector<std::string> HKWorkoutStore::newIds(const std::vector<HKWorkoutItem>& items) const {
    const auto database = storage_.open(StorageService::Kind::activityWorkout);
    std::unordered_set<std::string> stored;
    for (const auto& object : HKWorkoutItemDB::objectType().objects(*database))
        stored.insert(object.id);
    std::vector<std::string> ids;
    for (const auto& item : items)
        if (!stored.contains(item.id)) ids.push_back(item.id);
    return removingDuplicates(ids);
}

Rx::Observable<StorageService::Done>
HKWorkoutStore::writeWorkoutItems(const std::vector<HKWorkoutItem>& items) const {
    // Duplicates go before conversion, so of two workouts with one id only the first becomes a
    // record. storedObject leaves out the heart rates of iPhone workouts here, even if the item
    // still carries them. The store is opened after all records are built.
    std::vector<ObjectStore::Record> records;
    for (const auto& item :
         removingDuplicates(items, [](const HKWorkoutItem& workout) { return workout.id; }))
        records.push_back(HKWorkoutItemDB::objectType().toRecord(storedObject(item)));
    return StorageService::writeObjects(storage_.open(StorageService::Kind::activityWorkout),
                                        std::move(records));
}
