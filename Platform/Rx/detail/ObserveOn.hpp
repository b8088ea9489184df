#pragma once
// Internal: observeOn's delivery, which does not depend on the element type and is compiled once,
// in the Rx library. Elements are copied (by the element type's CopyElement) when they arrive and
// delivered from the copy.

#include "Rx/Disposable.hpp"
#include "Rx/Observer.hpp"
#include "Rx/Scheduler.hpp"
#include "Rx/detail/UntypedSource.hpp"

namespace Rx::detail {

// Subscribes to `source` and delivers what it sends to `observer` through `scheduler`, in order.
// Over a serial scheduler each event is its own piece of work, so it lands in the scheduler's
// order among all other work (on the main queue: a later turn for each event); over one that may
// run work concurrently, events wait in a queue and one scheduled drain at a time delivers them.
[[nodiscard]] Disposable observeOn(const SchedulerPtr& scheduler,
                                   std::shared_ptr<ObserverCore> observer,
                                   const UntypedSource& source);

} // namespace Rx::detail
