/*
 * Sleep items and heart-rate lists are converted between plain values and stored objects, each
 * kind in its own store. An import can ask newSleepIds and newHeartRateIds what is missing, then
 * pass values to the write methods, which build all records first and hand them over in one call.
 * Nothing is cached between calls: each read or comparison goes through the whole store again.
 */
#include "Vitalune/Services/HealthKit/HKSleepStores.hpp"

#include "Vitalune/Services/Storage/StoredObjects.hpp"

#include "ObjectStore/NumberList.hpp"

#include <algorithm>
#include <unordered_set>

namespace {

using Kind = StorageService::Kind;

// T and kind have to belong together, since the objects of T are looked up in the store that kind
// opens. The ids are copied into a set, so they outlast the database handle and each later lookup
// takes constant time on average.
template <class T>
std::unordered_set<std::string> storedIds(const StorageService& storage, Kind kind) {
    const auto database = storage.open(kind);
    std::unordered_set<std::string> ids;
    for (const auto& object : T::objectType().objects(*database)) ids.insert(object.id);
    return ids;
}

// The order of the ids is kept; duplicates are removed last, among the ids that are missing from
// the store.
std::vector<std::string> notStored(const std::vector<std::string>& ids,
                                   const std::unordered_set<std::string>& stored) {
    std::vector<std::string> result;
    for (const auto& id : ids)
        if (!stored.contains(id)) result.push_back(id);
    return removingDuplicates(result);
}

} // namespace

std::vector<HKSleep> HKSleepStores::sleepItems() const {
    const auto database = storage_.open(Kind::activitySleep);
    std::vector<HKSleep> items;
    // The braces fill HKSleep by position, so this order must follow its fields, as in
    // HKSleepNights::sleepItem.
    for (const auto& object : HKSleepDB::objectType().objects(*database))
        items.push_back({object.id, object.periodType, object.deviceType, object.startDate,
                         object.endDate});
    return items;
}

std::vector<HKHeartRateRange> HKSleepStores::heartRates() const {
    const auto database = storage_.open(Kind::activitySleepHeartRate);
    std::vector<HKHeartRateRange> lists;
    for (const auto& object : HKHeartRateDB::objectType().objects(*database))
        lists.push_back({ObjectStore::parseNumberList(object.heartRates), object.parentId});
    return lists;
}

std::vector<std::string> HKSleepStores::newSleepIds(
    const std::vector<std::shared_ptr<HKSleepHeartRate>>& nights) const {
    // Only items kept in a night are considered; items of devices with too few samples were
    // already left out of this list.
    std::vector<std::string> ids;
    for (const auto& night : nights)
        for (const auto& item : night->sleepRange.items) ids.push_back(item.id);
    return notStored(ids, storedIds<HKSleepDB>(storage_, Kind::activitySleep));
}

std::vector<std::string> HKSleepStores::newHeartRateIds(
    const std::vector<std::shared_ptr<HKSleepHeartRate>>& nights) const {
    std::vector<std::string> ids;
    for (const auto& night : nights)
        if (night->heartRateRange) ids.push_back(night->heartRateRange->parentId);
    return notStored(ids, storedIds<HKHeartRateDB>(storage_, Kind::activitySleepHeartRate));
}

Rx::Observable<StorageService::Done> HKSleepStores::writeSleepItems(
    const std::vector<HKSleep>& items) const {
    std::vector<ObjectStore::Record> records;
    // Equal ids are reduced to one before the records are built, so one transaction does not carry
    // two versions of the same item.
    for (const auto& item : removingDuplicates(items, [](const HKSleep& i) { return i.id; })) {
        HKSleepDB object;
        object.id = item.id;
        object.periodType = item.periodType;
        object.deviceType = item.deviceType;
        object.startDate = item.startDate;
        object.endDate = item.endDate;
        records.push_back(HKSleepDB::objectType().toRecord(object));
    }
    return StorageService::writeObjects(storage_.open(Kind::activitySleep), std::move(records));
}

Rx::Observable<StorageService::Done> HKSleepStores::writeHeartRates(
    const std::vector<HKHeartRateRange>& heartRates) const {
    std::vector<ObjectStore::Record> records;
    for (const auto& list : heartRates) {
        HKHeartRateDB object;
        // The parent id doubles as the object's own id. newHeartRateIds depends on this, as it
        // compares parent ids with stored object ids, and a later list for the same night updates
        // the object instead of adding a second one.
        object.id = list.parentId;
        object.parentId = list.parentId;
        object.heartRates = ObjectStore::numberListText(list.hr);
        records.push_back(HKHeartRateDB::objectType().toRecord(object));
    }
    return StorageService::writeObjects(storage_.open(Kind::activitySleepHeartRate),
                                        std::move(records));
}
