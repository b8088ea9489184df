/*
 * Builds the long-lived measurement service, wires it to the store, and turns engine output into
 * the app's records. A committed change in the store reaches the handler through a weak
 * subscription; the handler refreshes readiness and accuracy when the remote mode asks for them,
 * then starts uploads. Analysis calls go to the engine with settings read at that moment, and
 * results with key values that are not finite are dropped before conversion. Lists, the selected
 * day and the random source are copied in or out under one mutex, which is released before other
 * services are called.
 */
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Grading.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/Async.hpp"
#include "Vitalune/Extensions/Date+DayTexts.hpp"
#include "Vitalune/Models/RemoteConfig/MediaSourceSettings.hpp"
#include "Vitalune/Models/User/VitaluneUser.hpp"
#include "Vitalune/Services/HealthMonitor/ColorOpenCVHelper.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitorCameraPermission.hpp"
#include "Vitalune/Services/HealthMonitor/HealthVariability+EngineRecord.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService+Settings.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService.hpp"
#include "Vitalune/Services/Storage/HealthMonitor+Private+StorageSystemService.hpp"
#include "Vitalune/Services/User/UserService.hpp"

#include "UIKit/UIImageView.hpp"

#include "Rx/Rx.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

namespace HealthMonitor {

std::shared_ptr<Service> Service::make(std::shared_ptr<UserService> userService,
                                       std::shared_ptr<NetworkService> networkService,
                                       std::shared_ptr<SessionService> sessionService,
                                       std::shared_ptr<RemoteConfigService> remoteConfigService) {
    auto service = Foundation::makeShared<Service>(
        Passkey{}, std::move(userService), std::move(networkService), std::move(sessionService),
        std::move(remoteConfigService));
    // Subscribing has to wait until the shared pointer exists: inside the constructor
    // weak_from_this() is still empty, so the handler's lock would fail on every change and
    // nothing would refresh.
    service->observeStorage();
    return service;
}

Service::Service(Passkey, std::shared_ptr<UserService> userService,
                 std::shared_ptr<NetworkService> networkService,
                 std::shared_ptr<SessionService> sessionService,
                 std::shared_ptr<RemoteConfigService> remoteConfigService)
    : cameraPreview_(Foundation::makeShared<UIImageView>()),
      storageService_(Private::StorageSystemService::make()),
      hmHealthMonitor_(Foundation::makeShared<HMHealthMonitor::Service>(
          Foundation::makeShared<ColorOpenCVHelper>(), HealthMonitorCameraPermission::make())),
      sessionService_(std::move(sessionService)), userService_(std::move(userService)),
      networkService_(std::move(networkService)),
      remoteConfigService_(std::move(remoteConfigService)),
      readinessesSelectedDate_(Foundation::Date::now()) {}

Service::~Service() = default;

void Service::observeStorage() {
    // The subscription lives in this object's own dispose bag, so a strong capture would form a
    // cycle and keep the service alive forever. Locking the weak pointer also keeps the service
    // alive until the handler returns.
    storageService_->observeChanges()
        .subscribe([weak = weak_from_this()](std::uint64_t) {
            const auto self = weak.lock();
            if (!self) return;
            self->handleStoredHealthChange();
        })
        .disposed(disposeBag);
}

void Service::handleStoredHealthChange() {
    // The mode is read on every change, so a new remote setting applies from the next store
    // change. The selected day is passed as a copy, leaving the mutex free during the
    // recalculation.
    const auto mode = mediaSource()._readinessFeature;
    if (mode == ReadinessType::card || mode == ReadinessType::full) {
        updateReadinesses(readinessesSelectedDate());
        updateAccuracyInfo();
    }
    // Runs in every mode, because uploading does not depend on the readiness feature.
    uploadUnsyncedMeasurements();
}

std::vector<Service::HeartScore> Service::heartScores() const {
    std::lock_guard lock(mutex_);
    return heartScores_;
}

std::vector<Service::Readiness> Service::readinesses() const {
    std::lock_guard lock(mutex_);
    return readinesses_;
}

std::optional<Foundation::Date> Service::readinessesSelectedDate() const {
    std::lock_guard lock(mutex_);
    return readinessesSelectedDate_;
}

// Only stores the day. The readiness list stays as it was until updateReadinesses runs, for
// example on the next store change.
void Service::setReadinessesSelectedDate(std::optional<Foundation::Date> date) {
    std::lock_guard lock(mutex_);
    readinessesSelectedDate_ = date;
}

std::vector<HealthVariability> Service::itemsNewestFirst() const {
    std::vector<HealthVariability> items;
    // The count is only a capacity hint: if the store changes before the walk below, the vector
    // still grows to whatever is visited.
    items.reserve(storageService_->healthVariabilityCount());
    storageService_->forEachHealthVariabilityNewestFirst(
        [&](const HealthVariability& item) { items.push_back(item); });
    return items;
}

std::vector<HealthVariability> Service::recentHealthVariabilities() const {
    return storageService_->newestHealthVariabilityItems(7);
}

std::vector<HealthVariability> Service::recentEightHealthVariabilities() const {
    return storageService_->newestHealthVariabilityItems(8);
}

MediaSourceSettings Service::mediaSource() const {
    if (!remoteConfigService_) return MediaSourceSettings::builtInDefaults();
    return remoteConfigService_->settings()->mediaSource();
}

HMMediaSourceSettings Service::hmMediaSourceSettings() const { return engineSettings(mediaSource()); }

HMMediaSourceSettings engineSettings(const MediaSourceSettings& mediaSource) {
    const auto limit = mediaSource._hrvMaxFrequencyAbsoluteTotal;
    // Tests for presence, not for a non-zero value: a remote limit of 0 is passed on as 0, and
    // only an absent one becomes 15000.
    return HMMediaSourceSettings{limit ? static_cast<double>(*limit) : Service::defaultMaxTotalPower};
}

HMHealthVariability::Profile Service::storedUserProfile() const { return userProfile(userService_.get()); }

// Starts from the defaults and overrides each field on its own, so a user with age 52 and no
// gender gives 52 and male. A null service or no stored user gives both defaults.
HMHealthVariability::Profile userProfile(const UserService* userService) {
    using EngineGender = HMHealthVariability::Profile::Gender;
    HMHealthVariability::Profile profile{40, EngineGender::male};
    const auto object = userService ? userService->storedUserObject() : std::nullopt;
    if (!object) return profile;
    const VitaluneUser user(*object);
    if (user.age) profile.age = *user.age;
    if (user.gender) {
        const auto text = *user.gender == Gender::female ? "female" : "male";
        profile.gender =
            HMHealthVariability::Profile::genderFromRawValue(text).value_or(EngineGender::male);
    }
    return profile;
}

std::optional<std::string> Service::storedUserId() const {
    const auto object = userService_ ? userService_->storedUserObject() : std::nullopt;
    if (!object) return std::nullopt;
    return VitaluneUser(*object).userId;
}

Rx::Observable<std::optional<HealthVariability>>
Service::analyze(const std::vector<double>& rrIntervals, const std::vector<double>& rrBpmIntervals,
                 double bpm) const {
    // Settings are read when this is called, not when the result arrives. The mapping step
    // captures nothing, so it does not need this service to outlive the measurement.
    return hmHealthMonitor_
        ->analyze({rrIntervals, rrBpmIntervals, bpm}, hmMediaSourceSettings(),
                  HMHealthVariability::Source::Monitor::ppg)
        .map([](const std::optional<HMHealthVariability>& result)
                 -> std::optional<HealthVariability> {
            if (!result || !hasFiniteKeyValues(*result)) return std::nullopt;
            return healthVariability(*result);
        });
}

std::optional<HealthVariability>
Service::analyzeItem(const std::string& id, Foundation::Date date,
                     const std::vector<double>& rrIntervals,
                     const std::vector<double>& rrBpmIntervals, double bpm,
                     std::optional<double> sdnn) const {
    const auto result =
        hmHealthMonitor_->analyzeItem({rrIntervals, rrBpmIntervals, bpm}, hmMediaSourceSettings(),
                                      HMHealthVariability::Source::Monitor::healthKit, sdnn);
    if (!result || !hasFiniteKeyValues(*result)) return std::nullopt;
    auto record = healthVariability(*result);
    // The caller's id and date replace those of the converted result, so the record keeps the
    // identity and time of the measurement it was made from.
    record.id = id;
    record.date = millisecondDate(date);
    return record;
}

Rx::Observable<std::optional<HealthVariability>>
Service::analyzeItemStream(const std::string& id, Foundation::Date date,
                           const std::vector<double>& rrIntervals,
                           const std::vector<double>& rrBpmIntervals, double bpm,
                           std::optional<double> sdnn) const {
    using Result = std::optional<HealthVariability>;
    // Work starts on subscription, and each subscription runs the analysis again. The series are
    // captured by value because the caller's vectors may be gone by the time the background task
    // runs.
    return Rx::Observable<Result>::create(
        [weak = weak_from_this(), id, date, rrIntervals, rrBpmIntervals, bpm,
         sdnn](const Rx::AnyObserver<Result>& observer) {
            Async::runInBackground([weak, id, date, rrIntervals, rrBpmIntervals, bpm, sdnn,
                                    observer] {
                const auto self = weak.lock();
                // If the service has gone, an absent record is still delivered before completion,
                // so a subscriber waiting for one value per item is not left hanging.
                observer.onNext(self ? self->analyzeItem(id, date, rrIntervals, rrBpmIntervals,
                                                         bpm, sdnn)
                                     : std::nullopt);
                observer.onCompleted();
            });
            // Holds no link to the background task, so disposing does not stop an analysis already
            // queued.
            return Rx::Disposable();
        });
}

Service::Interpretation Service::interpret(InterpretationType type,
                                           const HealthVariability& with) const {
    // Profile and settings are read afresh, so the same record can be interpreted differently
    // after the user or the remote settings change.
    return hmHealthMonitor_->interpret(engineType(type), engineRecord(with), storedUserProfile(),
                                       hmMediaSourceSettings());
}

bool Service::isWithinMaxTotalPower(const HealthVariability& item) const {
    // Dropping the fraction first lets 15000.9 pass a limit of 15000, while 15001 fails.
    const double total = std::trunc(item.spectral.frequency.absolute.total);
    // 2^63 is the first double past the signed 64-bit range.
    constexpr double beyond = 9223372036854775808.0;
    // Must precede the cast below, since converting NaN or an out-of-range double to an integer is
    // undefined. The lower test is strict because -2^63 itself fits in 64 bits.
    if (!std::isfinite(total) || total >= beyond || total < -beyond) return false;
    const auto limit = mediaSource()._hrvMaxFrequencyAbsoluteTotal.value_or(
        static_cast<std::int64_t>(defaultMaxTotalPower));
    return limit >= static_cast<std::int64_t>(total);
}

// An empty source brings back the built-in generator.
void Service::setRandomSource(RandomSource source) {
    std::lock_guard lock(mutex_);
    random_ = std::move(source);
}

double Service::random(double lower, double upper) const {
    // The source is copied under the lock and called after its release, so it may call back into
    // this service without deadlocking on the non-recursive mutex.
    RandomSource source;
    {
        std::lock_guard lock(mutex_);
        source = random_;
    }
    if (source) return source(lower, upper);
    // One engine per thread, seeded on first use, so drawing needs no lock.
    thread_local std::mt19937_64 engine{std::random_device{}()};
    // The closed interval: the largest double below the upper end's successor.
    std::uniform_real_distribution<double> distribution(
        lower, std::nextafter(upper, std::numeric_limits<double>::max()));
    // Rounding may yield the widened bound itself, so the result is clamped. With both ends 5 the
    // answer is 5; lower must not exceed upper.
    return std::min(distribution(engine), upper);
}

} // namespace HealthMonitor
