#pragma once
// Internal: the guard between a source and one observer. Every subscription goes through a Sink,
// which gives the whole library its contract: nothing is delivered after a terminal event or after
// disposal, and a terminal event or disposal disposes the upstream subscription.
//
// Events reach a Sink one at a time (the sources serialize them); dispose() may come from any
// thread at any moment. So a terminal event lets go of the downstream observer at once, while
// disposal only stops delivery, and the SinkDisposer lets go of the Sink itself.

#include "Rx/Disposable.hpp"
#include "Rx/Observer.hpp"

#include <atomic>
#include <mutex>
#include <utility>

namespace Rx::detail {

template <class T> class Sink final : public ObserverBase<T> {
public:
    explicit Sink(AnyObserver<T> downstream) : downstream_(std::move(downstream)) {}

    void onNext(const T& element) override {
        if (!stopped_.load(std::memory_order_acquire)) downstream_.onNext(element);
    }
    void onError(std::exception_ptr error) override {
        if (stopped_.exchange(true)) return;
        auto downstream = std::exchange(downstream_, AnyObserver<T>());
        downstream.onError(std::move(error));
        releaseUpstream();
    }
    void onCompleted() override {
        if (stopped_.exchange(true)) return;
        auto downstream = std::exchange(downstream_, AnyObserver<T>());
        downstream.onCompleted();
        releaseUpstream();
    }

    void dispose() noexcept {
        stopped_.store(true);
        releaseUpstream();
    }
    [[nodiscard]] bool isStopped() const noexcept { return stopped_.load(); }

    // Takes the source's subscription once the source's subscribe function returned; disposes it
    // at once when the sink already stopped (a source that terminated while subscribing).
    void setUpstream(Disposable upstream) {
        {
            std::lock_guard lock(mutex_);
            if (!released_) {
                upstream_ = std::move(upstream);
                return;
            }
        }
        upstream.dispose();
    }

private:
    void releaseUpstream() noexcept {
        Disposable upstream;
        {
            std::lock_guard lock(mutex_);
            released_ = true;
            upstream = std::move(upstream_);
        }
        upstream.dispose();
    }

    AnyObserver<T> downstream_;
    std::atomic<bool> stopped_{false};
    std::mutex mutex_; // guards upstream_ and released_
    Disposable upstream_;
    bool released_ = false;
};

// What subscribe() returns: disposing it disposes the Sink and drops the reference to it, so the
// subscription's closures are released even while the caller keeps this handle.
template <class T> class SinkDisposer final : public Disposable::Interface {
public:
    explicit SinkDisposer(std::shared_ptr<Sink<T>> sink) : sink_(std::move(sink)) {}

    void dispose() noexcept override {
        std::shared_ptr<Sink<T>> sink;
        {
            std::lock_guard lock(mutex_);
            sink.swap(sink_);
        }
        if (sink) sink->dispose();
    }
    bool isDisposed() const noexcept override {
        std::lock_guard lock(mutex_);
        return !sink_ || sink_->isStopped();
    }

private:
    mutable std::mutex mutex_; // guards sink_
    std::shared_ptr<Sink<T>> sink_;
};

} // namespace Rx::detail
