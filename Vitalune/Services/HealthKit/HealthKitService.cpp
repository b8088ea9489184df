/*
 * Imports heartbeat series from HealthKit, has an analyzer turn them into variability records, and
 * works out the permission state and profile values from what the store lets it read. An import
 * runs as a chain: authorization, series query, beats of each series, SDNN samples, analysis;
 * steps with several parallel answers are gathered by a Join. The new anchor and sync date stay
 * pending until confirmImportStored() is called, so an import whose records were not stored is
 * read again. Callbacks hold the service weakly and end early once it is gone.
 */
#include "Vitalune/Services/HealthKit/HealthKitService.hpp"

#include "Foundation/Calendar.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/DispatchQueue.hpp"
#include "Foundation/Shared.hpp"
#include "Foundation/UserDefaults.hpp"
#include "Rx/Operators/Creation.hpp"
#include "Rx/Operators/Transforming.hpp"
#include "Vitalune/Models/Gender.hpp"
#include "Vitalune/Models/User/VitaluneUser.hpp"
#include "Vitalune/Services/Analytics/AnalyticsEvent.hpp"
#include "Vitalune/Services/Analytics/AnalyticsMeasurementEvents.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"
#include "Vitalune/Services/Analytics/AnalyticsUserProperty.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"
#include "Vitalune/Services/Storage/UserStorageObject.hpp"
#include "Vitalune/Services/User/UserService.hpp"

#include <algorithm>
#include <utility>
#include <charconv>
#include <cmath>
#include <sstream>

namespace {

using Foundation::Date;
using Foundation::DispatchQueue;

void track(AnalyticsHealthKitEvent event) { AnalyticsService::shared()->track(AnalyticsEvent::healthKit(std::move(event))); }
void track(AnalyticsHealthKitActivityEvent event) {
    AnalyticsService::shared()->track(AnalyticsEvent::healthKitActivity(std::move(event)));
}

// Without a format argument to_chars writes the shortest text that reads back to the same double:
// 5.9 gives "5.9" and 6.0 gives "6". That text is at most 24 characters long, so the buffer cannot
// run out.
std::string shortest(double value) {
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return {text, result.ptr};
}

std::string printed(const Date& date) {
    std::ostringstream text;
    text << date;
    return text.str();
}

// The false asks for descending order, so a query with limit 1 answers the sample that started
// last.
const std::vector<HKSortDescriptor>& newestStartFirst() {
    static const std::vector<HKSortDescriptor> sorts{{HKSampleSortIdentifierStartDate, false}};
    return sorts;
}

// Waits for `count` answers, then calls `done` once with them in order.
template <class T> class Join {
public:
    // The count must be at least 1: with 0 no set() would ever reach the end and done would never
    // run. Callers therefore return before building a Join over an empty list.
    Join(std::size_t count, std::function<void(std::vector<T>)> done) : results_(count), left_(count), done_(std::move(done)) {}
    // Each index must be set exactly once, also on failure, because every call counts down whether
    // or not the slot was filled before. Answers may arrive in any order and from different
    // threads; the index keeps the results in the order of the requests.
    void set(std::size_t index, T value) {
        std::function<void(std::vector<T>)> done;
        std::vector<T> results;
        {
            std::lock_guard lock(mutex_);
            results_[index] = std::move(value);
            if (--left_ != 0) return;
            // Both are moved out under the lock and used after it, so the callback runs unlocked,
            // on the thread that brought the last answer.
            done = std::move(done_);
            results = std::move(results_);
        }
        // The callback can take long or start further queries, which is why no lock is held here.
        done(std::move(results));
    }

private:
    std::mutex mutex_;
    std::vector<T> results_;
    std::size_t left_;
    std::function<void(std::vector<T>)> done_;
};

} // namespace

// Only an undetermined permission can still be asked for in the app; authorized and denied both
// get the settings title.
std::string connectButtonTitle(HealthKitPermission permission) {
    return permission == HealthKitPermission::notDetermined ? "common_words_continue" : "camera_open_settings";
}

std::pair<Date, Date> HealthKitService::HeartbeatPeriodRequest::dateRange() const {
    const auto now = Date::now();
    switch (kind_) {
    // Ordering the two dates keeps start from lying after end even when the given date is in the
    // future.
    case Kind::custom: return {std::min(date_, now), std::max(date_, now)};
    // The offsets are whole days in seconds, one day fewer than the count in the name: 172800 is 2
    // × 86400, and the others are 6, 29 and 99 days. The window starts at this time of day, not at
    // midnight.
    case Kind::last3Days: return {now.addingTimeInterval(-172800), now};
    case Kind::last7Days: return {now.addingTimeInterval(-518400), now};
    case Kind::last30Days: return {now.addingTimeInterval(-2505600), now};
    case Kind::last100Days: return {now.addingTimeInterval(-8553600), now};
    }
    // Reached only by a value outside the listed kinds; the window is then empty.
    return {now, now};
}

