/*
 * Keeps an enabled flag and a config for each view controller in one registry shared by the
 * process, and builds and compares animation values. The three accessors go through the same
 * look-up, which adds a disabled entry when there is none, so even a read can grow the list.
 */
#include "Vitalune/Core/UI/ModalTransition/ZephExtension.hpp"

#include "Foundation/Process.hpp"
#include "UIKit/UIViewController.hpp"

#include <algorithm>
#include <vector>

namespace {

struct Entry {
    const UIViewController* controller = nullptr;
    std::weak_ptr<const UIResponder> alive;
    bool enabled = false;
    ZephViewControllerConfig config;
};

// Entries of controllers that went away are dropped on the next look-up.
struct Registry {
    std::vector<Entry> entries;

    // The reference points into the vector, so use it at once: a later look-up that adds or drops
    // entries can invalidate it.
    Entry& entry(const UIViewController& controller) {
        // Runs before the address search: a new controller may occupy the address of a destroyed
        // one and would otherwise inherit its settings.
        std::erase_if(entries, [](const Entry& e) { return e.alive.expired(); });
        const auto found = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) {
            return e.controller == &controller;
        });
        if (found != entries.end()) return *found;
        entries.push_back({&controller, controller.weak_from_this(), false, {}});
        return entries.back();
    }
};

Registry& registry() {
    return *Foundation::Process::current().shared<Registry>();
}

} // namespace

ZephDefaultAnimationType ZephDefaultAnimationType::selectBy(ZephDefaultAnimationType presenting,
                                                            ZephDefaultAnimationType dismissing) {
    auto result = make(Kind::selectBy);
    // A struct cannot hold members of its own type by value, so both halves live in shared,
    // immutable copies.
    result.presenting = std::make_shared<const ZephDefaultAnimationType>(std::move(presenting));
    result.dismissing = std::make_shared<const ZephDefaultAnimationType>(std::move(dismissing));
    return result;
}

bool ZephDefaultAnimationType::operator==(const ZephDefaultAnimationType& other) const {
    // Two nulls match, and separate copies match when their contents do.
    const auto same = [](const auto& a, const auto& b) { return a == b || (a && b && *a == *b); };
    if (kind != other.kind) return false;
    if (kind == Kind::push) return direction == other.direction;
    if (kind == Kind::selectBy)
        return same(presenting, other.presenting) && same(dismissing, other.dismissing);
    return true;
}

bool ZephExtension::isEnabled(const UIViewController& controller) {
    return registry().entry(controller).enabled;
}

void ZephExtension::setEnabled(UIViewController& controller, bool enabled) {
    registry().entry(controller).enabled = enabled;
}

ZephViewControllerConfig& ZephExtension::config(UIViewController& controller) {
    return registry().entry(controller).config;
}
