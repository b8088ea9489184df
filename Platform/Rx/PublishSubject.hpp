#pragma once
// PublishSubject: a stream that the owner feeds by hand; subscribers get what is sent after they
// subscribed. A cheap handle: copies name the same subject. Safe to feed from several threads
// (see detail/SubjectCore.hpp); after a terminal event it sends only that event to newcomers.

#include "Foundation/Shared.hpp"
#include "Rx/detail/Subject.hpp"

namespace Rx {

template <class T> class PublishSubject : public detail::Subject<T> {
public:
    PublishSubject()
        : detail::Subject<T>(Foundation::makeShared<detail::SubjectCore<T>>(0, false)) {}
};

} // namespace Rx
