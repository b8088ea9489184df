/*
 * Turns a class's runtime type information into its short readable name, and ends the program when
 * a dequeued view has the wrong class.
 */
#include "Vitalune/Extensions/UIKit/UICollectionReusableView+ReuseIdentifier.hpp"

#include "Foundation/Console.hpp"

#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>

std::string reuseIdentifier(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter.
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Template arguments are not part of the plain name; neither are the enclosing scopes.
    if (const auto angle = name.find('<'); angle != std::string::npos) name.erase(angle);
    // Cutting template arguments first matters: "app::Box<ui::Item>" becomes "Box", whereas
    // cutting scopes first would leave "Item>".
    if (const auto scope = name.rfind("::"); scope != std::string::npos) name.erase(0, scope + 2);
    return name;
}

void stopOnWrongDequeue(const std::string& message) {
    Foundation::print(message);
    std::fprintf(stderr, "%s\n", message.c_str());
    std::abort();
}
