#pragma once
// Haptic impacts. There is no motor here: each impact is written to the process's haptics log
// with its style and clock time, so tests and the command line can see what the user would have
// felt. Main queue only.

#include "Foundation/TimeInterval.hpp"

#include <vector>

class UIImpactFeedbackGenerator {
public:
    enum class FeedbackStyle { light, medium, heavy, soft, rigid };

    struct Impact {
        FeedbackStyle style;
        // 0...1; 1 unless given.
        double intensity;
        // Media time (s) of the impact.
        Foundation::TimeInterval time;
        bool operator==(const Impact&) const = default;
    };

    explicit UIImpactFeedbackGenerator(FeedbackStyle style = FeedbackStyle::medium)
        : style_(style) {}

    [[nodiscard]] FeedbackStyle style() const { return style_; }
    // Readies the engine; nothing to do here, so nothing is logged.
    void prepare() {}
    void impactOccurred();
    // `intensity` is clamped to 0...1.
    void impactOccurred(double intensity);

    // The impacts of the current process, oldest first.
    [[nodiscard]] static std::vector<Impact> log();
    static void clearLog();

private:
    FeedbackStyle style_;
};
