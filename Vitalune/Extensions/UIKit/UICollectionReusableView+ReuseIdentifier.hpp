#pragma once
// The reuse identifier of a cell, header or footer class: its own type name as plain text,
// without namespaces or enclosing classes, so a `PostCell` declared inside a screen's view is
// "PostCell". Registering and dequeuing by class therefore meet only for the same class.

#include <string>
#include <typeinfo>

[[nodiscard]] std::string reuseIdentifier(const std::type_info& type);

template <class View> [[nodiscard]] std::string reuseIdentifier() {
    return reuseIdentifier(typeid(View));
}

// Logs `message` and stops the program: a dequeued view of another class than the one asked for
// is a programming error.
[[noreturn]] void stopOnWrongDequeue(const std::string& message);
