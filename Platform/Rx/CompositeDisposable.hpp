#pragma once
// A group of disposables that are disposed together, once. Anything added after the group was
// disposed is disposed at once. A cheap handle: copies name the same group. Thread-safe; children
// are disposed outside the group's lock, in the order they were added.

#include "Rx/Disposable.hpp"

#include <memory>

namespace Rx {

class CompositeDisposable {
public:
    CompositeDisposable();

    using Key = unsigned long long;
    // Adds `disposable` and returns the key that removes it; 0 when the group was already disposed
    // (and `disposable` with it).
    Key add(Disposable disposable) const;
    // Disposes and forgets the child added under `key`, if it is still here.
    void remove(Key key) const noexcept;
    void dispose() const noexcept;
    [[nodiscard]] bool isDisposed() const noexcept;

    // A Disposable that disposes this group.
    [[nodiscard]] Disposable asDisposable() const;
    operator Disposable() const { return asDisposable(); } // NOLINT: a group is a disposable

    class Impl;

private:
    std::shared_ptr<Impl> impl_;
};

} // namespace Rx
