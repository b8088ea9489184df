/*
 * Fetches the remote values at start, retries until a success, and keeps a copy of them in the
 * user defaults for later runs. fetch() subscribes to the remote request and, when the cache is
 * current, to a delayed cached answer; the first success drops the dispose bag, whose absence
 * marks fetching as over. activate() is the separate step that puts fetched values in force and
 * saves them. Whenever the client's values change, a fresh Settings record replaces the old one,
 * because a record never changes an answer it has given. The mutex guards the bag, the client and
 * the record, and is not held during calls to the client.
 */
#include "Vitalune/Services/RemoteConfig/RemoteConfigService.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Extensions/Bundle+AppVersion.hpp"
#include "Vitalune/Extensions/Version.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigDecoding.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService+Settings.hpp"

#include "Backend/RemoteConfig.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Data.hpp"
#include "Foundation/Date.hpp"
#include "Foundation/DispatchQueue.hpp"
#include "Foundation/UserDefaults.hpp"

#include <nlohmann/json.hpp>

using Foundation::print;

namespace {

constexpr double retryDelay = 3.0;        // seconds
constexpr double cachedAnswerDelay = 5.0; // seconds
constexpr double cachedFetchTimeout = 5.0; // seconds

// Time stamp carried by the statuses, in seconds since the Foundation reference date.
Foundation::TimeInterval now() { return Foundation::Date::now().timeIntervalSinceReferenceDate; }

} // namespace

std::shared_ptr<RemoteConfigService>
RemoteConfigService::make(std::shared_ptr<RemoteConfigSessionSource> sessionService,
                          RemoteConfigUserPropertySink userProperties) {
    auto service = Foundation::makeShared<RemoteConfigService>(Passkey{}, std::move(sessionService),
                                                               std::move(userProperties));
    // fetch() relies on weak_from_this(), which is empty during construction, so it runs after the
    // shared pointer exists.
    service->fetch();
    return service;
}

// The first record is built from the member sessionService_, since the parameter is moved from;
// that member must therefore be declared before settings_.
RemoteConfigService::RemoteConfigService(Passkey,
                                         std::shared_ptr<RemoteConfigSessionSource> sessionService,
                                         RemoteConfigUserPropertySink userProperties)
    : sessionService_(std::move(sessionService)), userProperties_(std::move(userProperties)),
      settings_(
          Foundation::makeShared<Settings>(Backend::RemoteConfig::shared(), sessionService_)) {}

std::shared_ptr<RemoteConfigService::Settings> RemoteConfigService::settings() const {
    std::lock_guard lock(mutex_);
    return settings_;
}

// Prepares the client on first use. The lock is released in between because loadLocalCache()
// reaches replaceSettings() and settings(), which take the same non-recursive mutex. Two threads
// may thus both do the preparation; the first to store the client wins.
std::shared_ptr<Backend::RemoteConfig> RemoteConfigService::remoteConfig() {
    {
        std::lock_guard lock(mutex_);
        if (remoteConfig_) return remoteConfig_;
    }
    auto client = Backend::RemoteConfig::shared();
    if (hasLocalCache()) {
        auto settings = client->configSettings();
        settings.fetchTimeout = cachedFetchTimeout;
        client->setConfigSettings(settings);
        // The client is passed along because remoteConfig_ is not set yet; calling remoteConfig()
        // from there would start the preparation again.
        loadLocalCache(client);
    }
    std::lock_guard lock(mutex_);
    if (!remoteConfig_) remoteConfig_ = std::move(client);
    return remoteConfig_;
}

std::optional<std::map<std::string, std::string>> RemoteConfigService::readLocalCache() const {
    const auto stored = Foundation::UserDefaults::standard()->object(userDefaultKey);
    if (!stored) return std::nullopt;
    const auto* bytes = stored->getIf<Foundation::Data>();
    if (!bytes) return std::nullopt;
    // With exceptions switched off, malformed JSON comes back as a discarded value.
    const auto document = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
    if (document.is_discarded() || !document.is_object()) return std::nullopt;
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : document.items()) {
        // One value that is not a string rejects the whole cache: {"a":"1","b":2} gives none, not
        // just "a".
        if (!value.is_string()) return std::nullopt;
        values[key] = value.get<std::string>();
    }
    return values;
}

// An empty object is a readable cache but holds nothing to load, so it counts as none.
bool RemoteConfigService::hasLocalCache() const {
    const auto values = readLocalCache();
    return values && !values->empty();
}

// The cache is current when the stored version is not older than the running app's. With nothing
// stored, "1.0.0" against an app at 1.2.0 is older, so the cache is passed over; versions that
// cannot be compared count as not current.
bool RemoteConfigService::isLocalCacheCurrent() const {
    const auto stored =
        sessionService_->userDefaults()->optionalString("appVersion").value_or("1.0.0");
    const auto order = compareVersions(stored, appVersion());
    return order && *order != std::strong_ordering::less;
}

