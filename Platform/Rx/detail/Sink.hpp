#pragma once
// Internal: the guard between a source and one observer. Every subscription goes through a Sink,
// which gives the whole library its contract: nothing is delivered after a terminal event or after
// disposal, and a terminal event or disposal disposes the upstream subscription.
//
// Events reach a Sink one at a time (the sources serialize them); dispose() may come from any
// thread at any moment. So a terminal event lets go of the downstream observer at once, while
// disposal only stops delivery (an event may be running on another thread) and disposes upstream,
// whose teardown makes the source let go of the Sink.
//
// Ownership: a Sink is owned by its source, through the observer the source keeps to send to it
// (a subject's observer list, a scheduled task, a control's target). The SinkDisposer only points
// to it. A chain of operators is a chain of Sinks, each holding the subscription to the stage
// above and each owned by the stage above; were the SinkDisposer an owner too, every chain would
// be a reference cycle that only disposal or a terminal event could break, and a source that went
// away without ending (a subject dropped by its owner) would leave its subscribers' chains alive
// for ever. A Sink that its source let go of can never deliver again, so it simply goes.

#include "Rx/Disposable.hpp"
#include "Rx/Observer.hpp"

#include <atomic>
#include <memory>
#include <mutex>
#include <utility>

namespace Rx::detail {

// The part of a Sink that does not depend on the element type, compiled once in the Rx library:
// the stop flag and the subscription to the source.
class SinkState {
public:
    SinkState() = default;
    SinkState(const SinkState&) = delete;
    SinkState& operator=(const SinkState&) = delete;

    void dispose() noexcept;
    [[nodiscard]] bool isStopped() const noexcept { return stopped_.load(); }

    // Takes the source's subscription once the source's subscribe function returned; disposes it
    // at once when the sink already stopped (a source that terminated while subscribing).
    void setUpstream(Disposable upstream);

protected:
    ~SinkState() = default;

    [[nodiscard]] bool delivers() const noexcept {
        return !stopped_.load(std::memory_order_acquire);
    }
    // True for the one call that stops the sink.
    bool stop() noexcept { return !stopped_.exchange(true); }
    void releaseUpstream() noexcept;

private:
    std::atomic<bool> stopped_{false};
    std::mutex mutex_; // guards upstream_ and released_
    Disposable upstream_;
    bool released_ = false;
};

// A subscription's guard. It sees elements by their untyped side only, so it is compiled once, in
// the Rx library, for every element type.
class Sink final : public ObserverCore, public SinkState {
public:
    explicit Sink(std::shared_ptr<ObserverCore> downstream) : downstream_(std::move(downstream)) {}

    void onNextElement(const void* element) override {
        if (delivers()) downstream_->onNextElement(element);
    }
    void onError(std::exception_ptr error) override;
    void onCompleted() override;

private:
    std::shared_ptr<ObserverCore> downstream_;
};

// Subscribes `downstream` through a new Sink: `run(context, sink)` runs the source's subscribe
// function for the sink (an exception it throws becomes an error event); returns the disposer.
[[nodiscard]] Disposable subscribeThrough(std::shared_ptr<ObserverCore> downstream,
                                          Disposable (*run)(const void* context,
                                                            std::shared_ptr<ObserverCore> sink),
                                          const void* context);

// What subscribe() returns: disposing it disposes the Sink, if its source still holds it.
[[nodiscard]] Disposable disposerOf(const std::shared_ptr<SinkState>& sink);

} // namespace Rx::detail
