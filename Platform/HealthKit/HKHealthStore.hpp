#pragma once
// A handle on the phone's health database, and the queries it runs. Every store of a process
// reads the same database. Answers (handlers, completions) always come later, on the HealthKit
// queue, never inside the call.
//
// Sample windows (S = start, E = end; a missing bound is open): no options, the sample overlaps
// (start < E and end >= S); strict start date, S <= start < E; strict end date, S <= end <= E.
// Sorts keep insertion order for equal keys; without sorts the answer is by start date, oldest
// first. A limit of 0 (HKObjectQueryNoLimit) gives all. A type the app may not read answers an
// empty list; one never asked for answers an error.

#include "HealthKit/HKHealthDatabase.hpp"
#include "HealthKit/HKTypes.hpp"

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

enum HKQueryOptions : unsigned { HKQueryOptionNone = 0, HKQueryOptionStrictStartDate = 1, HKQueryOptionStrictEndDate = 2 };

inline constexpr const char* HKSampleSortIdentifierStartDate = "startDate";
inline constexpr const char* HKSampleSortIdentifierEndDate = "endDate";
inline constexpr int HKObjectQueryNoLimit = 0;

// A window of dates, or (with `workoutUUID`) the samples recorded during one workout, whatever
// their dates.
struct HKQueryPredicate {
    std::optional<Foundation::Date> start;
    std::optional<Foundation::Date> end;
    unsigned options = HKQueryOptionNone;
    std::optional<std::string> workoutUUID;

    [[nodiscard]] bool matches(const HKSample& sample) const;
};

struct HKSortDescriptor {
    std::string key = HKSampleSortIdentifierStartDate;
    bool ascending = true;
};

enum class HKUpdateFrequency { immediate = 1, hourly = 2, daily = 3, weekly = 4 };

class HKQuery {
public:
    virtual ~HKQuery() = default;
    [[nodiscard]] static HKQueryPredicate
    predicateForSamples(std::optional<Foundation::Date> start, std::optional<Foundation::Date> end,
                        unsigned options = HKQueryOptionNone) {
        return {start, end, options, std::nullopt};
    }
    [[nodiscard]] static HKQueryPredicate predicateForObjects(const HKSample& fromWorkout) {
        return {std::nullopt, std::nullopt, HKQueryOptionNone, fromWorkout.uuidString};
    }
};

class HKSampleQuery : public HKQuery {
public:
    using Handler = std::function<void(const std::optional<std::vector<HKSample>>&, const std::optional<HKError>&)>;
    HKSampleQuery(HKObjectType sampleType, std::optional<HKQueryPredicate> predicate, int limit,
                  std::vector<HKSortDescriptor> sortDescriptors, Handler resultsHandler)
        : sampleType(std::move(sampleType)), predicate(std::move(predicate)), limit(limit),
          sortDescriptors(std::move(sortDescriptors)), resultsHandler(std::move(resultsHandler)) {}
    const HKObjectType sampleType;
    const std::optional<HKQueryPredicate> predicate;
    const int limit;
    const std::vector<HKSortDescriptor> sortDescriptors;
    const Handler resultsHandler;
};

// Samples added after an anchor, in order of addition, at most `limit`, with the anchor to pass
// next time (the last one answered, or the database's latest when fewer than the limit came).
class HKAnchoredObjectQuery : public HKQuery {
public:
    using Handler = std::function<void(const std::optional<std::vector<HKSample>>&,
                                       const std::optional<HKQueryAnchor>& newAnchor, const std::optional<HKError>&)>;
    HKAnchoredObjectQuery(HKObjectType type, std::optional<HKQueryPredicate> predicate,
                          std::optional<HKQueryAnchor> anchor, int limit, Handler resultsHandler)
        : type(std::move(type)), predicate(std::move(predicate)), anchor(anchor), limit(limit),
          resultsHandler(std::move(resultsHandler)) {}
    const HKObjectType type;
    const std::optional<HKQueryPredicate> predicate;
    const std::optional<HKQueryAnchor> anchor;
    const int limit;
    const Handler resultsHandler;
};

