/*
 * Runs health queries against one shared database and hands the answers to the callers' handlers.
 * A query enters through execute, which picks the run overload for its class; that overload writes
 * a log line at once and queues the rest of the work. The queued blocks hold the database and the
 * query by shared pointer, so an answer still arrives after the store itself is gone. Sample,
 * anchored and source queries first test for a failed query, then for denied reading, and only
 * then look at stored samples. An observer query stays registered for changes until stop removes
 * it.
 */
#include "HealthKit/HKHealthStore.hpp"

#include "Foundation/Shared.hpp"

#include <algorithm>
#include <sstream>

namespace {

std::string describe(const std::optional<HKQueryPredicate>& predicate) {
    if (!predicate) return "all";
    std::ostringstream text;
    // 17 significant digits bring a double back exactly; with the default of 6, a time such as
    // 1700000123 would be logged as 1.7e+09.
    text.precision(17);
    if (predicate->start) text << predicate->start->timeIntervalSince1970();
    text << "...";
    if (predicate->end) text << predicate->end->timeIntervalSince1970();
    if (predicate->options & HKQueryOptionStrictStartDate) text << " strictStart";
    if (predicate->options & HKQueryOptionStrictEndDate) text << " strictEnd";
    return text.str();
}

std::string describe(const std::vector<HKSortDescriptor>& sorts) {
    std::string text;
    for (const auto& sort : sorts) text += " " + sort.key + (sort.ascending ? " ascending" : " descending");
    return text;
}

// Answers for a type the app may not read: an error when never asked for, else an empty list
// (refusals look like no data).
std::optional<std::optional<HKError>> denied(const HKHealthDatabase& database, const std::string& type) {
    // The nested optional carries three outcomes: outer empty means reading is allowed, outer set
    // with nothing inside means refused, and an inner error means never asked for. Callers must
    // test the outer level first, then the inner one.
    const auto denial = database.readDenial(type);
    if (!denial) return std::nullopt;
    // The inner type has to be spelled out here; a plain std::nullopt would empty the outer
    // optional and so report the type as readable.
    if (denial->empty()) return std::optional<HKError>();
    return std::optional<HKError>(HKError(*denial));
}

} // namespace

bool HKQueryPredicate::matches(const HKSample& sample) const {
    // A workout predicate decides alone and ignores dates and options. A sample without a workout
    // identifier never matches it, since an empty optional differs from a set one.
    if (workoutUUID) return sample.workoutUUID == workoutUUID;
    const bool strictStart = options & HKQueryOptionStrictStartDate;
    const bool strictEnd = options & HKQueryOptionStrictEndDate;
    // With both strict options, both blocks apply. The end bound is inclusive for end dates but
    // exclusive for start dates: in a window of 100 to 200, a sample from 150 to 200 passes strict
    // end, while one starting at 200 fails strict start.
    if (strictEnd) {
        if (end && sample.endDate > *end) return false;
        if (start && sample.endDate < *start) return false;
    }
    if (strictStart) {
        if (start && sample.startDate < *start) return false;
        if (end && !(sample.startDate < *end)) return false;
    }
    // The overlap test keeps samples that touch the window's start: for 100 to 200, a sample from
    // 50 to 100 matches, one from 200 to 250 does not.
    if (!strictStart && !strictEnd) {
        if (end && !(sample.startDate < *end)) return false;
        if (start && sample.endDate < *start) return false;
    }
    return true;
}

std::vector<HKSample> selectSamples(const std::vector<HKHealthDatabase::Stored>& stored,
                                    const std::optional<HKQueryPredicate>& predicate,
                                    const std::vector<HKSortDescriptor>& sorts, int limit) {
    std::vector<HKSample> result;
    for (const auto& entry : stored)
        if (!predicate || predicate->matches(entry.sample)) result.push_back(entry.sample);
    auto order = sorts;
    if (order.empty()) order.push_back({HKSampleSortIdentifierStartDate, true});
    // Descriptors are tried in turn and the first differing date decides. When all are equal the
    // comparison answers false, as a strict ordering must, and the stable sort leaves such samples
    // in stored order.
    std::stable_sort(result.begin(), result.end(), [&order](const HKSample& a, const HKSample& b) {
        for (const auto& sort : order) {
            // Any key other than the end date sorts by start date.
            const bool byEnd = sort.key == HKSampleSortIdentifierEndDate;
            const auto& left = byEnd ? a.endDate : a.startDate;
            const auto& right = byEnd ? b.endDate : b.startDate;
            if (left == right) continue;
            return sort.ascending ? left < right : left > right;
        }
        return false;
    });
    // The cut comes after sorting, so a limit of 1 with end date descending gives the sample that
    // ended last. Zero and negative limits cut nothing.
    if (limit > 0 && result.size() > static_cast<std::size_t>(limit)) result.resize(static_cast<std::size_t>(limit));
    return result;
}

