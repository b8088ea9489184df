#pragma once
// Internal: the state every subject and relay shares. It keeps the observers, the last few
// elements to replay, and the terminal event once there is one.
//
// Emissions and subscriptions run through one SerialExecutor, so observers are never called
// concurrently, a new subscriber gets its replay before any later element, and elements sent from
// several threads are neither lost nor duplicated. No lock is held while an observer runs.

#include "Rx/Disposable.hpp"
#include "Rx/Observer.hpp"
#include "Rx/detail/SerialExecutor.hpp"

#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Rx::detail {

template <class T> class SubjectCore : public std::enable_shared_from_this<SubjectCore<T>> {
public:
    // `replay`: how many of the latest elements a new subscriber gets. `replayAfterStop`: whether
    // a subscriber that comes after the terminal event still gets them before it.
    SubjectCore(std::size_t replay, bool replayAfterStop)
        : replay_(replay), replayAfterStop_(replayAfterStop) {}

    void seed(T element) { buffer_.push_back(std::move(element)); }

    void onNext(const T& element);
    void onError(std::exception_ptr error);
    void onCompleted();

    Disposable subscribe(const AnyObserver<T>& observer);

    [[nodiscard]] bool hasObservers() const;
    // The latest element, if any was kept.
    [[nodiscard]] std::optional<T> latest() const;
    [[nodiscard]] bool isStopped() const;

private:
    struct Registration {
        std::uint64_t id = 0;
        bool removed = false; // guarded by the core's mutex
    };
    using Observers = std::vector<std::pair<std::uint64_t, AnyObserver<T>>>;

    void broadcast(const T& element);
    void stop(std::exception_ptr error);
    void add(const AnyObserver<T>& observer, const std::shared_ptr<Registration>& registration);
    void remove(const std::shared_ptr<Registration>& registration);

    const std::size_t replay_;
    const bool replayAfterStop_;
    SerialExecutor executor_;
    mutable std::mutex mutex_; // guards everything below
    std::shared_ptr<const Observers> observers_ = std::make_shared<const Observers>();
    std::deque<T> buffer_;
    bool stopped_ = false;
    std::exception_ptr error_;
    std::uint64_t lastId_ = 0;
};

// The members are defined out of the class (not inline), so that a file that sees the explicit
// instantiations of the common element types below does not compile them again.

template <class T> void SubjectCore<T>::onNext(const T& element) {
    executor_.run([self = this->shared_from_this(), element] { self->broadcast(element); });
}

template <class T> void SubjectCore<T>::onError(std::exception_ptr error) {
    executor_.run([self = this->shared_from_this(), error] { self->stop(error); });
}

template <class T> void SubjectCore<T>::onCompleted() {
    executor_.run([self = this->shared_from_this()] { self->stop(nullptr); });
}

template <class T> Disposable SubjectCore<T>::subscribe(const AnyObserver<T>& observer) {
    auto registration = std::make_shared<Registration>();
    executor_.run([self = this->shared_from_this(), observer, registration] {
        self->add(observer, registration);
    });
    return Disposable([weak = this->weak_from_this(), registration] {
        if (auto self = weak.lock()) self->remove(registration);
    });
}

template <class T> bool SubjectCore<T>::hasObservers() const {
    std::lock_guard lock(mutex_);
    return !observers_->empty();
}

template <class T> std::optional<T> SubjectCore<T>::latest() const {
    std::lock_guard lock(mutex_);
    if (buffer_.empty()) return std::nullopt;
    return buffer_.back();
}

template <class T> bool SubjectCore<T>::isStopped() const {
    std::lock_guard lock(mutex_);
    return stopped_;
}

template <class T> void SubjectCore<T>::broadcast(const T& element) {
    std::shared_ptr<const Observers> observers;
    {
        std::lock_guard lock(mutex_);
        if (stopped_) return;
        if (replay_ > 0) {
            buffer_.push_back(element);
            if (buffer_.size() > replay_) buffer_.pop_front();
        }
        observers = observers_;
    }
    for (const auto& entry : *observers)
        entry.second.onNext(element);
}

template <class T> void SubjectCore<T>::stop(std::exception_ptr error) {
    std::shared_ptr<const Observers> observers;
    {
        std::lock_guard lock(mutex_);
        if (stopped_) return;
        stopped_ = true;
        error_ = error;
        observers = std::exchange(observers_, std::make_shared<const Observers>());
    }
    for (const auto& entry : *observers) {
        if (error) {
            entry.second.onError(error);
        } else {
            entry.second.onCompleted();
        }
    }
}

template <class T>
void SubjectCore<T>::add(const AnyObserver<T>& observer,
                         const std::shared_ptr<Registration>& registration) {
    std::deque<T> replay;
    bool stopped = false;
    std::exception_ptr error;
    {
        std::lock_guard lock(mutex_);
        if (registration->removed) return;
        stopped = stopped_;
        error = error_;
        if (!stopped || replayAfterStop_) replay = buffer_;
        if (!stopped) {
            registration->id = ++lastId_;
            auto observers = std::make_shared<Observers>(*observers_);
            observers->emplace_back(registration->id, observer);
            observers_ = std::move(observers);
        }
    }
    for (const auto& element : replay)
        observer.onNext(element);
    if (!stopped) return;
    if (error) {
        observer.onError(error);
    } else {
        observer.onCompleted();
    }
}

template <class T> void SubjectCore<T>::remove(const std::shared_ptr<Registration>& registration) {
    std::shared_ptr<const Observers> old;
    std::lock_guard lock(mutex_);
    registration->removed = true;
    if (registration->id == 0) return;
    auto observers = std::make_shared<Observers>();
    observers->reserve(observers_->size());
    for (const auto& entry : *observers_) {
        if (entry.first != registration->id) observers->push_back(entry);
    }
    old = std::exchange(observers_, std::move(observers));
}

// Compiled once, in the Rx library (CommonElements.cpp), like the streams of these types.
extern template class SubjectCore<std::monostate>;
extern template class SubjectCore<bool>;
extern template class SubjectCore<int>;
extern template class SubjectCore<std::string>;

} // namespace Rx::detail
