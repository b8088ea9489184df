#pragma once
// ReplaySubject: a subject that keeps its last `bufferSize` elements and sends them to each new
// subscriber first, even after completion. A cheap handle: copies name the same subject. Safe to
// feed from several threads (see detail/SubjectCore.hpp).

#include "Foundation/Shared.hpp"
#include "Rx/detail/Subject.hpp"

namespace Rx {

template <class T> class ReplaySubject : public detail::Subject<T> {
public:
    explicit ReplaySubject(std::size_t bufferSize = 1)
        : detail::Subject<T>(Foundation::makeShared<detail::SubjectCore<T>>(bufferSize, true)) {}
};

} // namespace Rx
