#pragma once
// Holds one replaceable disposable: setting a new one disposes the one it replaces, and once the
// holder is disposed anything set is disposed at once. A cheap handle: copies name the same holder.
// Thread-safe; disposal runs outside the holder's lock.

#include "Rx/Disposable.hpp"

#include <memory>

namespace Rx {

class SerialDisposable {
public:
    SerialDisposable();

    void set(Disposable disposable) const;
    void dispose() const noexcept;
    [[nodiscard]] bool isDisposed() const noexcept;

    [[nodiscard]] Disposable asDisposable() const;
    operator Disposable() const { return asDisposable(); } // NOLINT: a holder is a disposable

    class Impl;

private:
    std::shared_ptr<Impl> impl_;
};

} // namespace Rx
