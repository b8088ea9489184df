#pragma once
// Result<T>: the outcome an asynchronous call hands its completion, either a value or the typed
// exception that stopped it, held as a std::exception_ptr.

#include <cassert>
#include <exception>
#include <optional>
#include <utility>

namespace Network {

template <class T> class Result {
public:
    [[nodiscard]] static Result success(T value) { return Result(std::move(value), nullptr); }
    [[nodiscard]] static Result failure(std::exception_ptr error) {
        assert(error && "a failure needs an error");
        return Result(std::nullopt, std::move(error));
    }

    [[nodiscard]] bool isSuccess() const { return value_.has_value(); }
    // The value; rethrows the error of a failure.
    [[nodiscard]] const T& get() const {
        if (error_) std::rethrow_exception(error_);
        return *value_;
    }
    // The error of a failure, nullptr for a success.
    [[nodiscard]] const std::exception_ptr& error() const { return error_; }

private:
    Result(std::optional<T> value, std::exception_ptr error)
        : value_(std::move(value)), error_(std::move(error)) {}

    std::optional<T> value_;
    std::exception_ptr error_;
};

} // namespace Network
