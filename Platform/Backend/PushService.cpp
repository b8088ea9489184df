/*
 * Keeps the push user's state under one mutex and carries every callback over to a serial queue.
 * Permission news enters through requestPermission or refreshPermission and meets in
 * notifyIfChanged, which compares it with the last value recorded and calls the observers only on
 * a difference. Taps go from simulateClick to the click listeners in a similar way. On both paths
 * the weakly held receivers are made strong under the mutex and called after it is released, so a
 * callback may call back into the service.
 */
#include "Backend/PushService.hpp"

#include "UserNotifications/UNUserNotificationCenter.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"

#include <algorithm>

namespace Backend {

namespace {

// With no default case, a compiler can warn about a status added later; a value outside the named
// ones falls through to the last return.
PushPermissionState stateOf(UNAuthorizationStatus status) {
    switch (status) {
    case UNAuthorizationStatus::notDetermined:
        return PushPermissionState::notDetermined;
    case UNAuthorizationStatus::denied:
        return PushPermissionState::denied;
    case UNAuthorizationStatus::authorized:
        return PushPermissionState::authorized;
    case UNAuthorizationStatus::provisional:
        return PushPermissionState::provisional;
    case UNAuthorizationStatus::ephemeral:
        return PushPermissionState::ephemeral;
    }
    return PushPermissionState::notDetermined;
}

// The strong pointers keep each receiver alive until the caller is done with the list, even if its
// owner lets go meanwhile. Expired entries are skipped here but stay in `list`; eraseObserver
// drops them.
template <class T> std::vector<std::shared_ptr<T>> live(const std::vector<std::weak_ptr<T>>& list) {
    std::vector<std::shared_ptr<T>> result;
    for (const auto& weak : list)
        if (auto strong = weak.lock()) result.push_back(std::move(strong));
    return result;
}

// Removes every entry for `observer`, so one added twice goes in a single call, and sweeps out
// expired entries on the way.
template <class T> void eraseObserver(std::vector<std::weak_ptr<T>>& list, const T* observer) {
    std::erase_if(list, [observer](const std::weak_ptr<T>& weak) {
        const auto strong = weak.lock();
        return !strong || strong.get() == observer;
    });
}

} // namespace

PushService::PushService() : queue_("backend.push") {}

std::shared_ptr<PushService> PushService::shared() {
    return Foundation::Process::current().shared<PushService>();
}

void PushService::setLogLevel(PushLogLevel level) {
    std::lock_guard lock(mutex_);
    logLevel_ = level;
}

void PushService::initialize(
    const std::string& appId,
    const std::optional<Foundation::PropertyListValue::Dictionary>& /*launchOptions*/) {
    if (appId.empty()) {
        Foundation::print("PushService: initialize called without an app id");
        return;
    }
    {
        std::lock_guard lock(mutex_);
        initialized_ = true;
        // The starting point for later comparisons: if delivery is already allowed here, a refresh
        // that finds it still allowed tells nobody.
        lastPermission_ =
            allowsDelivery(UNUserNotificationCenter::current()->authorizationStatus());
    }
    logInfo("PushService: initialized");
}

void PushService::setLocationShared(bool shared) {
    std::lock_guard lock(mutex_);
    locationShared_ = shared;
}

void PushService::addPermissionObserver(const std::shared_ptr<PushPermissionObserver>& observer) {
    std::lock_guard lock(mutex_);
    permissionObservers_.push_back(observer);
}

void PushService::removePermissionObserver(const PushPermissionObserver* observer) {
    std::lock_guard lock(mutex_);
    eraseObserver(permissionObservers_, observer);
}

void PushService::addClickListener(const std::shared_ptr<PushClickListener>& listener) {
    std::lock_guard lock(mutex_);
    clickListeners_.push_back(listener);
}

void PushService::removeClickListener(const PushClickListener* listener) {
    std::lock_guard lock(mutex_);
    eraseObserver(clickListeners_, listener);
}

PushPermissionState PushService::permissionNative() const {
    return stateOf(UNUserNotificationCenter::current()->authorizationStatus());
}

bool PushService::permission() const {
    return allowsDelivery(UNUserNotificationCenter::current()->authorizationStatus());
}

void PushService::requestPermission(std::function<void(bool accepted)> completion) {
    UNUserNotificationCenter::current()->requestAuthorization(
        UNAuthorizationOptions::alert | UNAuthorizationOptions::sound |
            UNAuthorizationOptions::badge,
        [weak = weak_from_this(),
         completion = std::move(completion)](bool granted, std::optional<UNError> /*error*/) {
            // A pending request does not keep the service alive; if the service is gone when the
            // answer comes, the completion is never called.
            const auto self = weak.lock();
            if (!self) return;
            // The queued job owns the service until both steps are done. notifyIfChanged comes
            // first, so lastPermission_ is up to date when the completion runs.
            self->queue_.async([self, completion, granted] {
                self->notifyIfChanged(granted);
                if (completion) completion(granted);
            });
        });
}

void PushService::refreshPermission() {
    // Read on the calling thread; only the comparison and the observer calls wait for the queue.
    const bool now = permission();
    queue_.async([weak = weak_from_this(), now] {
        if (const auto self = weak.lock()) self->notifyIfChanged(now);
    });
}

// Runs on the kit's queue.
void PushService::notifyIfChanged(bool permission) {
    std::vector<std::shared_ptr<PushPermissionObserver>> observers;
    {
        std::lock_guard lock(mutex_);
        // Until a value is recorded the optional is empty, which equals neither true nor false, so
        // a first result is reported even when it is false.
        if (lastPermission_ == permission) return;
        lastPermission_ = permission;
        observers = live(permissionObservers_);
    }
    for (const auto& observer : observers)
        observer->onNotificationPermissionDidChange(permission);
}

void PushService::login(const std::string& externalId) {
    {
        std::lock_guard lock(mutex_);
        externalId_ = externalId;
    }
    logInfo("PushService: login " + externalId);
}

void PushService::logout() {
    {
        std::lock_guard lock(mutex_);
        externalId_.reset();
        // Tags go with the id, so the next login starts without them; the push token and the
        // observers stay.
        tags_.clear();
    }
    logInfo("PushService: logout");
}

void PushService::sendTag(const std::string& key, const std::string& value) {
    {
        std::lock_guard lock(mutex_);
        tags_[key] = value;
    }
    logInfo("PushService: tag " + key + " = " + value);
}

void PushService::deleteTag(const std::string& key) {
    {
        std::lock_guard lock(mutex_);
        tags_.erase(key);
    }
    logInfo("PushService: tag " + key + " deleted");
}

PushLogLevel PushService::logLevel() const {
    std::lock_guard lock(mutex_);
    return logLevel_;
}

bool PushService::isInitialized() const {
    std::lock_guard lock(mutex_);
    return initialized_;
}

bool PushService::isLocationShared() const {
    std::lock_guard lock(mutex_);
    return locationShared_;
}

std::optional<std::string> PushService::externalId() const {
    std::lock_guard lock(mutex_);
    return externalId_;
}

std::map<std::string, std::string> PushService::tags() const {
    std::lock_guard lock(mutex_);
    return tags_;
}

std::optional<std::string> PushService::pushToken() const {
    std::lock_guard lock(mutex_);
    return pushToken_;
}

void PushService::setPushToken(const std::string& token) {
    {
        std::lock_guard lock(mutex_);
        pushToken_ = token;
    }
    logInfo("PushService: push token " + redacted(token));
}

void PushService::simulateClick(PushNotification notification) {
    queue_.async([weak = weak_from_this(), notification = std::move(notification)] {
        const auto self = weak.lock();
        if (!self) return;
        // The list is taken when the job runs, not when the tap was fed in, so a listener removed
        // in between hears nothing.
        std::vector<std::shared_ptr<PushClickListener>> listeners;
        {
            std::lock_guard lock(self->mutex_);
            listeners = live(self->clickListeners_);
        }
        for (const auto& listener : listeners)
            listener->onClickNotification(notification);
    });
}

std::string PushService::redacted(std::string_view token) {
    constexpr std::size_t shown = 4;
    // Short tokens are hidden whole: four characters of eight would give half of it away.
    if (token.size() < 4 * shown) return "<redacted " + std::to_string(token.size()) + ">";
    // A token of 16 characters ending in wxyz shows the count 16 and wxyz; one of 15 took the
    // return above and shows only its count.
    return "<redacted " + std::to_string(token.size()) + " …" +
           std::string(token.substr(token.size() - shown)) + ">";
}

void PushService::logInfo(const std::string& line) const {
    // Copied out so that printing happens unlocked. The mutex is not recursive, so callers must
    // have released it before they log.
    PushLogLevel level;
    {
        std::lock_guard lock(mutex_);
        level = logLevel_;
    }
    // Relies on the order of the levels: info, debug and verbose print, while the initial warn and
    // those before it stay silent.
    if (level >= PushLogLevel::info) Foundation::print(line);
}

} // namespace Backend
