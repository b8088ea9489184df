#pragma once
// A Variable is one unknown of a layout (a view's left edge, a width). It is a cheap handle: copies
// name the same unknown, compared with equals(). The solver writes the solved value back with
// setValue() in Solver::updateVariables(); only the main queue touches variables.

#include "Layout/detail/SharedData.hpp"

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>

namespace Layout {

class Variable {
public:
    // A variable with an empty name and value 0.
    Variable() : Variable(std::string()) {}
    explicit Variable(std::string name)
        : data_(detail::SharedPtr<Data>::make(Data{std::move(name), 0.0})) {}

    [[nodiscard]] const std::string& name() const noexcept { return data_->name; }
    void setName(std::string name) { data_->name = std::move(name); }
    // The value from the last Solver::updateVariables() that knew this variable (0 before that).
    [[nodiscard]] double value() const noexcept { return data_->value; }
    void setValue(double value) noexcept { data_->value = value; }

    // Whether both handles name the same unknown. There is no operator==: `x == y` builds a
    // constraint.
    [[nodiscard]] bool equals(const Variable& other) const noexcept {
        return data_.get() == other.data_.get();
    }
    // A stable identity for hashing and ordering, valid while any handle lives.
    [[nodiscard]] const void* id() const noexcept { return data_.get(); }

private:
    struct Data {
        std::string name;
        double value;
    };
    detail::SharedPtr<Data> data_;
};

// Prints the name and the value, for test failure messages.
std::ostream& operator<<(std::ostream& os, const Variable& variable);

struct VariableHash {
    std::size_t operator()(const Variable& v) const noexcept {
        return std::hash<const void*>()(v.id());
    }
};
struct VariableEqual {
    bool operator()(const Variable& a, const Variable& b) const noexcept { return a.equals(b); }
};

} // namespace Layout
