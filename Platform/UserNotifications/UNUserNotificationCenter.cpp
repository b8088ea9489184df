/*
 * Keeps the app's pending requests, delivered notifications and permission under one mutex, and
 * turns each request with a fire date into a timer on the centre's queue. add stores an entry and
 * arms a timer carrying the entry's identifier and serial; fire checks both, records a delivery if
 * the permission allows it, then either arms the next date or drops the request. While the app is
 * active, present asks the delegate on the main queue and writes the answer back into the matching
 * delivery. Changes to the permission or the pending requests go to disk through persistLocked,
 * while deliveries live in memory only. Timers hold the centre weakly, so armAll must run after a
 * shared_ptr owns it, as current does.
 */
#include "UserNotifications/UNUserNotificationCenter.hpp"

#include "Foundation/Shared.hpp"
#include "UserNotifications/detail/PendingStore.hpp"

#include "Foundation/Calendar.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"

#include <algorithm>
#include <exception>

using Foundation::Calendar;
using Foundation::Date;
using Foundation::DispatchQueue;
using Foundation::Process;

void UNUserNotificationCenterDelegate::willPresent(
    const std::shared_ptr<UNUserNotificationCenter>& /*center*/,
    const UNNotification& /*notification*/,
    std::function<void(UNNotificationPresentationOptions)> completion) {
    // Answering matters even when nothing is shown: it records the presentation as none, where a
    // delivery whose delegate never answers keeps an empty optional.
    completion(UNNotificationPresentationOptions::none);
}

void UNUserNotificationCenterDelegate::didReceive(
    const std::shared_ptr<UNUserNotificationCenter>& /*center*/,
    const UNNotificationResponse& /*response*/, std::function<void()> completion) {
    completion();
}

// Loads the stored state but arms nothing, because weak_from_this is still empty inside a
// constructor and every timer would find no centre. The body reads storePath_ rather than the
// parameter, which has already been moved from.
UNUserNotificationCenter::UNUserNotificationCenter(std::filesystem::path storePath)
    : storePath_(std::move(storePath)), queue_("usernotifications.center") {
    auto state = UserNotifications::detail::loadState(storePath_);
    status_ = state.status;
    // Serials are not stored, so loaded entries are numbered afresh from 1 in file order. That is
    // enough, because no timer from an earlier launch exists to be confused with them.
    for (auto& stored : state.pending)
        pending_.push_back(
            {std::move(stored.request), stored.addedAt, stored.fireDate, nextSerial_++});
}

UNUserNotificationCenter::~UNUserNotificationCenter() = default;

std::shared_ptr<UNUserNotificationCenter> UNUserNotificationCenter::current() {
    auto& process = Process::current();
    return process.shared<UNUserNotificationCenter>([&process] {
        auto center = Foundation::makeShared<UNUserNotificationCenter>(
            process.sandboxRoot() / "Library" / "UserNotifications" / "center.json");
        // Overdue requests from an earlier launch get a zero delay here and fire as soon as the
        // queue reaches them.
        center->armAll();
        return center;
    });
}

// Gives null once the delegate has been destroyed. The returned shared_ptr keeps the delegate
// alive for the duration of the caller's use.
std::shared_ptr<UNUserNotificationCenterDelegate> UNUserNotificationCenter::delegate() const {
    std::lock_guard lock(mutex_);
    return delegate_.lock();
}

void UNUserNotificationCenter::setDelegate(
    const std::shared_ptr<UNUserNotificationCenterDelegate>& delegate) {
    std::lock_guard lock(mutex_);
    delegate_ = delegate;
}

// The status is settled under the mutex and copied out, so the completion reports the result of
// this call even if the permission changes before the queue runs it. Once the status is
// determined, the options no longer play a part.
void UNUserNotificationCenter::requestAuthorization(UNAuthorizationOptions options,
                                                    AuthorizationCompletion completion) {
    UNAuthorizationStatus status;
    {
        std::lock_guard lock(mutex_);
        if (status_ == UNAuthorizationStatus::notDetermined) {
            // Checked before the waiting prompt, so a provisional request is granted at once and
            // leaves promptCount_ alone.
            if (contains(options, UNAuthorizationOptions::provisional)) {
                status_ = UNAuthorizationStatus::provisional;
            } else if (promptWaitsForAnswer_) {
                // Requests made while a prompt is already waiting join it: three calls in a row
                // count as one prompt and leave three completions. An empty completion is queued
                // too, since a non-empty list is what marks the prompt as showing.
                if (waitingForAnswer_.empty()) ++promptCount_;
                waitingForAnswer_.push_back(std::move(completion));
                return;
            } else {
                ++promptCount_;
                status_ = simulatedUserAllows_ ? UNAuthorizationStatus::authorized
                                               : UNAuthorizationStatus::denied;
            }
            persistLocked();
        }
        status = status_;
    }
    if (!completion) return;
    queue_.async([completion = std::move(completion), status] {
        completion(allowsDelivery(status), std::nullopt);
    });
}