HealthKitService::Analyzer HealthKitService::analyzer(const std::weak_ptr<HealthMonitor::Service>& engine) {
    // The engine is captured weakly, so a stored analyzer does not keep it alive. Once it is gone
    // each item gets an empty result, which the import leaves out of its records.
    return [engine](const std::string& id, Date date, const std::vector<double>& rr,
                    const std::vector<double>& rrBpm, double bpm, std::optional<double> sdnn) {
        const auto service = engine.lock();
        if (!service) return Rx::Observable<std::optional<HealthVariability>>::just(std::nullopt);
        return service->analyzeItemStream(id, date, rr, rrBpm, bpm, sdnn);
    };
}

// Construction takes two steps because weak_from_this() stays empty until a shared pointer owns
// the object. Callbacks set up in the constructor would never find the service.
std::shared_ptr<HealthKitService> HealthKitService::make(std::shared_ptr<UserService> userService) {
    auto service = Foundation::makeShared<HealthKitService>(std::move(userService));
    service->didConstruct();
    return service;
}

HealthKitService::HealthKitService(std::shared_ptr<UserService> userService)
    : store(Foundation::makeShared<HKHealthStore>()),
      userDefaults(Foundation::UserDefaults::standard()), userService_(std::move(userService)) {
    activityService = HKActivityService::make();
    configureTypesToRead();
}

void HealthKitService::didConstruct() {
    currentPermission();
    observePermissionChanges();
}

void HealthKitService::configureTypesToRead() {
    for (auto type : {HKObjectType::characteristicType(HKTypeIdentifier::dateOfBirth),
                      HKObjectType::characteristicType(HKTypeIdentifier::biologicalSex),
                      HKObjectType::quantityType(HKTypeIdentifier::height),
                      HKObjectType::quantityType(HKTypeIdentifier::bodyMass), HKObjectType::heartbeatSeriesType(),
                      HKObjectType::quantityType(HKTypeIdentifier::heartRateVariabilitySDNN),
                      HKObjectType::categoryType(HKTypeIdentifier::sleepChanges),
                      HKObjectType::categoryType(HKTypeIdentifier::sleepAnalysis),
                      HKObjectType::quantityType(HKTypeIdentifier::heartRate), HKObjectType::workoutType()}) {
        // A type the factory could not give is left out here, and type() then answers nullopt for
        // it.
        if (type) typesToRead_.push_back(*type);
    }
}

// Looks only among the types that are requested for reading, so callers use an empty answer as the
// sign to skip that kind of data.
std::optional<HKObjectType> HealthKitService::type(const char* identifier) const {
    for (const auto& type : typesToRead_)
        if (type.identifier == identifier) return type;
    return std::nullopt;
}

// Starts the activity service's own authorization once per service object, at the first step from
// notDetermined to another state. Going to denied counts just as going to authorized does.
void HealthKitService::observePermissionChanges() {
    permissionSubject.asObservable()
        .subscribe([weak = weak_from_this()](HealthKitPermission permission) {
            const auto self = weak.lock();
            if (!self) return;
            bool start = false;
            {
                // Comparing and updating the previous state under one lock keeps two emissions on
                // different threads from both seeing the first change.
                std::lock_guard lock(self->permissionMutex_);
                start = !self->activityStarted_ && self->previousPermission_ == HealthKitPermission::notDetermined &&
                        permission != HealthKitPermission::notDetermined;
                if (start) self->activityStarted_ = true;
                self->previousPermission_ = permission;
            }
            // Called after the lock is released, so a permission change set off by this call can
            // take the mutex again.
            if (start) self->activityService->requestAuthorization();
        })
        .disposed(disposeBag);
}

// Emits at once only when health data is unavailable or the user was never asked. Otherwise the
// state follows later from applyBodyData(), after the reads have answered.
void HealthKitService::currentPermission() {
    if (!HKHealthStore::isHealthDataAvailable() || typesToRead_.empty()) {
        permissionSubject.onNext(HealthKitPermission::denied);
        return;
    }
    // This tests whether the key exists, not its value. A stored false goes on to the reads, so
    // access granted later in the settings is noticed.
    if (!userDefaults->optionalBool(acceptedPermissionKey)) {
        permissionSubject.onNext(HealthKitPermission::notDetermined);
        return;
    }
    reportSourceDevices();
    readBodyData();
}

void HealthKitService::requestAuthorization() {
    if (!HKHealthStore::isHealthDataAvailable() || typesToRead_.empty()) return;
    // The set of types to write is empty: the service asks for read access only.
    store->requestAuthorization({}, typesToRead_, [weak = weak_from_this()](bool success, const std::optional<HKError>& error) {
        if (const auto self = weak.lock()) self->handleAuthorization(success, error);
    });
}

// Errors and refusals are settled here as denied. A success only means that the request was
// carried out, since HealthKit does not tell an app whether reading was granted; the state is
// therefore left to readBodyData().
void HealthKitService::handleAuthorization(bool success, const std::optional<HKError>& error) {
    if (error) {
        track(AnalyticsHealthKitEvent::parseError(error->localizedDescription()));
        userDefaults->set(false, acceptedPermissionKey);
        permissionSubject.onNext(HealthKitPermission::denied);
        return;
    }
    if (!success) {
        userDefaults->set(false, acceptedPermissionKey);
        permissionSubject.onNext(HealthKitPermission::denied);
        return;
    }
    readBodyData();
    reportSourceDevices();
    // The completion is empty on purpose: fetchLatestSamples() reports the wearable device of the
    // sample it finds, and that is all this fetch is for.
    if (const auto series = type(HKTypeIdentifier::heartbeatSeries))
        fetchLatestSamples(*series, 1, [](const std::vector<HKSample>&) {});
}

