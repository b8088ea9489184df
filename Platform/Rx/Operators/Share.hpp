#pragma once
// share(replay): one subscription to the source, shared by all subscribers while any remain.

#include "Foundation/Shared.hpp"
#include "Rx/Observable.hpp"
#include "Rx/detail/SubjectCore.hpp"

#include <mutex>

namespace Rx {

namespace detail {

// The current connection: the subject the subscribers listen to, the subscription to the source
// that feeds it, and how many subscribers it has. A terminal event or the last subscriber leaving
// ends the connection; the next subscriber starts a new one.
template <class T> struct ShareState {
    std::mutex mutex; // guards everything
    std::shared_ptr<SubjectCore<T>> subject;
    Disposable connection;
    int subscribers = 0;

    // Forgets `ended` if it is still the current connection; returns its source subscription.
    Disposable reset(const std::shared_ptr<SubjectCore<T>>& ended) {
        std::lock_guard lock(mutex);
        if (subject != ended) return Disposable();
        subject = nullptr;
        subscribers = 0;
        return std::exchange(connection, Disposable());
    }
};

} // namespace detail

template <class T> Observable<T> Observable<T>::share(int replay) const {
    auto state = Foundation::makeShared<detail::ShareState<T>>();
    const auto replayCount = static_cast<std::size_t>(replay > 0 ? replay : 0);
    return create([source = *this, state, replayCount](const AnyObserver<T>& observer) {
        using Subject = detail::SubjectCore<T>;
        std::shared_ptr<Subject> subject;
        bool connect = false;
        {
            std::lock_guard lock(state->mutex);
            if (!state->subject) {
                state->subject = Foundation::makeShared<Subject>(replayCount, false);
                connect = true;
            }
            ++state->subscribers;
            subject = state->subject;
        }
        auto subscription = subject->subscribe(observer);
        if (connect) {
            std::weak_ptr<detail::ShareState<T>> weakState = state;
            auto ended = [weakState, subject] {
                if (auto s = weakState.lock()) s->reset(subject).dispose();
            };
            auto connection =
                source.subscribe(AnyObserver<T>([subject](const T& x) { subject->onNext(x); },
                                                [subject, ended](std::exception_ptr error) {
                                                    ended();
                                                    subject->onError(error);
                                                },
                                                [subject, ended] {
                                                    ended();
                                                    subject->onCompleted();
                                                }));
            bool current = false;
            {
                std::lock_guard lock(state->mutex);
                current = state->subject == subject;
                if (current) state->connection = connection;
            }
            if (!current) connection.dispose();
        }
        return Disposable([state, subject, subscription] {
            subscription.dispose();
            Disposable connection;
            {
                std::lock_guard lock(state->mutex);
                if (state->subject != subject || --state->subscribers > 0) return;
                state->subject = nullptr;
                connection = std::exchange(state->connection, Disposable());
            }
            connection.dispose();
        });
    });
}

} // namespace Rx
