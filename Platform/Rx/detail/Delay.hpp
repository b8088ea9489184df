#pragma once
// Internal: delay's queue and timer, which do not depend on the element type and are compiled
// once, in the Rx library.

#include "Rx/Disposable.hpp"
#include "Rx/Observer.hpp"
#include "Rx/Scheduler.hpp"
#include "Rx/detail/UntypedSource.hpp"

namespace Rx::detail {

// Subscribes to `source` and sends its elements and its completion to `observer` `dueTime`
// seconds after they came, on `scheduler`; an error at once.
[[nodiscard]] Disposable delay(TimeInterval dueTime, const SchedulerPtr& scheduler,
                               std::shared_ptr<ObserverCore> observer, const UntypedSource& source);

} // namespace Rx::detail
