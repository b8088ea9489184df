#pragma once
// Test support for the questionnaire's screens: a window on the simulated clock, the app's texts,
// the analytics lines sent, and finger drags.

#include "../Reusable/ToolkitTestSupport.hpp"

#include "Foundation/Bundle.hpp"
#include "Foundation/Console.hpp"
#include "UIKit/UIInput.hpp"

#include <string>
#include <vector>

namespace questionnaire_test {

inline std::string text(std::string_view key) {
    return Foundation::Bundle::main()->localizedString(key, "", "Localization");
}

// The analytics lines sent so far whose event name is `name`, in order.
inline std::vector<std::string> tracked(const std::string& name) {
    std::vector<std::string> found;
    const std::string prefix = "[TRACK EVENT]: " + name;
    for (const auto& line : Foundation::Console::shared().lines())
        if (line.rfind(prefix, 0) == 0 &&
            (line.size() == prefix.size() || line[prefix.size()] == ' ' || line[prefix.size()] == '('))
            found.push_back(line);
    return found;
}

class ScreenTest : public ToolkitViewTest {
protected:
    // Adds a screen-sized `view` and lays it out.
    template <class V> std::shared_ptr<V> screen(const std::shared_ptr<V>& view) {
        return place(view, window->bounds());
    }
    // A horizontal drag from `from` (window points) by `dx` over `seconds`, lifted at its end.
    void drag(CGPoint from, CGFloat dx, double seconds, int steps = 10) {
        auto finger = UIInput::touchDown(window, from);
        finger.drag({dx, 0}, seconds, steps);
        finger.lift();
        show();
    }
};

} // namespace questionnaire_test