// One call per beat in time order, the last with `done`; a failed read gives exactly one call,
// with `done` and an error.
class HKHeartbeatSeriesQuery : public HKQuery {
public:
    using DataHandler = std::function<void(double timeSinceSeriesStart, bool precededByGap, bool done,
                                           const std::optional<HKError>&)>;
    HKHeartbeatSeriesQuery(HKSample heartbeatSeries, DataHandler dataHandler)
        : heartbeatSeries(std::move(heartbeatSeries)), dataHandler(std::move(dataHandler)) {}
    const HKSample heartbeatSeries;
    const DataHandler dataHandler;
};

// The distinct sources (by bundle identifier) of the readable samples of a type, in order of
// first appearance.
class HKSourceQuery : public HKQuery {
public:
    using Handler = std::function<void(const std::optional<std::vector<HKSource>>&, const std::optional<HKError>&)>;
    HKSourceQuery(HKObjectType sampleType, std::optional<HKQueryPredicate> samplePredicate, Handler completionHandler)
        : sampleType(std::move(sampleType)), samplePredicate(std::move(samplePredicate)),
          completionHandler(std::move(completionHandler)) {}
    const HKObjectType sampleType;
    const std::optional<HKQueryPredicate> samplePredicate;
    const Handler completionHandler;
};

// Called once after execute, then once per change batch of its type (matching its predicate),
// until stopped. Each call gets a completion handler; whether it was called is recorded.
class HKObserverQuery : public HKQuery {
public:
    using UpdateHandler = std::function<void(const std::function<void()>& completionHandler, const std::optional<HKError>&)>;
    HKObserverQuery(HKObjectType sampleType, std::optional<HKQueryPredicate> predicate, UpdateHandler updateHandler)
        : sampleType(std::move(sampleType)), predicate(std::move(predicate)), updateHandler(std::move(updateHandler)) {}
    const HKObjectType sampleType;
    const std::optional<HKQueryPredicate> predicate;
    const UpdateHandler updateHandler;

    [[nodiscard]] int calls() const { return calls_.load(); }
    [[nodiscard]] int completedCalls() const { return completed_.load(); }

private:
    friend class HKHealthStore;
    std::atomic<int> calls_{0};
    std::atomic<int> completed_{0};
    std::atomic<bool> stopped_{false};
    std::uint64_t observerToken_ = 0;
};

class HKHealthStore {
public:
    using Completion = std::function<void(bool success, const std::optional<HKError>&)>;

    HKHealthStore();

    [[nodiscard]] static bool isHealthDataAvailable();
    void requestAuthorization(const std::vector<HKObjectType>& toShare, const std::vector<HKObjectType>& read,
                              Completion completion);
    [[nodiscard]] HKAuthorizationStatus authorizationStatus(const HKObjectType& type) const;
    // Throw HKError when not allowed or not set.
    [[nodiscard]] Foundation::DateComponents dateOfBirthComponents() const;
    [[nodiscard]] HKBiologicalSex biologicalSex() const;

    void execute(const std::shared_ptr<HKQuery>& query);
    void stop(const std::shared_ptr<HKQuery>& query);
    void enableBackgroundDelivery(const HKObjectType& type, HKUpdateFrequency frequency, Completion completion);

    [[nodiscard]] const std::shared_ptr<HKHealthDatabase>& database() const { return database_; }

private:
    void run(const std::shared_ptr<HKSampleQuery>& query) const;
    void run(const std::shared_ptr<HKAnchoredObjectQuery>& query) const;
    void run(const std::shared_ptr<HKHeartbeatSeriesQuery>& query) const;
    void run(const std::shared_ptr<HKSourceQuery>& query) const;
    void run(const std::shared_ptr<HKObserverQuery>& query) const;

    std::shared_ptr<HKHealthDatabase> database_;
};

// The query results' order and selection, shared with tests: matching samples of `stored`,
// sorted stably, limited.
[[nodiscard]] std::vector<HKSample> selectSamples(const std::vector<HKHealthDatabase::Stored>& stored,
                                                  const std::optional<HKQueryPredicate>& predicate,
                                                  const std::vector<HKSortDescriptor>& sorts, int limit);
