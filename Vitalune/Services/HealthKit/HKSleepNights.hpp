#pragma once
// Turning sleep samples into nights: the source filter, the stored sleep items, one noon-to-noon
// window per calendar day, one night per window with its per-device stage lists, and the pairing
// of nights with stored heart-rate lists. Pure computations on values.

#include "Vitalune/Services/HealthKit/HKSleepModel.hpp"

#include "Foundation/Calendar.hpp"
#include "HealthKit/HKTypes.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace HKSleepNights {

// False only for an iPhone sample of another install's Health source: this device's vendor
// identifier is known, and the last "."-component of the sample's bundle identifier holds "-" and
// differs from it.
[[nodiscard]] bool isSourceAccepted(const HKSample& sample,
                                    const std::optional<std::string>& vendorIdentifier);
// The category samples whose UUID text is not among the deleted ids, as sleep items.
[[nodiscard]] std::vector<HKSleep> sleepItems(const std::vector<HKSample>& samples,
                                              const std::vector<std::string>& deletedIds);
// The sleep item of one category sample; the device text is "unknown" without a product type.
[[nodiscard]] HKSleep sleepItem(const HKSample& sample);

// One window per calendar day from the day of the earliest start to the day after the latest end,
// each from noon of the day before to noon of that day (43,200 s either side of the day's start).
// Days are counted in the calendar, so a 23- or 25-hour day neither loses nor repeats a window.
[[nodiscard]] std::vector<HKSleepPeriod> nightWindows(const std::vector<HKSleep>& items,
                                                      const Foundation::Calendar& calendar);
// One night per window: the items lying wholly inside it, grouped by device text in order of
// first appearance.
[[nodiscard]] std::vector<HKSleepRange> nights(const std::vector<HKSleepPeriod>& windows,
                                               const std::vector<HKSleep>& items);
// More than one item, or one spanning more than 60 s.
[[nodiscard]] bool hasEnoughSamples(const std::vector<HKSleep>& items);
[[nodiscard]] HKSleepGroup makeGroup(const std::string& deviceText,
                                     const std::vector<HKSleep>& items);
// The nights of the items that have at least one item.
[[nodiscard]] std::vector<HKSleepRange> assembledNights(const std::vector<HKSleep>& items,
                                                        const Foundation::Calendar& calendar);
// Each night with the first heart-rate list whose parent id is the night's id.
[[nodiscard]] std::vector<std::shared_ptr<HKSleepHeartRate>> attachHeartRates(
    std::vector<HKSleepRange> nights, const std::vector<HKHeartRateRange>& heartRates);

} // namespace HKSleepNights