void UNUserNotificationCenter::setAuthorizationPromptWaitsForAnswer(bool waits) {
    std::lock_guard lock(mutex_);
    promptWaitsForAnswer_ = waits;
}

bool UNUserNotificationCenter::isAuthorizationPromptShowing() const {
    std::lock_guard lock(mutex_);
    return !waitingForAnswer_.empty();
}

// Settles all requests waiting on the prompt with one answer. The status is stored before any
// completion is queued, so a completion that reads it back sees the new value unless it has been
// changed again since.
bool UNUserNotificationCenter::answerAuthorizationPrompt(bool allows) {
    std::vector<AuthorizationCompletion> completions;
    UNAuthorizationStatus status;
    {
        std::lock_guard lock(mutex_);
        if (waitingForAnswer_.empty()) return false;
        status_ = allows ? UNAuthorizationStatus::authorized : UNAuthorizationStatus::denied;
        persistLocked();
        status = status_;
        // Emptying the list under the lock takes the prompt off screen, so a second answer returns
        // false and no completion can be queued twice.
        completions.swap(waitingForAnswer_);
    }
    for (auto& completion : completions) {
        if (!completion) continue;
        queue_.async([completion = std::move(completion), status] {
            completion(allowsDelivery(status), std::nullopt);
        });
    }
    return true;
}

void UNUserNotificationCenter::getNotificationSettings(
    std::function<void(UNNotificationSettings)> completion) const {
    const UNNotificationSettings settings{authorizationStatus()};
    queue_.async([completion = std::move(completion), settings] { completion(settings); });
}

void UNUserNotificationCenter::add(UNNotificationRequest request, AddCompletion completion) {
    std::optional<UNError> error;
    std::optional<Date> fireDate;
    std::uint64_t serial = 0;
    // Copied before the request is moved into its entry; the lookup and the timer still need it
    // afterwards.
    const std::string identifier = request.identifier;
    {
        std::lock_guard lock(mutex_);
        // The prepared error is used up by a single add. fireDate stays empty on this path, so no
        // timer is armed, and an existing request with the same identifier is left as it was.
        if (nextAddError_) {
            error = std::move(nextAddError_);
            nextAddError_.reset();
        } else {
            const Date now = Date::now();
            // A request without a trigger is due immediately. A trigger that gives no date still
            // yields a pending entry, but one without a timer.
            fireDate = request.trigger ? request.trigger->fireDate(now, now, Calendar::current())
                                       : std::optional(now);
            // The new serial disowns the timer of a replaced request. If "a" was armed with serial
            // 4 and is added again as serial 5, the old timer finds 5 and returns.
            serial = nextSerial_++;
            Pending entry{std::move(request), now, fireDate, serial};
            // Overwriting in place keeps the request's position, so pending requests stay in the
            // order their identifiers were first added.
            if (auto* existing = findLocked(identifier)) {
                *existing = std::move(entry);
            } else {
                pending_.push_back(std::move(entry));
            }
            if (!persistLocked()) error = UNError{"The request could not be stored."};
        }
    }
    if (fireDate) arm(identifier, serial, *fireDate);
    if (!completion) return;
    queue_.async([completion = std::move(completion), error] { completion(error); });
}

void UNUserNotificationCenter::getPendingNotificationRequests(
    std::function<void(std::vector<UNNotificationRequest>)> completion) const {
    // The list is copied when the call is made, not when the completion runs, so later adds and
    // removals do not show up in it.
    queue_.async([completion = std::move(completion), requests = pendingRequests()] {
        completion(requests);
    });
}

void UNUserNotificationCenter::removePendingNotificationRequests(
    const std::vector<std::string>& withIdentifiers) {
    std::lock_guard lock(mutex_);
    const auto listed = [&withIdentifiers](const Pending& entry) {
        return std::find(withIdentifiers.begin(), withIdentifiers.end(),
                         entry.request.identifier) != withIdentifiers.end();
    };
    // Timers are not cancelled. The timer of a removed request still runs, but fire finds no entry
    // for it and returns.
    const auto removed = std::erase_if(pending_, listed);
    if (removed > 0) persistLocked();
}

