/*
 * Implements the holder as a shared Impl that the public methods forward to. Both set and dispose
 * follow one pattern: move the affected disposable into a local under the lock, then dispose it
 * after unlocking. That order matters because disposing may call back into this holder, and the
 * mutex is not recursive.
 */
#include "Rx/SerialDisposable.hpp"

#include "Foundation/Shared.hpp"

#include <mutex>

namespace Rx {

class SerialDisposable::Impl final : public Disposable::Interface {
public:
    void set(Disposable disposable) {
        Disposable replaced;
        {
            std::lock_guard lock(mutex_);
            if (disposed_) {
                // A holder that is already disposed keeps nothing; the newcomer itself is disposed
                // below.
                replaced = std::move(disposable);
            } else {
                replaced = std::move(current_);
                current_ = std::move(disposable);
            }
        }
        replaced.dispose();
    }

    void dispose() noexcept override {
        Disposable current;
        {
            std::lock_guard lock(mutex_);
            // Only the first call gets past this point, so the held disposable is taken once.
            if (disposed_) return;
            disposed_ = true;
            current = std::move(current_);
        }
        current.dispose();
    }

    bool isDisposed() const noexcept override {
        std::lock_guard lock(mutex_);
        return disposed_;
    }

private:
    mutable std::mutex mutex_; // guards disposed_ and current_
    bool disposed_ = false;
    Disposable current_;
};

SerialDisposable::SerialDisposable() : impl_(Foundation::makeShared<Impl>()) {}

void SerialDisposable::set(Disposable disposable) const {
    impl_->set(std::move(disposable));
}
void SerialDisposable::dispose() const noexcept {
    impl_->dispose();
}
bool SerialDisposable::isDisposed() const noexcept {
    return impl_->isDisposed();
}
Disposable SerialDisposable::asDisposable() const {
    // Shares the Impl, so disposing the result disposes this holder and later set calls see it.
    return Disposable(impl_);
}

} // namespace Rx
