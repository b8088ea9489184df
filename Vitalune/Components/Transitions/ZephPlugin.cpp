/*
 * Keeps a process-wide list of plugin types, each with the function that makes one, and calls
 * those functions to build a set of plugins on request. The list is in the order of enabling,
 * which is also the order of activePluginTypes() and makeActivePlugins().
 */
#include "Vitalune/Components/Transitions/ZephPlugin.hpp"

#include "Vitalune/Components/Transitions/ZephTransition.hpp"
#include "Foundation/Process.hpp"

#include <algorithm>
#include <cassert>

namespace {

struct Registry {
    std::vector<std::pair<std::type_index, std::function<std::shared_ptr<ZephPlugin>()>>> types;
};

Registry& registry() { return *Foundation::Process::current().shared<Registry>(); }

} // namespace

std::shared_ptr<ZephContext> ZephPlugin::context() const {
    const auto transition = zeph_.lock();
    assert(transition && "a plugin's context is asked for while it serves a transition");
    // With assertions compiled out, an expired transition gives null instead of stopping.
    return transition ? transition->context() : nullptr;
}

void ZephPlugin::enableType(std::type_index type, std::function<std::shared_ptr<ZephPlugin>()> make) {
    // Keeps one entry per type; enabling a type again replaces its function and moves it to the
    // end.
    disableType(type);
    registry().types.emplace_back(type, std::move(make));
}

void ZephPlugin::disableType(std::type_index type) {
    auto& types = registry().types;
    const auto found = std::find_if(types.begin(), types.end(),
                                    [&](const auto& entry) { return entry.first == type; });
    if (found != types.end()) types.erase(found);
}

bool ZephPlugin::isTypeEnabled(std::type_index type) {
    const auto& types = registry().types;
    return std::any_of(types.begin(), types.end(), [&](const auto& e) { return e.first == type; });
}

std::vector<std::type_index> ZephPlugin::activePluginTypes() {
    std::vector<std::type_index> types;
    for (const auto& [type, make] : registry().types) types.push_back(type);
    return types;
}

std::vector<std::shared_ptr<ZephPlugin>> ZephPlugin::makeActivePlugins() {
    std::vector<std::shared_ptr<ZephPlugin>> plugins;
    // A copy, so that a make function that enables or disables types does not invalidate the
    // iteration.
    const auto types = registry().types;
    for (const auto& [type, make] : types) plugins.push_back(make());
    return plugins;
}
