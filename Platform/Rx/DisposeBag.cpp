/*
 * Collects disposables under a mutex and empties the list before disposing any, so teardown runs
 * unlocked and may call insert() again.
 */
#include "Rx/DisposeBag.hpp"

#include <utility>

namespace Rx {

DisposeBag::DisposeBag(DisposeBag&& other) noexcept : items_(other.take()) {}

DisposeBag& DisposeBag::operator=(DisposeBag&& other) noexcept {
    if (this == &other) return *this;
    // Taken before the old items are disposed; dispose() leaves disposing_ set, so it must be
    // cleared below or later inserts would be disposed at once.
    auto incoming = other.take();
    dispose();
    std::lock_guard lock(mutex_);
    disposing_ = false;
    items_ = std::move(incoming);
    return *this;
}

DisposeBag::~DisposeBag() {
    dispose();
}

void DisposeBag::insert(Disposable disposable) {
    {
        std::lock_guard lock(mutex_);
        if (!disposing_) {
            items_.push_back(std::move(disposable));
            return;
        }
    }
    disposable.dispose();
}

std::vector<Disposable> DisposeBag::take() noexcept {
    std::lock_guard lock(mutex_);
    // Leaves disposing_ alone, so a moved-from bag can still collect.
    return std::exchange(items_, {});
}

void DisposeBag::dispose() noexcept {
    std::vector<Disposable> items;
    {
        std::lock_guard lock(mutex_);
        disposing_ = true;
        items.swap(items_);
    }
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        it->dispose();
}

} // namespace Rx
