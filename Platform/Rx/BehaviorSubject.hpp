#pragma once
// BehaviorSubject: a subject that holds a current value; each subscriber gets it first, then what
// is sent later. A cheap handle: copies name the same subject. Safe to feed from several threads
// (see detail/SubjectCore.hpp); after a terminal event it sends only that event to newcomers.

#include "Foundation/Shared.hpp"
#include "Rx/detail/Subject.hpp"

namespace Rx {

template <class T> class BehaviorSubject : public detail::Subject<T> {
public:
    explicit BehaviorSubject(T value)
        : detail::Subject<T>(Foundation::makeShared<detail::SubjectCore<T>>(1, false)) {
        this->core_->seed(std::move(value));
    }

    // The current value.
    [[nodiscard]] T value() const { return *this->core_->latest(); }
};

} // namespace Rx