// The store holds on to the database that is current at construction, whereas
// isHealthDataAvailable asks for the current one on each call.
HKHealthStore::HKHealthStore() : database_(HKHealthDatabase::current()) {}

bool HKHealthStore::isHealthDataAvailable() { return HKHealthDatabase::current()->isHealthDataAvailable(); }

void HKHealthStore::requestAuthorization(const std::vector<HKObjectType>& toShare,
                                         const std::vector<HKObjectType>& read, Completion completion) {
    // Types to read and types to share go to the database as one list, reads first, with repeats
    // kept.
    auto types = read;
    types.insert(types.end(), toShare.begin(), toShare.end());
    database_->requestAuthorization(types, [completion = std::move(completion)](bool success, std::optional<HKError> error) {
        completion(success, error);
    });
}

HKAuthorizationStatus HKHealthStore::authorizationStatus(const HKObjectType& type) const {
    return database_->status(type.identifier);
}

Foundation::DateComponents HKHealthStore::dateOfBirthComponents() const { return database_->dateOfBirthComponents(); }

HKBiologicalSex HKHealthStore::biologicalSex() const { return database_->biologicalSex(); }

// The query classes are siblings, so the order of the casts does not matter. A null query fails
// every cast and ends in the throw, like an unknown kind.
void HKHealthStore::execute(const std::shared_ptr<HKQuery>& query) {
    if (auto sample = std::dynamic_pointer_cast<HKSampleQuery>(query)) return run(sample);
    if (auto anchored = std::dynamic_pointer_cast<HKAnchoredObjectQuery>(query)) return run(anchored);
    if (auto series = std::dynamic_pointer_cast<HKHeartbeatSeriesQuery>(query)) return run(series);
    if (auto source = std::dynamic_pointer_cast<HKSourceQuery>(query)) return run(source);
    if (auto observer = std::dynamic_pointer_cast<HKObserverQuery>(query)) return run(observer);
    throw std::logic_error("HKHealthStore::execute: a query of an unknown kind");
}

// Only observer queries have anything to stop; for the other kinds this does nothing. The flag is
// set before the observer is removed so that deliveries already queued see it and skip the
// handler. A token of 0 means no registration has been recorded.
void HKHealthStore::stop(const std::shared_ptr<HKQuery>& query) {
    if (auto observer = std::dynamic_pointer_cast<HKObserverQuery>(query)) {
        observer->stopped_ = true;
        if (observer->observerToken_ != 0) database_->removeChangeObserver(observer->observerToken_);
    }
}

void HKHealthStore::run(const std::shared_ptr<HKSampleQuery>& query) const {
    database_->log("sample " + query->sampleType.identifier + " " + describe(query->predicate) +
                   describe(query->sortDescriptors) + " limit " + std::to_string(query->limit));
    // Sample queries answer on a queue the database supplies separately; the other kinds use its
    // general queue.
    database_->sampleAnswerQueue().async([database = database_, query] {
        if (database->takeQueryFailure(query->sampleType.identifier))
            return query->resultsHandler(std::nullopt, HKError("The query failed."));
        if (const auto refusal = denied(*database, query->sampleType.identifier)) {
            if (*refusal) return query->resultsHandler(std::nullopt, *refusal);
            return query->resultsHandler(std::vector<HKSample>{}, std::nullopt);
        }
        query->resultsHandler(selectSamples(database->stored(query->sampleType.identifier), query->predicate,
                                            query->sortDescriptors, query->limit),
                              std::nullopt);
    });
}

void HKHealthStore::run(const std::shared_ptr<HKAnchoredObjectQuery>& query) const {
    database_->log("anchored " + query->type.identifier + " " + describe(query->predicate) + " after " +
                   std::to_string(query->anchor ? query->anchor->value : 0) + " limit " + std::to_string(query->limit));
    database_->queue().async([database = database_, query] {
        if (database->takeQueryFailure(query->type.identifier))
            return query->resultsHandler(std::nullopt, std::nullopt, HKError("The query failed."));
        // The latest anchor is read before the samples. An entry added in between has a higher
        // anchor, is skipped below, and is left for the query that passes this anchor on.
        const auto latest = database->latestAnchor();
        if (const auto refusal = denied(*database, query->type.identifier)) {
            if (*refusal) return query->resultsHandler(std::nullopt, std::nullopt, *refusal);
            return query->resultsHandler(std::vector<HKSample>{}, latest, std::nullopt);
        }
        const auto after = query->anchor ? query->anchor->value : 0;
        std::vector<HKSample> result;
        auto newAnchor = latest;
        for (const auto& entry : database->stored(query->type.identifier)) {
            if (entry.anchor.value <= after || entry.anchor.value > latest.value) continue;
            if (query->predicate && !query->predicate->matches(entry.sample)) continue;
            result.push_back(entry.sample);
            // A full answer ends at its last sample's anchor, so the next query resumes there.
            // With anchors 5 to 8, starting after 5 with limit 2, this gives 6 and 7 and returns
            // 7; the next gives 8. Stopping early relies on entries coming in rising anchor order.
            if (query->limit > 0 && result.size() == static_cast<std::size_t>(query->limit)) {
                newAnchor = entry.anchor;
                break;
            }
        }
        query->resultsHandler(result, newAnchor, std::nullopt);
    });
}

