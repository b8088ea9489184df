#pragma once
// AnyObserver<T>: the receiving end of a stream, a cheap type-erased handle. A stream sends any
// number of next events and then at most one terminal event, error or completed; nothing follows a
// terminal event. Errors travel as std::exception_ptr holding the typed exception.

#include <exception>
#include <functional>
#include <memory>

namespace Rx {

namespace detail {

// The side of an observer that does not depend on its element type: what a subject's state, which
// keeps observers of every type alike, calls.
class ObserverCore {
public:
    virtual ~ObserverCore() = default;
    // `element` points to an element of the observer's own type.
    virtual void onNextElement(const void* element) = 0;
    virtual void onError(std::exception_ptr error) = 0;
    virtual void onCompleted() = 0;
};

template <class T> class ObserverBase : public ObserverCore {
public:
    virtual void onNext(const T& element) = 0;
    void onNextElement(const void* element) final { onNext(*static_cast<const T*>(element)); }
};

template <class T> class LambdaObserver final : public ObserverBase<T> {
public:
    LambdaObserver(std::function<void(const T&)> next,
                   std::function<void(std::exception_ptr)> error, std::function<void()> completed)
        : next_(std::move(next)), error_(std::move(error)), completed_(std::move(completed)) {}

    void onNext(const T& element) override {
        if (next_) next_(element);
    }
    void onError(std::exception_ptr error) override {
        if (error_) error_(std::move(error));
    }
    void onCompleted() override {
        if (completed_) completed_();
    }

private:
    std::function<void(const T&)> next_;
    std::function<void(std::exception_ptr)> error_;
    std::function<void()> completed_;
};

} // namespace detail

template <class T> class AnyObserver {
public:
    // An observer that ignores every event.
    AnyObserver() : AnyObserver(std::function<void(const T&)>()) {}
    explicit AnyObserver(std::function<void(const T&)> onNext,
                         std::function<void(std::exception_ptr)> onError = {},
                         std::function<void()> onCompleted = {})
        : base_(std::make_shared<detail::LambdaObserver<T>>(std::move(onNext), std::move(onError),
                                                            std::move(onCompleted))) {}
    explicit AnyObserver(std::shared_ptr<detail::ObserverBase<T>> base) : base_(std::move(base)) {}

    void onNext(const T& element) const { base_->onNext(element); }
    void onError(std::exception_ptr error) const { base_->onError(std::move(error)); }
    void onCompleted() const { base_->onCompleted(); }

    // The same observer, for code that keeps observers of every element type alike.
    [[nodiscard]] std::shared_ptr<detail::ObserverCore> untyped() const { return base_; }

private:
    std::shared_ptr<detail::ObserverBase<T>> base_;
};

template <class T> using Observer = AnyObserver<T>;

} // namespace Rx