// ---- Body data ----

HealthKitService::BodyData HealthKitService::readCharacteristics() const {
    BodyData data;
    // Each characteristic has its own try block, so a birth date that cannot be read does not stop
    // the sex from being read.
    try {
        const auto components = store->dateOfBirthComponents();
        const auto calendar = Foundation::Calendar::current();
        if (const auto birth = calendar.date(components)) {
            const auto years = calendar.dateComponents({Foundation::Calendar::Component::year}, *birth, Date::now()).year;
            // Ages are full years, and one outside 13 to 125 is dropped rather than clamped: 12
            // leaves the age unset.
            if (years && *years >= 13 && *years <= 125) data.age = *years;
        }
    } catch (const HKError&) {
    }
    try {
        const auto sex = store->biologicalSex();
        // Any other answer, such as not set, leaves the gender empty.
        if (sex == HKBiologicalSex::female) data.gender = Gender::female;
        if (sex == HKBiologicalSex::male) data.gender = Gender::male;
    } catch (const HKError&) {
    }
    return data;
}

// Hands the newest samples to the completion on the main queue. A failed query looks the same as
// one without samples, namely an empty list; if the service is gone by then, the completion is not
// called at all.
void HealthKitService::fetchLatestSamples(const HKObjectType& sampleType, int limit,
                                          std::function<void(const std::vector<HKSample>&)> completion) {
    // The start lies about 2000 years before the date's zero point, so in practice only the end
    // bounds the query: the strict option leaves out samples that end after now.
    const auto predicate = HKQuery::predicateForSamples(Date{-63113904000.0}, Date::now(), HKQueryOptionStrictEndDate);
    store->execute(Foundation::makeShared<HKSampleQuery>(
        sampleType, predicate, limit, newestStartFirst(),
        [weak = weak_from_this(), completion = std::move(completion)](
            const std::optional<std::vector<HKSample>>& samples, const std::optional<HKError>&) {
            DispatchQueue::main().async([weak, completion, samples = samples.value_or(std::vector<HKSample>{})] {
                const auto self = weak.lock();
                if (!self) return;
                if (!samples.empty()) self->reportWearableDevice(samples);
                completion(samples);
            });
        }));
}

// Gathers age, gender, height, weight and a sign of activity data, then applies them together. The
// queries run in parallel over one shared record, and the finish call that brings the count to
// zero passes it to applyBodyData().
void HealthKitService::readBodyData() {
    const auto characteristics = readCharacteristics();
    struct Reads {
        BodyData data;
        // Two stands for the height and weight reads, which always happen; each activity probe
        // adds one. With all four activity types present the count reaches 6.
        int left = 2;
    };
    auto reads = Foundation::makeShared<Reads>();
    reads->data = characteristics;
    // Every completion runs on main in a later turn, so the shared record needs no lock and the
    // count can grow while the reads are started.
    const auto finish = [weak = weak_from_this(), reads] {
        if (--reads->left != 0) return;
        if (const auto self = weak.lock()) self->applyBodyData(reads->data);
    };
    const auto latest = [this, reads, finish](const char* identifier, HKUnit unit, bool height) {
        const auto quantityType = type(identifier);
        if (!quantityType) {
            // A missing type must still count as answered, but not at once: two direct calls would
            // take the count from 2 to 0 before the activity probes were added, and the body data
            // would be applied without them.
            DispatchQueue::main().async(finish);
            return;
        }
        fetchLatestSamples(*quantityType, 1, [reads, finish, unit, height](const std::vector<HKSample>& samples) {
            // Without a sample the value stays unset, yet finish() still runs, as the count would
            // otherwise never reach zero.
            if (!samples.empty() && samples.front().quantity) {
                // Height is read in feet and weight in pounds, the units that heightText() and
                // weightText() expect.
                const double value = samples.front().quantity->doubleValue(unit);
                (height ? reads->data.height : reads->data.weight) = value;
            }
            finish();
        });
    };
    latest(HKTypeIdentifier::height, HKUnit::footUnit(), true);
    latest(HKTypeIdentifier::bodyMass, HKUnit::poundUnit(), false);
    // These probes only ask whether any sample can be read. They let a user without height, weight
    // or birth date still count as authorized.
    for (const char* identifier : {HKTypeIdentifier::sleepAnalysis, HKTypeIdentifier::workout,
                                   HKTypeIdentifier::heartRate, HKTypeIdentifier::heartbeatSeries}) {
        const auto activityType = type(identifier);
        if (!activityType) continue;
        // Raised before the query starts, so its answer always has a count to take down.
        ++reads->left;
        readsAnySample(*activityType, [reads, finish](bool found) {
            // Only ever set to true, so a later probe that finds nothing cannot undo an earlier
            // find.
            if (found) reads->data.hasActivityData = true;
            finish();
        });
    }
}

