#pragma once
// Internal: the parts of flatMap, flatMapLatest and withLatestFrom that do not depend on the
// element types, compiled once, in the Rx library. What does depend on them (calling the
// operator's closure) reaches this code through a small interface each operator implements once
// for its closure.

#include "Rx/CompositeDisposable.hpp"
#include "Rx/Disposable.hpp"
#include "Rx/Observer.hpp"
#include "Rx/detail/UntypedSource.hpp"

namespace Rx::detail {

// flatMap's and flatMapLatest's selector.
class InnerSelector {
public:
    explicit InnerSelector(CopyElement copyInner) : copyInner(copyInner) {}
    virtual ~InnerSelector() = default;
    // The stream selected for `element` (of the outer stream's type); throws what the selector
    // throws.
    [[nodiscard]] virtual SharedElement select(const void* element) const = 0;
    // Subscribes `observer` to a stream that select() returned.
    [[nodiscard]] virtual Disposable subscribe(const void* stream,
                                               std::shared_ptr<ObserverCore> observer) const = 0;

    // Copies an element of the inner streams.
    const CopyElement copyInner;
};

// Every element of every stream `selector` returns for the elements of `source`, sent to
// `downstream` one at a time; completes once `source` and every inner stream have completed.
[[nodiscard]] Disposable mergeInner(const UntypedSource& source,
                                    std::shared_ptr<const InnerSelector> selector,
                                    std::shared_ptr<ObserverCore> downstream);

// The elements of the stream `selector` returned for the latest element of `source`; each
// element ends the inner stream of the one before. Completes once `source` and the current inner
// stream have completed.
[[nodiscard]] Disposable switchInner(const UntypedSource& source,
                                     std::shared_ptr<const InnerSelector> selector,
                                     std::shared_ptr<ObserverCore> downstream);

// withLatestFrom's closure.
class LatestCombiner {
public:
    explicit LatestCombiner(CopyElement copyResult) : copyResult(copyResult) {}
    virtual ~LatestCombiner() = default;
    // Sends the closure's result for `element` (of the source's type) and `latest` (of the other
    // stream's type) to `downstream`, or the exception it throws as an error.
    virtual void send(const void* element, const void* latest, ObserverCore& downstream) const = 0;

    // Copies an element of the result's type.
    const CopyElement copyResult;
};

// Each element of `source` combined with the latest element of `other`; elements before `other`
// sent any are dropped. Completes with `source`; an error of either is sent on.
[[nodiscard]] Disposable withLatest(const UntypedSource& source, const UntypedSource& other,
                                    std::shared_ptr<const LatestCombiner> combiner,
                                    std::shared_ptr<ObserverCore> downstream);

} // namespace Rx::detail
