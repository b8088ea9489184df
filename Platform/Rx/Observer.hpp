#pragma once
// AnyObserver<T>: the receiving end of a stream, a cheap type-erased handle. A stream sends any
// number of next events and then at most one terminal event, error or completed; nothing follows a
// terminal event. Errors travel as std::exception_ptr holding the typed exception.

#include "Foundation/Shared.hpp"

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

// The terminal side of an observer made of functions, compiled once in the Rx library; a missing
// function ignores its event.
class LambdaObserverCore : public ObserverCore {
public:
    LambdaObserverCore(std::function<void(std::exception_ptr)> error,
                       std::function<void()> completed)
        : error_(std::move(error)), completed_(std::move(completed)) {}

    void onError(std::exception_ptr error) final;
    void onCompleted() final;

private:
    std::function<void(std::exception_ptr)> error_;
    std::function<void()> completed_;
};

template <class T> class LambdaObserver final : public LambdaObserverCore {
public:
    LambdaObserver(std::function<void(const T&)> next,
                   std::function<void(std::exception_ptr)> error, std::function<void()> completed)
        : LambdaObserverCore(std::move(error), std::move(completed)), next_(std::move(next)) {}

    void onNextElement(const void* element) override {
        if (next_) next_(*static_cast<const T*>(element));
    }

private:
    std::function<void(const T&)> next_;
};

// Functions that pass a terminal event on to `observer`, compiled once: an operator's observer of
// its source forwards errors and completion as they come.
[[nodiscard]] std::function<void(std::exception_ptr)>
errorsTo(std::shared_ptr<ObserverCore> observer);
[[nodiscard]] std::function<void()> completionTo(std::shared_ptr<ObserverCore> observer);

// An element kept by code that holds elements of every type alike: shared, never changed.
using SharedElement = std::shared_ptr<const void>;
// Copies the element of the observer's type that `element` points to.
using CopyElement = SharedElement (*)(const void* element);
template <class T> SharedElement copyElement(const void* element) {
    return Foundation::makeShared<const T>(*static_cast<const T*>(element));
}

struct UntypedTag {
    explicit UntypedTag() = default;
};

} // namespace detail

template <class T> class AnyObserver {
public:
    // An observer that ignores every event.
    AnyObserver() : AnyObserver(std::function<void(const T&)>()) {}
    explicit AnyObserver(std::function<void(const T&)> onNext,
                         std::function<void(std::exception_ptr)> onError = {},
                         std::function<void()> onCompleted = {})
        : base_(Foundation::makeShared<detail::LambdaObserver<T>>(
              std::move(onNext), std::move(onError), std::move(onCompleted))) {}
    explicit AnyObserver(std::shared_ptr<detail::ObserverBase<T>> base) : base_(std::move(base)) {}
    // An observer of T known only by its untyped side (a subscription's guard).
    AnyObserver(detail::UntypedTag, std::shared_ptr<detail::ObserverCore> base)
        : base_(std::move(base)) {}

    void onNext(const T& element) const { base_->onNextElement(&element); }
    void onError(std::exception_ptr error) const { base_->onError(std::move(error)); }
    void onCompleted() const { base_->onCompleted(); }

    // The same observer, for code that keeps observers of every element type alike.
    [[nodiscard]] const std::shared_ptr<detail::ObserverCore>& untyped() const { return base_; }

private:
    std::shared_ptr<detail::ObserverCore> base_;
};

namespace detail {

// Passes `downstream`'s terminal events on: `errorsTo(downstream)`, `completionTo(downstream)`.
template <class T>
std::function<void(std::exception_ptr)> errorsTo(const AnyObserver<T>& downstream) {
    return errorsTo(downstream.untyped());
}
template <class T> std::function<void()> completionTo(const AnyObserver<T>& downstream) {
    return completionTo(downstream.untyped());
}

} // namespace detail

template <class T> using Observer = AnyObserver<T>;

} // namespace Rx