void RemoteConfigService::loadLocalCache(const std::shared_ptr<Backend::RemoteConfig>& client) {
    const auto values = readLocalCache();
    if (!values || !isLocalCacheCurrent() || values->empty()) return;
    // The new record has to follow the new defaults, since the old one may already have kept
    // answers, and updateUserProperties() has to come last because it reads the podcast values
    // from the record in force.
    client->setDefaults(*values);
    replaceSettings(client);
    updateUserProperties(client);
    print("RemoteConfig: Local load");
}

void RemoteConfigService::replaceSettings(const std::shared_ptr<Backend::RemoteConfig>& client) {
    // Built before the lock is taken, so the lock covers the swap alone. Callers that hold the old
    // record keep it alive and go on seeing its answers.
    auto fresh = Foundation::makeShared<Settings>(client, sessionService_);
    std::lock_guard lock(mutex_);
    settings_ = std::move(fresh);
}

void RemoteConfigService::fetch() {
    {
        std::lock_guard lock(mutex_);
        // Without a bag a success has already been seen, so a retry that fires late ends here.
        if (!disposeBag_) return;
    }
    Rx::Observable<RemoteConfigStatus> sequence;
    if (!isLocalCacheCurrent()) {
        print("RemoteConfig: Fetching without cache");
        sequence = fetchRemote();
    } else {
        print("RemoteConfig: Fetching with cache");
        sequence = Rx::Observable<RemoteConfigStatus>::merge({fetchRemote(), fetchCached()});
    }
    // Subscribing happens without the lock because it can run fetchRemote()'s body at once, which
    // locks the mutex in remoteConfig().
    const auto subscription =
        sequence
            .doOnNext([weak = weak_from_this()](const RemoteConfigStatus& status) {
                if (!status.isSuccess()) return;
                if (const auto self = weak.lock()) self->finishFetching();
            })
            .subscribe();
    // A success may have taken the bag while the subscription was being made; the new subscription
    // then has no owner and is disposed here, after unlocking.
    std::unique_lock lock(mutex_);
    if (disposeBag_) {
        disposeBag_->insert(subscription);
        return;
    }
    lock.unlock();
    subscription.dispose();
}

// A second success finds the bag already gone and does nothing.
void RemoteConfigService::finishFetching() {
    std::unique_ptr<Rx::DisposeBag> bag;
    {
        std::lock_guard lock(mutex_);
        bag = std::move(disposeBag_);
    }
    // The bag disposes the fetch subscriptions as it goes, outside the lock.
}

// Each retry is a full fetch(), cached answer included. If the request fails after 1 second, the
// next starts at 4; the first cached answer at 5 seconds can then end the fetching, and any later
// retry returns at the bag test.
void RemoteConfigService::scheduleRetry() {
    Foundation::DispatchQueue::main().asyncAfter(retryDelay, [weak = weak_from_this()] {
        if (const auto self = weak.lock()) self->fetch();
    });
}

Rx::Observable<RemoteConfigStatus> RemoteConfigService::fetchRemote() {
    return Rx::Observable<RemoteConfigStatus>::create(
        [weak = weak_from_this()](const Rx::AnyObserver<RemoteConfigStatus>& observer) {
            const auto self = weak.lock();
            if (!self) {
                // With the service gone, the subscriber still gets an answer and a completion
                // instead of waiting forever.
                observer.onNext(RemoteConfigStatus::error(now()));
                observer.onCompleted();
                return Rx::Disposable();
            }
            const auto client = self->remoteConfig();
            client->fetch(self->fetchDuration, [weak, observer](
                                                   Backend::RemoteConfigFetchStatus status,
                                                   std::optional<Backend::RemoteConfigError> error) {
                const auto self = weak.lock();
                if (error) {
                    print("RemoteConfig: Fetch error " + error->localizedDescription);
                    // The error passed on below does not end the fetching, as fetch() reacts to
                    // successes alone, so the retry finds the bag still in place.
                    if (self) self->scheduleRetry();
                    observer.onNext(RemoteConfigStatus::error(now()));
                } else if (status == Backend::RemoteConfigFetchStatus::success) {
                    print("RemoteConfig: Remote received");
                    // Subject listeners hear of the success before the observer, whose turn leads
                    // to finishFetching() and the disposal of this subscription.
                    if (self) self->fetchedSubject.onNext(RemoteConfigStatus::success(now()));
                    observer.onNext(RemoteConfigStatus::success(now()));
                } else {
                    print("RemoteConfig: Status error");
                    if (self) self->scheduleRetry();
                    observer.onNext(RemoteConfigStatus::error(now()));
                }
                observer.onCompleted();
            });
            // The empty disposable means that disposing the subscription does not cancel the
            // client's request; a late answer still reaches fetchedSubject.
            return Rx::Disposable();
        });
}

