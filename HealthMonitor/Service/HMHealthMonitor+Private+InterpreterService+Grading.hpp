#pragma once
// Internal to the interpreters: the graded-bounds rule and the shared band colours.

#include "HealthMonitor/Service/HMHealthMonitor+Localization.hpp"
#include "HealthMonitor/Service/HMHealthMonitor+Private+InterpreterService.hpp"

#include <initializer_list>

namespace HMHealthMonitor::Private::Grading {

template <class T> struct Row {
    double bound;
    T result;
};

// The result of the first row whose bound the value does not exceed, else `otherwise`.
template <class T>
[[nodiscard]] T grade(double value, std::initializer_list<Row<T>> rows, T otherwise) {
    for (const auto& row : rows) {
        if (value <= row.bound) return row.result;
    }
    return otherwise;
}

inline constexpr const char* green = "#37B155";
inline constexpr const char* orange = "#F2910C";
inline constexpr const char* red = "#F25568";

struct Band {
    const char* key;
    const char* hexColor;
};

// The band's localised name with its colour.
[[nodiscard]] InterpretationRange range(const Band& band);
// The empty band: no text, fully transparent.
[[nodiscard]] InterpretationRange emptyRange();
[[nodiscard]] inline std::string empty() { return {}; }

} // namespace HMHealthMonitor::Private::Grading
