#include "Rx/detail/Sink.hpp"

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

Disposable disposerOf(const std::shared_ptr<SinkState>& sink) {
    return Disposable(std::make_shared<SinkDisposer>(sink));
}

} // namespace Rx::detail
