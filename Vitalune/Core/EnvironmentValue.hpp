#pragma once
// A holder of one setting whose value is chosen for the build being run (this build has one value
// per setting). The member declared through it reads and writes `wrappedValue`; it converts to and
// is assigned from the value so it reads like the value itself.

#include <utility>

template <class T> struct EnvironmentValue {
    T wrappedValue;

    explicit EnvironmentValue(T value) : wrappedValue(std::move(value)) {}

    operator const T&() const { return wrappedValue; }
    EnvironmentValue& operator=(T value) {
        wrappedValue = std::move(value);
        return *this;
    }

    bool operator==(const EnvironmentValue&) const = default;
};
