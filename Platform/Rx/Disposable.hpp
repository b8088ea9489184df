#pragma once
// A Disposable ends one subscription or releases one scheduled piece of work. It is a cheap handle:
// copies name the same resource, and dropping a handle does not dispose it (a subscription lives
// until it is disposed or its source terminates). Disposing is idempotent, noexcept and safe from
// any thread.

#include <functional>
#include <memory>

namespace Rx {

class DisposeBag;

class Disposable {
public:
    // What a disposable resource implements. dispose() runs its teardown at most once.
    class Interface {
    public:
        virtual ~Interface() = default;
        virtual void dispose() noexcept = 0;
        [[nodiscard]] virtual bool isDisposed() const noexcept = 0;
    };

    // A disposable with nothing to release; it reports itself disposed.
    Disposable() = default;
    // Runs `action` on the first dispose(). The action must not throw.
    explicit Disposable(std::function<void()> action);
    explicit Disposable(std::shared_ptr<Interface> resource) : resource_(std::move(resource)) {}

    void dispose() const noexcept {
        if (resource_) resource_->dispose();
    }
    [[nodiscard]] bool isDisposed() const noexcept { return !resource_ || resource_->isDisposed(); }

    // Hands this subscription to `by`, which disposes it when the bag goes.
    void disposed(DisposeBag& by) const;

private:
    std::shared_ptr<Interface> resource_;
};

} // namespace Rx