void HKHealthStore::run(const std::shared_ptr<HKHeartbeatSeriesQuery>& query) const {
    database_->log("heartbeat series " + query->heartbeatSeries.uuidString);
    database_->queue().async([database = database_, query] {
        const auto stored = database->sample(query->heartbeatSeries.uuidString);
        const auto denial = database->readDenial(HKTypeIdentifier::heartbeatSeries);
        // Any denial is an error here, even a refusal that other queries answer with an empty
        // list. A series without beats also counts as failed, because the loop below would
        // otherwise never report done.
        if (database->takeSeriesReadFailure() || !stored || denial || stored->beats.empty()) {
            return query->dataHandler(0, false, true, HKError("The heartbeat series cannot be read."));
        }
        for (std::size_t i = 0; i < stored->beats.size(); ++i) {
            const auto& beat = stored->beats[i];
            query->dataHandler(beat.timeSinceSeriesStart, beat.precededByGap, i + 1 == stored->beats.size(),
                               std::nullopt);
        }
    });
}

void HKHealthStore::run(const std::shared_ptr<HKSourceQuery>& query) const {
    database_->log("sources " + query->sampleType.identifier);
    database_->queue().async([database = database_, query] {
        if (database->takeQueryFailure(query->sampleType.identifier))
            return query->completionHandler(std::nullopt, HKError("The query failed."));
        if (const auto refusal = denied(*database, query->sampleType.identifier)) {
            if (*refusal) return query->completionHandler(std::nullopt, *refusal);
            return query->completionHandler(std::vector<HKSource>{}, std::nullopt);
        }
        std::vector<HKSource> sources;
        for (const auto& entry : database->stored(query->sampleType.identifier)) {
            if (query->samplePredicate && !query->samplePredicate->matches(entry.sample)) continue;
            const auto& source = entry.sample.sourceRevision.source;
            // Sources are compared by bundle identifier alone, so if two samples give different
            // names for one identifier, the first name seen is kept.
            const bool known = std::any_of(sources.begin(), sources.end(), [&](const HKSource& s) {
                return s.bundleIdentifier == source.bundleIdentifier;
            });
            if (!known) sources.push_back(source);
        }
        query->completionHandler(sources, std::nullopt);
    });
}

void HKHealthStore::run(const std::shared_ptr<HKObserverQuery>& query) const {
    database_->log("observer " + query->sampleType.identifier);
    // The database keeps an executed observer query until it is stopped.
    const auto call = [query, queue = database_->queue()] {
        // The stop flag is tested when the block runs, not when it is queued. The completion
        // handler gets only a weak pointer, so a caller that stores it does not keep the query
        // alive.
        queue.async([query, weakQuery = std::weak_ptr<HKObserverQuery>(query)] {
            if (query->stopped_) return;
            ++query->calls_;
            // Each delivery has its own flag, and exchange lets only the first completion count,
            // even if the handler calls it repeatedly or from several threads.
            auto done = Foundation::makeShared<std::atomic<bool>>(false);
            query->updateHandler(
                [weakQuery, done] {
                    if (done->exchange(true)) return;
                    if (const auto query = weakQuery.lock()) ++query->completed_;
                },
                std::nullopt);
        });
    };
    // Registering before the first call leaves no gap in which a change could go unnoticed.
    query->observerToken_ = database_->addChangeObserver([call, type = query->sampleType.identifier](
                                                             const std::set<std::string>& types) {
        if (types.contains(type)) call();
    });
    call();
}

void HKHealthStore::enableBackgroundDelivery(const HKObjectType& type, HKUpdateFrequency frequency,
                                             Completion completion) {
    database_->enableBackgroundDelivery(type.identifier, static_cast<int>(frequency));
    // Completion reports success unconditionally, and through the queue, so it does not run inside
    // this call.
    database_->queue().async([completion = std::move(completion)] { completion(true, std::nullopt); });
}
