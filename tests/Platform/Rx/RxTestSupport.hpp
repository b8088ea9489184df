#pragma once
// Marble-test support: a fixture on a fresh simulated process, a recording observer that stamps
// each event with the milliseconds since the test started, and a way to send events at given times.

#include "Foundation/Clock.hpp"
#include "Foundation/DispatchQueue.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/Shared.hpp"
#include "Rx/Rx.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <mutex>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace RxTest {

// One recorded event: at `ms` after the start, an element, an error (by its message) or completion.
template <class T> struct Recorded {
    enum class Kind { next, error, completed };
    long long ms = 0;
    Kind kind = Kind::next;
    std::optional<T> value;
    std::string message;

    bool operator==(const Recorded&) const = default;
};

template <class T> Recorded<T> next(long long ms, T value) {
    return {ms, Recorded<T>::Kind::next, std::move(value), {}};
}
template <class T> Recorded<T> error(long long ms, std::string message) {
    return {ms, Recorded<T>::Kind::error, std::nullopt, std::move(message)};
}
template <class T> Recorded<T> completed(long long ms) {
    return {ms, Recorded<T>::Kind::completed, std::nullopt, {}};
}

template <class T> std::ostream& operator<<(std::ostream& out, const Recorded<T>& r) {
    out << "@" << r.ms << " ";
    switch (r.kind) {
    case Recorded<T>::Kind::next:
        if constexpr (requires { out << *r.value; }) {
            return out << "next(" << *r.value << ")";
        } else {
            return out << "next(...)";
        }
    case Recorded<T>::Kind::error:
        return out << "error(" << r.message << ")";
    case Recorded<T>::Kind::completed:
        return out << "completed";
    }
    return out;
}

inline std::string messageOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "?";
    }
}

inline std::exception_ptr failure(const std::string& message) {
    return std::make_exception_ptr(std::runtime_error(message));
}

// Milliseconds since `start` on the process clock.
inline long long elapsedMs(double start) {
    return std::llround((Foundation::currentMediaTime() - start) * 1000.0);
}

// Records every event it gets, with its time. Thread-safe.
template <class T> class TestObserver {
public:
    explicit TestObserver(double start) : state_(Foundation::makeShared<State>()) {
        state_->start = start;
    }

    [[nodiscard]] Rx::AnyObserver<T> observer() const {
        auto state = state_;
        return Rx::AnyObserver<T>(
            [state](const T& x) { state->add(next(elapsedMs(state->start), x)); },
            [state](std::exception_ptr e) {
                state->add(error<T>(elapsedMs(state->start), messageOf(e)));
            },
            [state] { state->add(completed<T>(elapsedMs(state->start))); });
    }
    [[nodiscard]] std::vector<Recorded<T>> events() const {
        std::lock_guard lock(state_->mutex);
        return state_->events;
    }
    [[nodiscard]] std::vector<T> values() const {
        std::vector<T> result;
        for (const auto& e : events()) {
            if (e.value) result.push_back(*e.value);
        }
        return result;
    }

private:
    struct State {
        std::mutex mutex;
        double start = 0;
        std::vector<Recorded<T>> events;
        void add(Recorded<T> r) {
            std::lock_guard lock(mutex);
            events.push_back(std::move(r));
        }
    };
    std::shared_ptr<State> state_;
};

// A fresh simulated process per test; time is counted in ms from SetUp.
class RxTestCase : public ::testing::Test {
protected:
    void SetUp() override {
        Foundation::Process::launch();
        start_ = Foundation::currentMediaTime();
    }
    void TearDown() override { Foundation::Process::terminate(); }

    template <class T> TestObserver<T> recorder() const { return TestObserver<T>(start_); }

    // Runs `work` on the main queue at `ms` after the start.
    void at(long long ms, std::function<void()> work) const {
        Foundation::DispatchQueue::main().asyncAfter(
            Foundation::DispatchTime{start_ + static_cast<double>(ms) / 1000.0}, std::move(work));
    }
    // Sends the recorded events into `subject` at their times.
    template <class Subject, class T>
    void feed(const Subject& subject, const std::vector<Recorded<T>>& events) const {
        for (const auto& e : events) {
            at(e.ms, [subject, e] {
                if (e.kind == Recorded<T>::Kind::next) subject.onNext(*e.value);
                if (e.kind == Recorded<T>::Kind::error) subject.onError(failure(e.message));
                if (e.kind == Recorded<T>::Kind::completed) subject.onCompleted();
            });
        }
    }
    // Runs the main run loop until `ms` after the start.
    void advanceTo(long long ms) const {
        const double target = start_ + static_cast<double>(ms) / 1000.0;
        const double now = Foundation::currentMediaTime();
        if (target > now) Foundation::RunLoop::main().advance(target - now);
        Foundation::RunLoop::main().runUntilIdle();
    }
    static Rx::SchedulerPtr main() { return Rx::MainScheduler::instance(); }

    double start_ = 0;
};

} // namespace RxTest
