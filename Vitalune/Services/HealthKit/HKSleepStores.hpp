#pragma once
// The two stores of imported sleep: one object per sleep sample in "ActivitySleep", one heart-rate
// list per night in "ActivitySleepHeartRate". Nights are never stored; they are rebuilt from the
// items. Every operation opens its store on the calling thread; a store that cannot be opened
// stops the program with a message naming it.

#include "Vitalune/Services/HealthKit/HKSleepModel.hpp"
#include "Vitalune/Services/Storage/StorageService.hpp"

#include "Rx/Observable.hpp"

#include <memory>
#include <string>
#include <vector>

class HKSleepStores {
public:
    explicit HKSleepStores(StorageService storage = {}) : storage_(storage) {}

    [[nodiscard]] std::vector<HKSleep> sleepItems() const;
    // Each stored text read back in the C locale; a piece that is not wholly a number reads as 0.
    [[nodiscard]] std::vector<HKHeartRateRange> heartRates() const;
    // The ids of the nights' items that are not stored yet, first occurrence kept.
    [[nodiscard]] std::vector<std::string> newSleepIds(
        const std::vector<std::shared_ptr<HKSleepHeartRate>>& nights) const;
    // The ids of the nights whose heart-rate list is not stored yet, first occurrence kept.
    [[nodiscard]] std::vector<std::string> newHeartRateIds(
        const std::vector<std::shared_ptr<HKSleepHeartRate>>& nights) const;
    // One write transaction adding or updating the items (the first of equal ids kept). A failed
    // write is logged with the store's name and ends the stream with its error.
    [[nodiscard]] Rx::Observable<StorageService::Done> writeSleepItems(
        const std::vector<HKSleep>& items) const;
    // One write transaction of the lists, each keyed by its night's id.
    [[nodiscard]] Rx::Observable<StorageService::Done> writeHeartRates(
        const std::vector<HKHeartRateRange>& heartRates) const;

private:
    StorageService storage_;
};