void UNUserNotificationCenter::removeAllPendingNotificationRequests() {
    std::lock_guard lock(mutex_);
    pending_.clear();
    persistLocked();
}

void UNUserNotificationCenter::getDeliveredNotifications(
    std::function<void(std::vector<UNNotification>)> completion) const {
    std::vector<UNNotification> notifications;
    for (const auto& delivery : deliveries())
        notifications.push_back(delivery.notification);
    queue_.async([completion = std::move(completion), notifications = std::move(notifications)] {
        completion(notifications);
    });
}

void UNUserNotificationCenter::removeDeliveredNotifications(
    const std::vector<std::string>& withIdentifiers) {
    // Nothing is persisted here or in removeAllDeliveredNotifications, because the store holds no
    // deliveries.
    std::lock_guard lock(mutex_);
    std::erase_if(deliveries_, [&withIdentifiers](const Delivery& delivery) {
        return std::find(withIdentifiers.begin(), withIdentifiers.end(),
                         delivery.notification.request.identifier) != withIdentifiers.end();
    });
}

void UNUserNotificationCenter::removeAllDeliveredNotifications() {
    std::lock_guard lock(mutex_);
    deliveries_.clear();
}

std::vector<UNNotificationRequest> UNUserNotificationCenter::pendingRequests() const {
    std::lock_guard lock(mutex_);
    std::vector<UNNotificationRequest> requests;
    for (const auto& entry : pending_)
        requests.push_back(entry.request);
    return requests;
}

std::vector<std::string> UNUserNotificationCenter::pendingIdentifiers() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> identifiers;
    for (const auto& entry : pending_)
        identifiers.push_back(entry.request.identifier);
    return identifiers;
}

std::optional<Date> UNUserNotificationCenter::nextFireDate(const std::string& identifier) const {
    std::lock_guard lock(mutex_);
    for (const auto& entry : pending_)
        if (entry.request.identifier == identifier) return entry.fireDate;
    return std::nullopt;
}

std::vector<UNUserNotificationCenter::Delivery> UNUserNotificationCenter::deliveries() const {
    std::lock_guard lock(mutex_);
    return deliveries_;
}

UNAuthorizationStatus UNUserNotificationCenter::authorizationStatus() const {
    std::lock_guard lock(mutex_);
    return status_;
}

void UNUserNotificationCenter::setAuthorizationStatus(UNAuthorizationStatus status) {
    std::lock_guard lock(mutex_);
    status_ = status;
    persistLocked();
}

void UNUserNotificationCenter::setSimulatedUserAnswer(bool allows) {
    std::lock_guard lock(mutex_);
    simulatedUserAllows_ = allows;
}

int UNUserNotificationCenter::authorizationPromptCount() const {
    std::lock_guard lock(mutex_);
    return promptCount_;
}

void UNUserNotificationCenter::failNextAdd(UNError error) {
    std::lock_guard lock(mutex_);
    nextAddError_ = std::move(error);
}

void UNUserNotificationCenter::setApplicationActive(bool active) {
    std::lock_guard lock(mutex_);
    applicationActive_ = active;
}

// The result says only that such a delivery exists; it is true even when no delegate is set. The
// response carries its own copy of the notification, so removing the delivery before the main
// queue runs does not affect it.
bool UNUserNotificationCenter::simulateOpen(const std::string& identifier) {
    std::optional<UNNotification> opened;
    {
        std::lock_guard lock(mutex_);
        for (const auto& delivery : deliveries_)
            if (delivery.notification.request.identifier == identifier)
                opened = delivery.notification;
    }
    if (!opened) return false;
    DispatchQueue::main().async(
        [weak = weak_from_this(), response = UNNotificationResponse{*opened}] {
            const auto self = weak.lock();
            if (!self) return;
            if (const auto delegate = self->delegate()) delegate->didReceive(self, response, [] {});
        });
    return true;
}

// Copies what the timers need while holding the mutex and arms them after releasing it. Entries
// without a fire date are skipped and stay pending.
void UNUserNotificationCenter::armAll() {
    std::vector<std::pair<std::string, std::pair<std::uint64_t, Date>>> armed;
    {
        std::lock_guard lock(mutex_);
        for (const auto& entry : pending_)
            if (entry.fireDate)
                armed.push_back({entry.request.identifier, {entry.serial, *entry.fireDate}});
    }
    for (const auto& [identifier, when] : armed)
        arm(identifier, when.first, when.second);
}

