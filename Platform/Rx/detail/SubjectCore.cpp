/*
 * Moves a subject's elements, terminal event and subscriptions through one executor, so they reach
 * the observers one step at a time. A queued step changes the state under mutex_, takes a snapshot
 * of what it needs, and calls the observers after unlocking. The observer list is copied on every
 * change and never edited once published, so a loop over a snapshot survives observers that come
 * or go meanwhile. Disposal skips the executor and only takes the mutex.
 */
#include "Rx/detail/SubjectCore.hpp"

#include "Foundation/Shared.hpp"

namespace Rx::detail {

namespace {

// Sends the terminal event: `error`, or completed when there is none.
void end(ObserverCore& observer, const std::exception_ptr& error) {
    if (error) {
        observer.onError(error);
    } else {
        observer.onCompleted();
    }
}

} // namespace

// Bypasses the executor and the replay_ limit, and tells no observer.
void SubjectState::seedElement(SharedElement element) {
    std::lock_guard lock(mutex_);
    buffer_.push_back(std::move(element));
}

void SubjectState::sendElement(SharedElement element) {
    // The task owns the state, so an element already sent is still delivered if the subject is
    // dropped meanwhile.
    executor_.run(
        [self = shared_from_this(), element = std::move(element)] { self->broadcast(element); });
}

void SubjectState::onError(std::exception_ptr error) {
    executor_.run([self = shared_from_this(), error] { self->stop(error); });
}

void SubjectState::onCompleted() {
    executor_.run([self = shared_from_this()] { self->stop(nullptr); });
}

Disposable SubjectState::subscribeObserver(std::shared_ptr<ObserverCore> observer) {
    // Shared by the queued add() and the disposer, since disposal can come before add() has run.
    auto registration = Foundation::makeShared<Registration>();
    executor_.run([self = shared_from_this(), observer = std::move(observer), registration] {
        self->add(observer, registration);
    });
    return Disposable([weak = weak_from_this(), registration] {
        if (auto self = weak.lock()) self->remove(registration);
    });
}

bool SubjectState::hasObservers() const {
    std::lock_guard lock(mutex_);
    return !observers_->empty();
}

SharedElement SubjectState::latestElement() const {
    std::lock_guard lock(mutex_);
    if (buffer_.empty()) return nullptr;
    return buffer_.back();
}

bool SubjectState::isStopped() const {
    std::lock_guard lock(mutex_);
    return stopped_;
}

void SubjectState::broadcast(const SharedElement& element) {
    std::shared_ptr<const Observers> observers;
    {
        std::lock_guard lock(mutex_);
        if (stopped_) return;
        // With replay_ 2 and a buffer of a, b, sending c makes a, b, c and then b, c. With replay_
        // 0 nothing is stored.
        if (replay_ > 0) {
            buffer_.push_back(element);
            if (buffer_.size() > replay_) buffer_.pop_front();
        }
        // An observer removed after this point is still called in this round; its own Sink drops
        // the element.
        observers = observers_;
    }
    for (const auto& entry : *observers)
        entry.second->onNextElement(element.get());
}

void SubjectState::stop(std::exception_ptr error) {
    std::shared_ptr<const Observers> observers;
    {
        std::lock_guard lock(mutex_);
        if (stopped_) return;
        stopped_ = true;
        error_ = error;
        // Emptying the list lets go of the observers, while the local snapshot keeps them alive
        // until they have heard the end.
        observers = std::exchange(observers_, Foundation::makeShared<const Observers>());
    }
    for (const auto& entry : *observers)
        end(*entry.second, error);
}

void SubjectState::add(const std::shared_ptr<ObserverCore>& observer,
                       const std::shared_ptr<Registration>& registration) {
    std::deque<SharedElement> replay;
    bool stopped = false;
    std::exception_ptr error;
    {
        std::lock_guard lock(mutex_);
        // Disposed before its turn came: neither registered nor sent a replay.
        if (registration->removed) return;
        stopped = stopped_;
        error = error_;
        if (!stopped || replayAfterStop_) replay = buffer_;
        if (!stopped) {
            // Ids start at 1, so 0 means "not in the list" to remove().
            registration->id = ++lastId_;
            auto observers = Foundation::makeShared<Observers>(*observers_);
            observers->emplace_back(registration->id, observer);
            observers_ = std::move(observers);
        }
    }
    for (const auto& element : replay)
        observer->onNextElement(element.get());
    if (stopped) end(*observer, error);
}

void SubjectState::remove(const std::shared_ptr<Registration>& registration) {
    // Declared before the lock, so it is destroyed after the unlock: letting go of an observer may
    // run a destructor that comes back into this state, and the mutex is not recursive.
    std::shared_ptr<const Observers> old;
    std::lock_guard lock(mutex_);
    // Set even when the id is still 0, which is how a later add() learns of the disposal.
    registration->removed = true;
    if (registration->id == 0) return;
    auto observers = Foundation::makeShared<Observers>();
    observers->reserve(observers_->size());
    for (const auto& entry : *observers_) {
        if (entry.first != registration->id) observers->push_back(entry);
    }
    old = std::exchange(observers_, std::move(observers));
}

std::function<void(std::exception_ptr)> errorsTo(std::shared_ptr<SubjectState> state) {
    return
        [state = std::move(state)](std::exception_ptr error) { state->onError(std::move(error)); };
}

std::function<void()> completionTo(std::shared_ptr<SubjectState> state) {
    return [state = std::move(state)] { state->onCompleted(); };
}

} // namespace Rx::detail