// Unlike fetchLatestSamples(), this reports no device and does not depend on the service: the
// completion gets an answer in any case, false when the query fails.
void HealthKitService::readsAnySample(const HKObjectType& sampleType,
                                      std::function<void(bool found)> completion) {
    const auto predicate = HKQuery::predicateForSamples(Date{-63113904000.0}, Date::now(), HKQueryOptionStrictEndDate);
    store->execute(Foundation::makeShared<HKSampleQuery>(
        sampleType, predicate, 1, newestStartFirst(),
        [completion = std::move(completion)](const std::optional<std::vector<HKSample>>& samples,
                                             const std::optional<HKError>&) {
            const bool found = samples && !samples->empty();
            DispatchQueue::main().async([completion, found] { completion(found); });
        }));
}

// Takes any single value as proof of access. HealthKit answers a refused read as if there were no
// data, so a user who granted access but has no data at all ends up as denied too.
void HealthKitService::applyBodyData(const BodyData& data) {
    if (data.age || data.gender || data.height || data.weight || data.hasActivityData) {
        fillUserProfile(data);
        // Stored before the emission, so a subscriber that reads the flag in response already sees
        // the new value.
        userDefaults->set(true, acceptedPermissionKey);
        permissionSubject.onNext(HealthKitPermission::authorized);
        userDefaults->set(Date::now(), acceptedPermissionDateKey);
    } else {
        userDefaults->set(false, acceptedPermissionKey);
        permissionSubject.onNext(HealthKitPermission::denied);
    }
}

std::string HealthKitService::weightText(double pounds) {
    // Beyond ±2^63 a conversion to an integer is undefined; such a mass is no weight either.
    constexpr double integerLimit = 9223372036854775808.0;
    // Halves round away from zero: 154.5 becomes "155".
    const double rounded = std::round(pounds);
    // NaN and infinity come out as "0" as well, before the cast that could not represent them.
    if (!std::isfinite(rounded) || std::fabs(rounded) >= integerLimit) return "0";
    return std::to_string(static_cast<long long>(rounded));
}

// Gives whole numbers a decimal part, as in 6 to "6.0", and leaves 5.9 as it is. Texts with an
// exponent, infinity or NaN are kept unchanged, since ".0" at their end would not make a number.
std::string HealthKitService::heightText(double feet) {
    auto text = shortest(feet);
    if (text.find_first_of(".e") == std::string::npos && text.find("inf") == std::string::npos &&
        text.find("nan") == std::string::npos)
        text += ".0";
    return text;
}

// Puts into the saved object only fields that the stored profile lacks and HealthKit answered.
// With a stored weight and no height, for example, just the height is passed on. Without a stored
// user every answered field counts as missing.
void HealthKitService::fillUserProfile(const BodyData& data) {
    if (!userService_) return;
    const auto stored = userService_->storedUserObject();
    const VitaluneUser profile = stored ? VitaluneUser(*stored) : VitaluneUser();
    VitaluneUser fill;
    if (!profile.gender && data.gender) fill.gender = data.gender;
    if (!profile.age && data.age) fill.age = data.age;
    if (!profile.weight && data.weight) fill.weight = weightText(*data.weight);
    if (!profile.height && data.height) fill.height = heightText(*data.height);
    // A failed save is logged; the next reading of the body data fills the profile in again.
    (void)userService_->save(fill);
}

void HealthKitService::reportWearableDevice(const std::vector<HKSample>& samples) const {
    // Distinct devices in order of first appearance. Only the front one is used, which for samples
    // sorted newest first is the device of the latest sample that names one.
    std::vector<HKDevice> devices;
    for (const auto& sample : samples)
        if (sample.device && std::find(devices.begin(), devices.end(), *sample.device) == devices.end())
            devices.push_back(*sample.device);
    std::vector<std::string> texts;
    if (!devices.empty()) {
        const auto& device = devices.front();
        for (const auto& field : {device.name, device.manufacturer, device.model, device.hardwareVersion, device.firmwareVersion})
            if (field) texts.push_back(*field);
    } else if (!samples.empty()) {
        // With no device on any sample, the source of the first sample describes it instead: name
        // and bundle identifier, then product type and version where present.
        const auto& revision = samples.front().sourceRevision;
        texts.push_back(revision.source.name);
        texts.push_back(revision.source.bundleIdentifier);
        if (revision.productType) texts.push_back(*revision.productType);
        if (revision.version) texts.push_back(*revision.version);
    }
    AnalyticsService::shared()->setUserProperty(AnalyticsUserProperty::wearableDevice(texts));
}

