/*
 * Builds a target state by letting modifiers write into it, and gives access to its custom values
 * and a short printed form.
 */
#include "Vitalune/Components/Transitions/ZephTargetState.hpp"

#include "Vitalune/Components/Transitions/ZephModifier.hpp"

#include <ostream>

ZephTargetState::ZephTargetState(const ZephModifiers& modifiers) { append(modifiers); }

void ZephTargetState::append(const ZephModifier& modifier) { modifier.apply(*this); }

// Modifiers run in list order on the same state, so a later one sees and can overwrite what an
// earlier one set. Null entries are skipped.
void ZephTargetState::append(const ZephModifiers& modifiers) {
    for (const auto& modifier : modifiers)
        if (modifier) modifier->apply(*this);
}

std::optional<std::any> ZephTargetState::customValue(const std::string& key) const {
    if (!custom) return std::nullopt;
    const auto found = custom->find(key);
    if (found == custom->end()) return std::nullopt;
    return found->second;
}

void ZephTargetState::setCustomValue(const std::string& key, std::optional<std::any> value) {
    if (!custom) custom.emplace();
    // Passing no value leaves an entry already stored under the key in place.
    if (value) (*custom)[key] = std::move(*value);
}

// Prints a selection of the fields, not the full state: optional ones only when set, the transform
// without its values, and the delay always.
std::ostream& operator<<(std::ostream& out, const ZephTargetState& state) {
    out << "ZephTargetState(";
    if (state.position) out << "position: " << state.position->x << "," << state.position->y << " ";
    if (state.size) out << "size: " << state.size->width << "x" << state.size->height << " ";
    if (state.transform) out << "transform ";
    if (state.opacity) out << "opacity: " << *state.opacity << " ";
    if (state.overlay) out << "overlay: " << state.overlay->opacity << " ";
    if (state.duration) out << "duration: " << *state.duration << " ";
    out << "delay: " << state.delay << ")";
    return out;
}
