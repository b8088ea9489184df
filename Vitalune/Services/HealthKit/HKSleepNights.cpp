/*
 * Samples become nights in stages: sleepItems filters and converts them, nightWindows derives the
 * windows from the span of the items, and nights sorts the items into those windows.
 * assembledNights chains the last two and drops nights left without items, and attachHeartRates
 * then pairs the rest with heart-rate lists through the night id. sleepItems does not call
 * isSourceAccepted, so that filter takes effect only where a caller applies it. Results depend on
 * the arguments alone, with no state kept between calls.
 */
#include "Vitalune/Services/HealthKit/HKSleepNights.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/Device/Device.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <unordered_map>

namespace HKSleepNights {

namespace {

constexpr double halfDay = 43200;

} // namespace

bool isSourceAccepted(const HKSample& sample, const std::optional<std::string>& vendorIdentifier) {
    // Without a vendor identifier there is nothing to compare with, so the sample passes.
    if (!vendorIdentifier) return true;
    const auto& productType = sample.sourceRevision.productType;
    // A missing product type passes as well; the check comes before the dereference on the same
    // line.
    if (!productType || sampleDeviceType(*productType) != SampleDeviceType::iPhone) return true;
    const auto& bundle = sample.sourceRevision.source.bundleIdentifier;
    const auto dot = bundle.rfind('.');
    // "com.app.12-34" gives "12-34"; an identifier without a dot is taken whole.
    const std::string last = dot == std::string::npos ? bundle : bundle.substr(dot + 1);
    // The comparison is exact, including case. A last component without a hyphen, such as "app",
    // passes whatever the vendor identifier is.
    return last.find('-') == std::string::npos || last == *vendorIdentifier;
}

HKSleep sleepItem(const HKSample& sample) {
    // The -1 stands in for a missing value and arises only in direct calls, since sleepItems skips
    // samples without one.
    return {sample.uuidString, sample.value.value_or(-1),
            sample.sourceRevision.productType.value_or("unknown"), sample.startDate,
            sample.endDate};
}

std::vector<HKSleep> sleepItems(const std::vector<HKSample>& samples,
                                const std::vector<std::string>& deletedIds) {
    std::vector<HKSleep> items;
    for (const auto& sample : samples) {
        if (sample.sampleType.kind != HKObjectKind::category || !sample.value) continue;
        // A sample that is both delivered and listed as deleted is left out. The list is scanned
        // once per category sample that has a value, so the cost grows with the product of the two
        // sizes.
        if (std::find(deletedIds.begin(), deletedIds.end(), sample.uuidString) != deletedIds.end())
            continue;
        items.push_back(sleepItem(sample));
    }
    return items;
}

std::vector<HKSleepPeriod> nightWindows(const std::vector<HKSleep>& items,
                                        const Foundation::Calendar& calendar) {
    // min_element and max_element return the end iterator for an empty list, and it must not be
    // dereferenced below.
    if (items.empty()) return {};
    const auto earliest = std::min_element(items.begin(), items.end(), [](const auto& a, const auto& b) {
        return a.startDate < b.startDate;
    });
    // The latest end is searched separately because it may belong to another item than the
    // earliest start.
    const auto latest = std::max_element(items.begin(), items.end(), [](const auto& a, const auto& b) {
        return a.endDate < b.endDate;
    });
    // Both ends are moved to the start of their day so that the difference counts dates, not
    // elapsed time: 23:00 to 07:00 the next morning gives 1 day, where the raw times would give 0.
    const auto first = calendar.startOfDay(earliest->startDate);
    const auto lastDay = calendar.startOfDay(latest->endDate);
    // Whole calendar days from the first day to the day after the last.
    const auto days = calendar.dateComponents({Foundation::Calendar::Component::day}, first, lastDay).day;
    // The 1 makes both end days count: from the 1st to the 3rd the difference is 2, giving three
    // windows, centred on the starts of the 1st, 2nd and 3rd.
    const int count = days.value_or(0) + 1;
    std::vector<HKSleepPeriod> windows;
    // A negative count would turn into a huge size in the cast, so it is raised to 0 for the
    // reservation; the loop then does not run.
    windows.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int k = 0; k < count; ++k) {
        const auto day = calendar.date(Foundation::Calendar::Component::day, k, first);
        // A date the calendar cannot form ends the list early and keeps the windows built so far.
        if (!day) break;
        const auto m = calendar.startOfDay(*day);
        // Sleep from 23:00 on the 1st to 07:00 on the 2nd falls into the window around the start
        // of the 2nd, so a night belongs to the day of waking.
        windows.push_back({m.addingTimeInterval(-halfDay), m.addingTimeInterval(halfDay)});
    }
    return windows;
}

bool hasEnoughSamples(const std::vector<HKSleep>& items) {
    if (items.size() > 1) return true;
    if (items.empty()) return false;
    // The limit is strict: a single item of exactly 60 s is not enough.
    return items.front().endDate.timeIntervalSince(items.front().startDate) > 60;
}