// Asks which sources wrote heartbeat series and SDNN samples and reports their names as one list,
// once both queries have answered.
void HealthKitService::reportSourceDevices() {
    std::vector<HKObjectType> types;
    if (const auto series = type(HKTypeIdentifier::heartbeatSeries)) types.push_back(*series);
    if (const auto sdnn = type(HKTypeIdentifier::heartRateVariabilitySDNN)) types.push_back(*sdnn);
    if (types.empty()) return;
    auto join = Foundation::makeShared<Join<std::vector<HKSource>>>(
        types.size(), [](std::vector<std::vector<HKSource>> answers) {
            std::vector<std::string> names;
            for (const auto& sources : answers) {
                for (const auto& source : sources) {
                    // Sources with this identifier part share one fixed name, so two watches with
                    // different names appear as a single entry. The search matches anywhere in the
                    // identifier, not only at its start.
                    const auto name =
                        source.bundleIdentifier.find("com.apple.health.") != std::string::npos
                            ? std::string("Apple\u00A0Watch")
                            : source.name;
                    // The list spans both answers, so a source that writes both kinds is named
                    // once.
                    if (std::find(names.begin(), names.end(), name) == names.end())
                        names.push_back(name);
                }
            }
            // With no source found the property keeps its earlier value instead of being emptied.
            if (!names.empty())
                AnalyticsService::shared()->setUserProperty(
                    AnalyticsUserProperty::healthKitDevice(names));
        });
    for (std::size_t i = 0; i < types.size(); ++i) {
        store->execute(Foundation::makeShared<HKSourceQuery>(
            types[i], std::nullopt,
            [join, i](const std::optional<std::vector<HKSource>>& sources,
                      const std::optional<HKError>&) {
                // A failed query fills its slot with an empty list; without that the Join would
                // wait forever.
                join->set(i, sources.value_or(std::vector<HKSource>{}));
            }));
    }
}

// ---- Reading one series ----

Rx::Observable<HealthKitHeartbeat> HealthKitService::readHeartbeat(const HKSample& series) const {
    // The query starts on subscription, and each subscription gets a fresh reader. The stream
    // emits at most one heartbeat and then completes; a failed or unusable series completes
    // without a value and not with an error. Only the store is captured, so a read does not need
    // the service to stay alive.
    return Rx::Observable<HealthKitHeartbeat>::create(
        [store = store, series,
         minBeats = minHealthkitBeats](const Rx::AnyObserver<HealthKitHeartbeat>& observer) {
            // Shared because the handler is called once per beat and the reader must keep its runs
            // and rates between those calls.
            auto reader = Foundation::makeShared<HealthKitHeartbeatReader>();
            store->execute(Foundation::makeShared<HKHeartbeatSeriesQuery>(
                series, [reader, series, minBeats, observer](double t, bool gap, bool done,
                                                             const std::optional<HKError>& error) {
                    // A call with an error ends the series with no heartbeat.
                    if (error) return observer.onCompleted();
                    // The last beat skips this call: finish() adds it itself, and adding it here
                    // too would count it twice.
                    if (!done) return reader->add(t, gap);
                    const auto rates = reader->finish(t, gap);
                    const auto device = series.device ? series.device->name : std::nullopt;
                    Foundation::print("HealthKit heartbeat item: " +
                                      (device ? "Optional(\"" + *device + "\")" : std::string("nil")) + " " +
                                      printed(series.endDate) + " " + std::to_string(rates.size()));
                    // A series that would hand the analysis beats no heart makes is left out.
                    if (rates.size() >= static_cast<std::size_t>(minBeats) && areHeartRates(rates))
                        observer.onNext(HealthKitHeartbeat{series.uuidString, series.endDate, device, rates});
                    observer.onCompleted();
                }));
            // Disposing the subscription does not stop the running query.
            return Rx::Disposable();
        });
}

// ---- Import ----

int HealthKitService::statusSum() const {
    // The sum has no meaning of its own. It is compared with an earlier sum to notice that a
    // status changed during an authorization request.
    int sum = 0;
    if (const auto workout = type(HKTypeIdentifier::workout)) sum += static_cast<int>(store->authorizationStatus(*workout));
    if (const auto heartRate = type(HKTypeIdentifier::heartRate)) sum += static_cast<int>(store->authorizationStatus(*heartRate));
    return sum;
}

