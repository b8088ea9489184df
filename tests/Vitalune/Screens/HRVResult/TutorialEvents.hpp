#pragma once
// The result tutorial's tracked events, read back from the console: "step summary" for a step,
// "action skip" for an action, in the order they were sent. Test support.

#include "Foundation/Console.hpp"

#include <string>
#include <vector>

namespace tutorial_events {

inline std::vector<std::string> tutorialEvents() {
    std::vector<std::string> events;
    for (const auto& line : Foundation::Console::shared().lines()) {
        if (line.rfind("[TRACK EVENT]: ", 0) != 0) continue;
        const auto take = [&](const char* name, const std::string& key, const char* label) {
            if (line.find(name) == std::string::npos) return;
            const auto marker = "\"" + key + "\": \"";
            const auto at = line.find(marker);
            if (at == std::string::npos) return;
            const auto begin = at + marker.size();
            events.push_back(std::string(label) + " " +
                             line.substr(begin, line.find('"', begin) - begin));
        };
        take("HRV_new_result_tutorial_step", "title", "step");
        take("HRV_new_result_tutorial_action_taken", "action", "action");
    }
    return events;
}

} // namespace tutorial_events