void UNUserNotificationCenter::arm(const std::string& identifier, std::uint64_t serial,
                                   Date fireDate) {
    // A date already past gives a negative interval, raised to zero: 30 seconds overdue means -30,
    // so a delay of 0.
    const auto delay = std::max(0.0, fireDate.timeIntervalSince(Date::now()));
    queue_.asyncAfter(delay, [weak = weak_from_this(), identifier, serial] {
        if (const auto self = weak.lock()) self->fire(identifier, serial);
    });
}

// A timer whose request was removed or replaced since it was armed finds another serial (or no
// request) and does nothing.
void UNUserNotificationCenter::fire(const std::string& identifier, std::uint64_t serial) {
    // Decisions are made under the mutex and their results kept in these locals, so arming and
    // presenting happen after it is released. present ends up in delegate code, which may call
    // back into the centre, and the mutex is not recursive.
    std::optional<UNNotification> delivered;
    std::optional<std::pair<std::uint64_t, Date>> rearm;
    bool present = false;
    {
        std::lock_guard lock(mutex_);
        auto* entry = findLocked(identifier);
        if (!entry || entry->serial != serial) return;
        const Date now = Date::now();
        // Without permission nothing is recorded, yet the request is still used up below: a
        // one-time request is removed and a repeating one moves to its next date.
        if (allowsDelivery(status_)) {
            delivered = UNNotification{now, entry->request};
            // A new delivery replaces the earlier one with the same identifier and goes to the
            // end, so there is at most one per identifier.
            std::erase_if(deliveries_, [&identifier](const Delivery& delivery) {
                return delivery.notification.request.identifier == identifier;
            });
            deliveries_.push_back({*delivered, std::nullopt});
            present = applicationActive_;
        }
        const auto& trigger = entry->request.trigger;
        if (trigger && trigger->repeats()) {
            // Taking the later of the two dates keeps the series moving forward. A timer running
            // slightly before an 08:30:00 fire date still searches from 08:30:00 and cannot pick
            // that date again. After a long absence the search starts from now, so missed dates
            // are not made up one by one.
            const auto after = std::max(now, entry->fireDate.value_or(now));
            entry->fireDate = trigger->fireDate(after, entry->addedAt, Calendar::current());
            entry->serial = nextSerial_++;
            if (entry->fireDate) rearm = {{entry->serial, *entry->fireDate}};
        } else {
            // This destroys the element that entry and trigger refer to; neither may be used after
            // this point.
            std::erase_if(pending_, [&identifier](const Pending& pending) {
                return pending.request.identifier == identifier;
            });
        }
        persistLocked();
    }
    if (rearm) arm(identifier, rearm->first, rearm->second);
    if (delivered && present) this->present(*delivered);
}

void UNUserNotificationCenter::present(const UNNotification& notification) {
    DispatchQueue::main().async([weak = weak_from_this(), notification] {
        const auto self = weak.lock();
        if (!self) return;
        const auto delegate = self->delegate();
        if (!delegate) return;
        // Called without the mutex held, because the completion locks it and a delegate may answer
        // before returning. The answer may also come much later, so it is matched by date as well
        // as identifier; one meant for a delivery since replaced or removed changes nothing.
        delegate->willPresent(
            self, notification,
            [weak, identifier = notification.request.identifier,
             date = notification.date](UNNotificationPresentationOptions options) {
                const auto center = weak.lock();
                if (!center) return;
                std::lock_guard lock(center->mutex_);
                for (auto& delivery : center->deliveries_)
                    if (delivery.notification.request.identifier == identifier &&
                        delivery.notification.date == date)
                        delivery.presentation = options;
            });
    });
}

// The caller must hold mutex_, since status_ and pending_ are read without locking. Exceptions
// stop here, so a failed write leaves the state in memory in force.
bool UNUserNotificationCenter::persistLocked() const {
    UserNotifications::detail::StoredState state{status_, {}};
    for (const auto& entry : pending_)
        state.pending.push_back({entry.request, entry.addedAt, entry.fireDate});
    try {
        UserNotifications::detail::saveState(storePath_, state);
        return true;
    } catch (const std::exception& failure) {
        Foundation::print(std::string("UserNotifications: ") + failure.what());
        return false;
    }
}

// Needs mutex_ held by the caller. The pointer is into pending_, so it is valid only until that
// vector is next changed or the mutex is released.
UNUserNotificationCenter::Pending*
UNUserNotificationCenter::findLocked(const std::string& identifier) {
    for (auto& entry : pending_)
        if (entry.request.identifier == identifier) return &entry;
    return nullptr;
}