// Requests authorization, then queries the heartbeat series, either from the stored anchor or
// within the period. Every path calls the completion once. An answer without an anchor tells the
// import that there is no new position to keep.
void HealthKitService::fetchHeartbeatSeriesSamples(HeartbeatPeriodRequest period, int limit,
                                                   std::function<void(SeriesAnswer)> completion) {
    const auto seriesType = type(HKTypeIdentifier::heartbeatSeries);
    if (!HKHealthStore::isHealthDataAvailable() || typesToRead_.empty() || !seriesType) {
        completion({std::vector<HKSample>{}, std::nullopt});
        return;
    }
    // Taken before the request, since the callback needs the earlier state to compare with.
    const int priorSum = statusSum();
    store->requestAuthorization(
        {}, typesToRead_,
        [weak = weak_from_this(), period, limit, priorSum, seriesType = *seriesType,
         completion = std::move(completion)](bool success, const std::optional<HKError>& error) {
            const auto self = weak.lock();
            if (!self) return completion({std::vector<HKSample>{}, std::nullopt});
            if (error) track(AnalyticsHealthKitEvent::parseError(error->localizedDescription()));
            if (!success || error) {
                self->userDefaults->set(false, acceptedPermissionKey);
                return completion({std::vector<HKSample>{}, std::nullopt});
            }
            if (self->statusSum() != priorSum) {
                track(AnalyticsHealthKitActivityEvent::connectionUpdate());
                self->activityService->requestAuthorization();
            }
            self->readBodyData();
            self->reportSourceDevices();
            // syncBeatsIfNeeded() does nothing until this date exists, so automatic syncs begin
            // only after one import got through authorization.
            self->userDefaults->set(Date::now(), requestedSyncDateKey);
            // Going on from the stored anchor reads every series added since, whatever its dates;
            // the first import reads the period's window from the database's start.
            const auto stored = self->userDefaults->optionalInt(importAnchorKey);
            std::optional<HKQueryPredicate> predicate;
            std::optional<HKQueryAnchor> anchor;
            // A negative stored value counts as no anchor. The anchor is unsigned, so a cast of -1
            // would turn into the largest possible position and match nothing new.
            if (stored && *stored >= 0) {
                anchor = HKQueryAnchor{static_cast<std::uint64_t>(*stored)};
            } else {
                const auto [start, end] = period.dateRange();
                predicate = HKQuery::predicateForSamples(start, end, HKQueryOptionStrictEndDate);
            }
            self->store->execute(Foundation::makeShared<HKAnchoredObjectQuery>(
                seriesType, predicate, anchor, limit,
                [weak, completion](const std::optional<std::vector<HKSample>>& samples,
                                   const std::optional<HKQueryAnchor>& newAnchor,
                                   const std::optional<HKError>&) {
                    const auto self = weak.lock();
                    if (!self) return completion({std::nullopt, std::nullopt});
                    std::optional<std::vector<HKSample>> sorted = samples;
                    if (sorted) {
                        // An anchored query does not promise an order by date, so the samples are
                        // sorted here, newest start first; equal starts keep their order.
                        std::stable_sort(sorted->begin(), sorted->end(), [](const HKSample& a, const HKSample& b) {
                            return a.startDate > b.startDate;
                        });
                        if (!sorted->empty()) {
                            self->syncSubject.onNext(HealthKitBeatsState::refresh);
                            // The key is set in updateSyncState() once an import yields records.
                            // Until then each import that finds series reports the connection and
                            // shows the tutorial again.
                            if (!self->userDefaults->boolForKey(anyBeatsOnceReadKey)) {
                                track(AnalyticsHealthKitEvent::deviceConnected());
                                self->showTutorialSubject.onNext(std::monostate{});
                            }
                        }
                    }
                    // A failed query passes on no anchor, so the stored position stays where it
                    // is. An empty but successful answer does carry its new anchor.
                    completion({sorted, samples ? newAnchor : std::nullopt});
                }));
        });
}

// Reads the beats of all series in parallel and completes once with the usable ones, newest end
// first. Series that failed or were rejected leave an empty slot and are dropped.
void HealthKitService::readHeartbeats(const std::vector<HKSample>& samples,
                                      std::function<void(std::vector<HealthKitHeartbeat>)> completion) {
    // Reset before the early return, because updateSyncState() takes this count as the number of
    // series in the current import.
    heartbeatSeriesSampleCount_ = 0;
    std::vector<HKSample> series;
    for (const auto& sample : samples)
        if (sample.sampleType.identifier == HKTypeIdentifier::heartbeatSeries) series.push_back(sample);
    if (series.empty()) return completion({});
    heartbeatSeriesSampleCount_ = static_cast<int>(series.size());
    Foundation::print("HealthKit start: " + std::to_string(series.size()));
    auto join = Foundation::makeShared<Join<std::optional<HealthKitHeartbeat>>>(
        series.size(), [completion](std::vector<std::optional<HealthKitHeartbeat>> read) {
            std::vector<HealthKitHeartbeat> heartbeats;
            for (auto& heartbeat : read) {
                if (!heartbeat) continue;
                // Of several heartbeats with the same end date only the first is kept. Slots
                // follow the sample order, so for an import that is the one with the latest start.
                const bool sameDate = std::any_of(heartbeats.begin(), heartbeats.end(),
                                                  [&](const HealthKitHeartbeat& kept) { return kept.date == heartbeat->date; });
                if (!sameDate) heartbeats.push_back(std::move(*heartbeat));
            }
            std::stable_sort(heartbeats.begin(), heartbeats.end(),
                             [](const HealthKitHeartbeat& a, const HealthKitHeartbeat& b) { return a.date > b.date; });
            Foundation::print("HealthKit valid b2b-items: " + std::to_string(heartbeats.size()));
            completion(std::move(heartbeats));
        });
    for (std::size_t i = 0; i < series.size(); ++i) {
        // Holds the heartbeat until the stream ends. The slot is set on completion or error and
        // not on the value, so a series without a heartbeat is counted as well.
        auto found = Foundation::makeShared<std::optional<HealthKitHeartbeat>>();
        (void)readHeartbeat(series[i]).subscribe(
            [found](const HealthKitHeartbeat& heartbeat) { *found = heartbeat; }, [join, i, found](std::exception_ptr) { join->set(i, *found); },
            [join, i, found] { join->set(i, *found); });
    }
}