// Items whose period type has no stage are left out of the group, though nights may still keep
// them in the night's own item list. The stable sort leaves stages with equal end times in item
// order.
HKSleepGroup makeGroup(const std::string& deviceText, const std::vector<HKSleep>& items) {
    std::vector<HKSleepGroupType> types;
    for (const auto& item : items)
        if (const auto stage = HKSleepGroupType::stageOf(item.periodType))
            types.push_back({*stage, {item.startDate, item.endDate}});
    std::stable_sort(types.begin(), types.end(), [](const auto& a, const auto& b) {
        return a.period.endTime < b.period.endTime;
    });
    return {sampleDeviceType(deviceText), std::move(types)};
}

std::vector<HKSleepRange> nights(const std::vector<HKSleepPeriod>& windows,
                                 const std::vector<HKSleep>& items) {
    // The items by start, so that each window looks only at the items that start inside it.
    std::vector<std::size_t> byStart(items.size());
    // Indexes are sorted instead of the items, so the original order can be restored for each
    // window without copying items.
    std::iota(byStart.begin(), byStart.end(), std::size_t{0});
    std::stable_sort(byStart.begin(), byStart.end(), [&items](std::size_t a, std::size_t b) {
        return items[a].startDate < items[b].startDate;
    });
    std::vector<HKSleepRange> result;
    result.reserve(windows.size());
    std::vector<std::size_t> inside;
    for (const auto& window : windows) {
        inside.clear();
        // The binary search relies on byStart being ordered by the same start date that the
        // comparison reads.
        auto next = std::lower_bound(byStart.begin(), byStart.end(), window.startTime,
                                     [&items](std::size_t index, const Foundation::Date& start) {
                                         return items[index].startDate < start;
                                     });
        // Starts are in order, so the loop can stop at the first one past the window. Ends are not
        // in order and need a test for each item: one from 11:30 to 12:30 crosses noon and fits
        // neither neighbouring window.
        for (; next != byStart.end() && items[*next].startDate <= window.endTime; ++next)
            if (items[*next].endDate <= window.endTime) inside.push_back(*next);
        std::sort(inside.begin(), inside.end()); // back to item order
        // Device lists in the order their texts first appear.
        std::vector<std::pair<std::string, std::vector<HKSleep>>> devices;
        for (const std::size_t index : inside) {
            const auto& item = items[index];
            auto device = std::find_if(devices.begin(), devices.end(),
                                       [&](const auto& d) { return d.first == item.deviceType; });
            if (device == devices.end()) {
                devices.push_back({item.deviceType, {}});
                // push_back may move the vector's storage, so the iterator is taken afresh before
                // it is used.
                device = std::prev(devices.end());
            }
            device->second.push_back(item);
        }
        HKSleepRange night{{}, window, {}};
        // Each device gets a group, but its items join the night only if there are enough of them.
        // A device with a single 45 s item therefore leaves a group and no items, and if it is the
        // only device, assembledNights removes the night.
        for (const auto& [text, deviceItems] : devices) {
            night.groups.push_back(makeGroup(text, deviceItems));
            if (hasEnoughSamples(deviceItems))
                night.items.insert(night.items.end(), deviceItems.begin(), deviceItems.end());
        }
        // A window without items still yields a night, so the result matches the windows index by
        // index.
        result.push_back(std::move(night));
    }
    return result;
}

std::vector<HKSleepRange> assembledNights(const std::vector<HKSleep>& items,
                                          const Foundation::Calendar& calendar) {
    auto all = nights(nightWindows(items, calendar), items);
    // The test looks at the items and not the groups, so a night whose devices all had too few
    // samples goes as well.
    std::erase_if(all, [](const HKSleepRange& night) { return night.items.empty(); });
    return all;
}

std::vector<std::shared_ptr<HKSleepHeartRate>> attachHeartRates(
    std::vector<HKSleepRange> nights, const std::vector<HKHeartRateRange>& heartRates) {
    // The first list of each night id.
    std::unordered_map<std::string, std::size_t> firstOf;
    // try_emplace leaves an existing key alone, which is what makes the first list win when
    // several share a parent id.
    for (std::size_t index = 0; index < heartRates.size(); ++index)
        firstOf.try_emplace(heartRates[index].parentId, index);
    std::vector<std::shared_ptr<HKSleepHeartRate>> result;
    result.reserve(nights.size());
    for (auto& night : nights) {
        // The id is read before the night is moved into the shared object below. A night without a
        // list is kept with an empty optional, so the result has the length and order of the
        // input.
        const auto found = firstOf.find(night.id());
        result.push_back(Foundation::makeShared<HKSleepHeartRate>(
            found == firstOf.end() ? std::nullopt : std::optional(heartRates[found->second]),
            std::move(night)));
    }
    return result;
}

} // namespace HKSleepNights
