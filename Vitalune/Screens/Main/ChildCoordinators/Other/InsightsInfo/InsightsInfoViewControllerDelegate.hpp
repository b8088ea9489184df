#pragma once
// What the insight information sheet hands back to the screen that opened it for a story.

#include <string>
#include <vector>

class InsightsInfoViewControllerDelegate {
public:
    virtual ~InsightsInfoViewControllerDelegate() = default;
    // Once, when the sheet closes: the favourite ids, sorted.
    virtual void insightsInfoDidClose(const std::vector<std::string>& favorites) = 0;
};
