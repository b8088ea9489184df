#pragma once
// A DisposeBag keeps the subscriptions of its owner and disposes them, newest first, when it is
// destroyed. Assigning a fresh bag (`disposeBag = DisposeBag()`) disposes what the old one held; a
// disposable inserted while the bag is being disposed is disposed at once. Declare it as the
// owner's last data member so the subscriptions end before the state they touch. Thread-safe.

#include "Rx/Disposable.hpp"

#include <mutex>
#include <vector>

namespace Rx {

class DisposeBag {
public:
    DisposeBag() = default;
    DisposeBag(const DisposeBag&) = delete;
    DisposeBag& operator=(const DisposeBag&) = delete;
    DisposeBag(DisposeBag&& other) noexcept;
    // Disposes what this bag held, then takes over what `other` holds.
    DisposeBag& operator=(DisposeBag&& other) noexcept;
    ~DisposeBag();

    void insert(Disposable disposable);

private:
    void dispose() noexcept;
    std::vector<Disposable> take() noexcept;

    std::mutex mutex_; // guards items_ and disposing_
    std::vector<Disposable> items_;
    bool disposing_ = false;
};

} // namespace Rx
