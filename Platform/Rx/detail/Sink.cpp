/*
 * Ends a subscription by error, completion or disposal and then lets go of the upstream. stop()
 * gates both final events, so a call it turns down never reaches the downstream.
 * subscribeThrough() makes the sink, runs the source into it and hands over the upstream last,
 * which means that the end may come before the handle does; released_ records this.
 */
#include "Rx/detail/Sink.hpp"

#include "Foundation/Shared.hpp"

namespace Rx::detail {

namespace {

class SinkDisposer final : public Disposable::Interface {
public:
    explicit SinkDisposer(const std::shared_ptr<SinkState>& sink) : sink_(sink) {}

    void dispose() noexcept override {
        if (const auto sink = sink_.lock()) sink->dispose();
    }
    // A Sink that is gone was let go of by its source and can deliver nothing more.
    bool isDisposed() const noexcept override {
        const auto sink = sink_.lock();
        return !sink || sink->isStopped();
    }

private:
    const std::weak_ptr<SinkState> sink_;
};

} // namespace

void SinkState::dispose() noexcept {
    stopped_.store(true);
    releaseUpstream();
}

void SinkState::setUpstream(Disposable upstream) {
    {
        std::lock_guard lock(mutex_);
        if (!released_) {
            upstream_ = std::move(upstream);
            return;
        }
    }
    // Reached when the end came first, for example when a source completes inside run(). The late
    // handle is disposed here, outside the lock.
    upstream.dispose();
}

void SinkState::releaseUpstream() noexcept {
    Disposable upstream;
    {
        std::lock_guard lock(mutex_);
        released_ = true;
        upstream = std::move(upstream_);
    }
    upstream.dispose();
}

void Sink::onError(std::exception_ptr error) {
    if (!stop()) return;
    // Moved to a local, so the sink gives up its share of the downstream when this call returns,
    // however long the sink itself is held.
    const auto downstream = std::exchange(downstream_, nullptr);
    downstream->onError(std::move(error));
    releaseUpstream();
}

void Sink::onCompleted() {
    if (!stop()) return;
    const auto downstream = std::exchange(downstream_, nullptr);
    downstream->onCompleted();
    releaseUpstream();
}

Disposable subscribeThrough(std::shared_ptr<ObserverCore> downstream,
                            Disposable (*run)(const void* context,
                                              std::shared_ptr<ObserverCore> sink),
                            const void* context) {
    auto sink = Foundation::makeShared<Sink>(std::move(downstream));
    Disposable upstream;
    try {
        upstream = run(context, sink);
    } catch (...) {
        // What run() throws becomes an error event; upstream is then still the empty handle.
        sink->onError(std::current_exception());
    }
    sink->setUpstream(std::move(upstream));
    return disposerOf(sink);
}

Disposable disposerOf(const std::shared_ptr<SinkState>& sink) {
    return Disposable(Foundation::makeShared<SinkDisposer>(sink));
}

} // namespace Rx::detail