void HealthKitService::fetchSDNN(Date start, Date end, int limit, std::function<void(std::vector<HealthKitSDNN>)> completion) {
    const auto sdnnType = type(HKTypeIdentifier::heartRateVariabilitySDNN);
    // The import goes on without SDNN values when they cannot be read, so this is an empty answer
    // and not a failure.
    if (!sdnnType || !HKHealthStore::isHealthDataAvailable() || typesToRead_.empty()) return completion({});
    store->execute(Foundation::makeShared<HKSampleQuery>(
        *sdnnType, HKQuery::predicateForSamples(start, end, HKQueryOptionStrictEndDate), limit,
        newestStartFirst(),
        [completion](const std::optional<std::vector<HKSample>>& samples,
                     const std::optional<HKError>&) {
            std::vector<HealthKitSDNN> items;
            for (const auto& sample : samples.value_or(std::vector<HKSample>{})) {
                // A sample without a quantity has no value to convert and is skipped.
                if (!sample.quantity) continue;
                const double value = sample.quantity->doubleValue(HKUnit::secondUnitWithMetricPrefixMilli());
                Foundation::print("HealthKit sdnn item: " + shortest(value) + " ms " + printed(sample.endDate));
                items.push_back({sample.endDate, value});
            }
            completion(std::move(items));
        }));
}

// Updates the stored flags and tells the subscribers how the import ended. It relies on the series
// count that readHeartbeats() set for the same import, and runs for empty imports too.
void HealthKitService::updateSyncState(const std::vector<HealthVariability>& records) {
    const bool any = !records.empty();
    if (any) {
        userDefaults->set(true, anyBeatsOnceReadKey);
        // The sync's date, like its anchor, moves once the records are stored.
        const std::lock_guard lock(importAnchorMutex_);
        pendingSyncDate_ = Date::now();
    }
    // Once true, the flag is not lowered here: an import without records leaves earlier new beats
    // marked as new.
    if (!userDefaults->boolForKey(hasNewBeatsKey)) userDefaults->set(any, hasNewBeatsKey);
    // Say a first import yields records: it takes the else branch, emits sync and sets this key. A
    // second import with 3 series then emits on forceSyncSubject, even if none of them gave a
    // record, while one with no series emits a plain sync.
    if (userDefaults->boolForKey(isNotBeatsToBeatsEmptyKey)) {
        if (heartbeatSeriesSampleCount_ != 0)
            forceSyncSubject.onNext(userDefaults->boolForKey(anyBeatsOnceReadKey) ? HealthKitBeatsState::sync
                                                                                  : HealthKitBeatsState::nothing);
        else
            syncSubject.onNext(HealthKitBeatsState::sync);
    } else {
        syncSubject.onNext(any ? HealthKitBeatsState::sync : HealthKitBeatsState::nothing);
        userDefaults->set(any, isNotBeatsToBeatsEmptyKey);
    }
}