Rx::Observable<RemoteConfigStatus> RemoteConfigService::fetchCached() {
    return Rx::Observable<RemoteConfigStatus>::create(
        [weak = weak_from_this()](const Rx::AnyObserver<RemoteConfigStatus>& observer) {
            // The answer is scheduled on the main queue and not cancelled with the subscription:
            // a timer started by a retry still reports to fetchedSubject after fetching ended.
            Foundation::DispatchQueue::main().asyncAfter(cachedAnswerDelay, [weak, observer] {
                const auto self = weak.lock();
                // The cache is looked up when the timer fires, not when it is set, so one saved in
                // the meantime counts.
                if (self && self->hasLocalCache()) {
                    print("RemoteConfig: Cache loaded");
                    self->fetchedSubject.onNext(RemoteConfigStatus::success(now()));
                    observer.onNext(RemoteConfigStatus::success(now()));
                } else {
                    observer.onNext(RemoteConfigStatus::error(now()));
                }
                observer.onCompleted();
            });
            return Rx::Disposable();
        });
}

Rx::Observable<std::monostate> RemoteConfigService::activate() {
    // The activation holds the service until the client answers.
    return Rx::Observable<std::monostate>::create(
        [self = shared_from_this()](const Rx::AnyObserver<std::monostate>& observer) {
            const auto client = self->remoteConfig();
            client->activate([self, client, observer](bool,
                                                      std::optional<Backend::RemoteConfigError> error) {
                // A failed activation leaves the record and the stored cache as they are. The
                // observer gets its value and completion either way and cannot tell the two
                // outcomes apart.
                if (error) {
                    print("RemoteConfig: Cached");
                } else {
                    print("RemoteConfig: Activated");
                    self->saveLocalCache(client);
                }
                observer.onNext(std::monostate{});
                observer.onCompleted();
            });
            return Rx::Disposable();
        });
}

void RemoteConfigService::saveLocalCache(const std::shared_ptr<Backend::RemoteConfig>& client) {
    nlohmann::json document = nlohmann::json::object();
    // Keys from other sources, such as the defaults set by loadLocalCache(), are left out, so the
    // cache holds remote values alone. They are stored as strings, the one type readLocalCache()
    // accepts.
    for (const auto& key : client->allKeys(Backend::RemoteConfigSource::remote)) {
        document[key] = client->configValue(key).stringValue();
    }
    // An empty remote set keeps the earlier cache instead of overwriting it.
    if (document.empty()) return;
    std::string bytes;
    try {
        // dump() throws on text that is not valid UTF-8. Serialising before anything is replaced
        // means that such a value leaves both the record and the cache untouched.
        bytes = document.dump();
    } catch (const nlohmann::json::exception&) {
        return;
    }
    replaceSettings(client);
    updateUserProperties(client);
    Foundation::UserDefaults::standard()->set(Foundation::Data(bytes.begin(), bytes.end()),
                                              userDefaultKey);
    print("RemoteConfig: Save RemoteConfig");
}

void RemoteConfigService::updateUserProperties(const std::shared_ptr<Backend::RemoteConfig>& client) {
    // Decodes "organic" directly instead of through the record, so that reporting properties does
    // not seed the heart-age defaults. If it cannot be decoded, no property is sent, the podcast
    // ones included.
    const auto media = decodeRemoteKey<MediaSourceSettings>(*client, "organic");
    if (!media || !userProperties_) return;
    using Name = RemoteConfigUserProperty::Name;
    const auto set = [this](Name name, RemoteConfigUserProperty::Value value) {
        userProperties_(RemoteConfigUserProperty{name, std::move(value)});
    };
    // A push that is not configured sends no property, whereas the switches further down send a
    // fallback such as false or off.
    if (media->_pushes && media->_pushes->morning) {
        const auto& push = *media->_pushes->morning;
        set(Name::morningPush, RemoteConfigUserProperty::PushPair(rawValue(push.group), push.time));
    }
    if (media->_pushes && media->_pushes->afternoon) {
        const auto& push = *media->_pushes->afternoon;
        set(Name::afternoonPush,
            RemoteConfigUserProperty::PushPair(rawValue(push.group), push.time));
    }
    set(Name::onboardingQuestionnaire,
        media->_onboardingQuestionnaire.value_or(OnboardingQuestionnaireType::none));
    set(Name::abReadinessFeature, media->_readinessFeature.value_or(ReadinessType::off));
    set(Name::abInsightsResult, media->_abInsightsResult);
    set(Name::abInsightsDashboard, media->_abInsightsDashboard);
    set(Name::bpNewCard, media->_bpNewCard.value_or(false));
    set(Name::newOnbAfterMeasurement, media->_newOnbAfterMeasurement.value_or(false));
    // Read from the record in force, not from `client`, which is why both callers replace the
    // record first.
    if (const auto podcast = settings()->podcastSource()) {
        set(Name::isPodcastAvailable, podcast->is_podcast_available);
        set(Name::isPodcastCollections, podcast->is_podcast_collections);
        set(Name::isPodcastThumbnailResult, podcast->is_podcast_thumbnail_result);
    }
}
