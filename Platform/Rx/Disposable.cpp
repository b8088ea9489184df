#include "Rx/Disposable.hpp"

#include "Foundation/Shared.hpp"
#include "Rx/DisposeBag.hpp"

#include <atomic>

namespace Rx {
namespace {

class ActionDisposable final : public Disposable::Interface {
public:
    explicit ActionDisposable(std::function<void()> action) : action_(std::move(action)) {}

    void dispose() noexcept override {
        if (disposed_.exchange(true)) return;
        // Only the first caller gets here, so the action is read and released by one thread.
        auto action = std::move(action_);
        action_ = nullptr;
        if (action) action();
    }
    bool isDisposed() const noexcept override { return disposed_.load(); }

private:
    std::atomic<bool> disposed_{false};
    std::function<void()> action_;
};

} // namespace

Disposable::Disposable(std::function<void()> action)
    : resource_(Foundation::makeShared<ActionDisposable>(std::move(action))) {}

void Disposable::disposed(DisposeBag& by) const {
    by.insert(*this);
}

} // namespace Rx