// Each subscription runs one import and emits a single list of records, which may be empty, before
// completing. If the permission key is missing or the service goes away on the way, it completes
// without a value. After storing a list that is not empty, the caller has to call
// confirmImportStored(), or the next import starts from the old anchor.
Rx::Observable<std::vector<HealthVariability>> HealthKitService::importBeats(Analyzer analyzer, HeartbeatPeriodRequest period,
                                                                             int limit) {
    using Records = std::vector<HealthVariability>;
    return Rx::Observable<Records>::create([weak = weak_from_this(), analyzer, period,
                                            limit](const Rx::AnyObserver<Records>& observer) {
        const auto self = weak.lock();
        if (!self || !self->userDefaults->optionalBool(acceptedPermissionKey)) {
            observer.onCompleted();
            return Rx::Disposable();
        }
        self->fetchHeartbeatSeriesSamples(period, limit, [weak, analyzer, limit, observer](SeriesAnswer answer) {
            const auto self = weak.lock();
            if (!self) return observer.onCompleted();
            // A failed query is treated like an empty one from here on: it ends in an empty record
            // list with no anchor to confirm.
            const auto samples = answer.samples.value_or(std::vector<HKSample>{});
            self->readHeartbeats(samples, [weak, analyzer, limit, observer, samples,
                                           anchor = answer.anchor](std::vector<HealthKitHeartbeat> heartbeats) {
                const auto self = weak.lock();
                if (!self) return observer.onCompleted();
                // The shared end of an import, whether it found heartbeats or not, so that flags,
                // anchor and emission are handled in one order.
                const auto finish = [weak, observer, anchor](Records records) {
                    const auto self = weak.lock();
                    if (!self) return observer.onCompleted();
                    // Runs before the lock below is taken, as it locks the same mutex itself when
                    // there are records.
                    self->updateSyncState(records);
                    {
                        const std::lock_guard lock(self->importAnchorMutex_);
                        // Cleared first, so an anchor left over from an earlier, unconfirmed
                        // import cannot be confirmed together with this one.
                        self->pendingImportAnchor_.reset();
                        if (anchor) self->pendingImportAnchor_ = static_cast<std::int64_t>(anchor->value);
                        // A date still pending here comes from an earlier import whose records
                        // were not confirmed; an empty import must not make it count.
                        if (records.empty()) self->pendingSyncDate_.reset();
                    }
                    // With no records there is nothing to store, so the new anchor can be kept
                    // right away and the same empty stretch is not read again.
                    if (records.empty()) self->confirmImportStored();
                    observer.onNext(records);
                    observer.onCompleted();
                };
                // This return also guards the front() calls below: a heartbeat exists only if
                // there was at least one sample.
                if (heartbeats.empty()) return finish({});
                // The SDNN window spans all samples, also those whose series were rejected.
                // Samples from 8:00 to 8:01 and from 12:00 to 12:01 give 8:00 to 12:01.
                Date start = samples.front().startDate, end = samples.front().endDate;
                for (const auto& sample : samples) {
                    start = std::min(start, sample.startDate);
                    end = std::max(end, sample.endDate);
                }
                self->fetchSDNN(start, end, limit, [analyzer, heartbeats, finish](std::vector<HealthKitSDNN> sdnn) {
                    // Moves the analysis off the thread of the query callback onto a background
                    // queue.
                    DispatchQueue::global(Foundation::QualityOfService::utility).async([analyzer, heartbeats, sdnn, finish] {
                        Foundation::print("HealthKit finish: " + std::to_string(heartbeats.size()));
                        auto join = Foundation::makeShared<Join<std::optional<HealthVariability>>>(
                            heartbeats.size(),
                            [finish](std::vector<std::optional<HealthVariability>> results) {
                                // Results keep the order of the heartbeats, newest end first, and
                                // items without a result leave no hole.
                                Records records;
                                for (auto& result : results)
                                    if (result) records.push_back(std::move(*result));
                                finish(std::move(records));
                            });
                        for (std::size_t i = 0; i < heartbeats.size(); ++i) {
                            const auto& heartbeat = heartbeats[i];
                            // The mean is taken over the rates, not the intervals: 60 and 80 bpm
                            // give 70, whereas their intervals of 1000 and 750 ms would average to
                            // about 68.6 bpm.
                            double mean = 0;
                            for (const double bpm : heartbeat.bpmOrigin) mean += bpm;
                            mean /= static_cast<double>(heartbeat.bpmOrigin.size());
                            // An SDNN value belongs to a heartbeat only if their end dates are
                            // exactly equal. Without a match the analyzer gets no value, and with
                            // several the first one counts.
                            std::optional<double> value;
                            for (const auto& item : sdnn)
                                if (item.date == heartbeat.date) {
                                    value = item.value;
                                    break;
                                }
                            const auto rr = heartbeat.rrIntervals();
                            // An analyzer that fails or completes without a value still fills its
                            // slot, so one bad item does not hold up the whole import.
                            auto found = Foundation::makeShared<std::optional<HealthVariability>>();
                            (void)analyzer(heartbeat.id, heartbeat.date, rr, rr, mean, value)
                                .subscribe([found](const std::optional<HealthVariability>& result) { *found = result; },
                                           [join, i, found](std::exception_ptr) { join->set(i, *found); },
                                           [join, i, found] { join->set(i, *found); });
                        }
                    });
                });
            });
        });
        return Rx::Disposable();
    });
}

// To be called once the records of an import are stored. It makes the pending sync date and anchor
// permanent, so the next import continues behind them.
void HealthKitService::confirmImportStored() {
    std::optional<std::int64_t> anchor;
    std::optional<Date> syncDate;
    {
        const std::lock_guard lock(importAnchorMutex_);
        // Taking the values out while clearing them makes a second call do nothing, and the
        // settings are written after the lock is released.
        anchor = std::exchange(pendingImportAnchor_, std::nullopt);
        syncDate = std::exchange(pendingSyncDate_, std::nullopt);
    }
    if (syncDate) userDefaults->set(*syncDate, syncDateKey);
    if (anchor) userDefaults->set(*anchor, importAnchorKey);
}

// Starts at the last confirmed sync if beats were ever read, and otherwise covers the short
// default window. The period matters only while no anchor is stored, since
// fetchHeartbeatSeriesSamples() prefers the anchor.
HealthKitService::HeartbeatPeriodRequest HealthKitService::syncPeriod() const {
    const auto date = userDefaults->optionalDate(syncDateKey);
    if (date && userDefaults->boolForKey(anyBeatsOnceReadKey)) return HeartbeatPeriodRequest::custom(*date);
    return HeartbeatPeriodRequest::last3Days();
}

// A nullopt means that no sync was tried, because permission was never settled or no import was
// ever requested. An empty list means that the sync ran and found no records.
Rx::Observable<std::optional<std::vector<HealthVariability>>> HealthKitService::syncBeatsIfNeeded(Analyzer analyzer, int limit) {
    using Result = std::optional<std::vector<HealthVariability>>;
    if (!userDefaults->optionalBool(acceptedPermissionKey) || !userDefaults->optionalDate(requestedSyncDateKey))
        return Rx::Observable<Result>::just(std::nullopt);
    return importBeats(std::move(analyzer), syncPeriod(), limit).map([](const std::vector<HealthVariability>& records) {
        return Result(records);
    });
}

#if RX_STREAMS_COMPILED_ONCE
// Explicit instantiation places the code of these two stream types in this translation unit when
// the macro is set.
template class Rx::Observable<HealthKitPermission>;
template class Rx::Observable<HealthKitBeatsState>;
#endif
