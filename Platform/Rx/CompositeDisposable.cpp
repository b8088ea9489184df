/*
 * Keeps a mutex-guarded list of keyed children that the public handle reaches through a shared
 * Impl. Each operation changes the list under the lock and calls into children only after
 * releasing it, so a child's teardown may call back into the same group. Once disposed, a group
 * stays disposed.
 */
#include "Rx/CompositeDisposable.hpp"

#include "Foundation/Shared.hpp"

#include <mutex>
#include <utility>
#include <vector>

namespace Rx {

class CompositeDisposable::Impl final : public Disposable::Interface {
public:
    Key add(Disposable disposable) {
        {
            std::lock_guard lock(mutex_);
            if (!disposed_) {
                // Keys count up from 1: the first two children get 1 and 2. So 0 can mean "already
                // disposed", and remove(0) finds nothing.
                children_.emplace_back(++lastKey_, std::move(disposable));
                return lastKey_;
            }
        }
        disposable.dispose();
        return 0;
    }

    void remove(Key key) noexcept {
        // Stays empty when the key is unknown or was already removed, which makes the dispose()
        // below do nothing.
        Disposable removed;
        {
            std::lock_guard lock(mutex_);
            for (auto it = children_.begin(); it != children_.end(); ++it) {
                if (it->first != key) continue;
                removed = std::move(it->second);
                children_.erase(it);
                break;
            }
        }
        removed.dispose();
    }

    void dispose() noexcept override {
        std::vector<std::pair<Key, Disposable>> children;
        {
            std::lock_guard lock(mutex_);
            // A second caller returns here at once, possibly while the first is still disposing
            // the children.
            if (disposed_) return;
            disposed_ = true;
            children.swap(children_);
        }
        for (const auto& child : children)
            child.second.dispose();
    }

    bool isDisposed() const noexcept override {
        std::lock_guard lock(mutex_);
        return disposed_;
    }

private:
    mutable std::mutex mutex_; // guards disposed_ and children_
    bool disposed_ = false;
    Key lastKey_ = 0;
    std::vector<std::pair<Key, Disposable>> children_;
};

CompositeDisposable::CompositeDisposable() : impl_(Foundation::makeShared<Impl>()) {}

CompositeDisposable::Key CompositeDisposable::add(Disposable disposable) const {
    return impl_->add(std::move(disposable));
}
void CompositeDisposable::remove(Key key) const noexcept {
    impl_->remove(key);
}
void CompositeDisposable::dispose() const noexcept {
    impl_->dispose();
}
bool CompositeDisposable::isDisposed() const noexcept {
    return impl_->isDisposed();
}
Disposable CompositeDisposable::asDisposable() const {
    return Disposable(impl_);
}

} // namespace Rx
