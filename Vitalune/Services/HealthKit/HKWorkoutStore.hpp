#pragma once
// The store of imported workouts, "ActivityWorkout": one HKWorkoutItemDB per workout, keyed by
// its id, with the heart rates and their dates as number-list texts (left empty for workouts an
// iPhone recorded). Every operation opens the store on the calling thread; a store that cannot
// be opened stops the program with a message naming it.

#include "Vitalune/Services/HealthKit/HKWorkoutItem.hpp"
#include "Vitalune/Services/Storage/StorageService.hpp"

#include "Rx/Observable.hpp"

#include <string>
#include <vector>

struct HKWorkoutItemDB;

// `HKWorkoutItemDB.init(item:)`.
[[nodiscard]] HKWorkoutItemDB storedObject(const HKWorkoutItem& item);
// `HKWorkoutItem.init(storedObject:)`: pieces of the number texts that are not numbers are left
// out.
[[nodiscard]] HKWorkoutItem workoutItem(const HKWorkoutItemDB& storedObject);

class HKWorkoutStore {
public:
    explicit HKWorkoutStore(StorageService storage = {}) : storage_(storage) {}

    // Every stored workout, in the store's order.
    [[nodiscard]] std::vector<HKWorkoutItem> workouts() const;
    // The ids of `items` that no stored record has, first occurrence kept.
    [[nodiscard]] std::vector<std::string> newIds(const std::vector<HKWorkoutItem>& items) const;
    // One write transaction adding or updating the workouts (the first of equal ids kept). A
    // failed write is logged with the store's name and ends the stream with its error.
    [[nodiscard]] Rx::Observable<StorageService::Done>
    writeWorkoutItems(const std::vector<HKWorkoutItem>& items) const;

private:
    StorageService storage_;
};
