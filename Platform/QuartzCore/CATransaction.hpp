#pragma once
// Groups layer changes: settings (actions off, duration and timing of implicit animations) and a
// completion that runs once every animation added while the transaction was open has stopped.
// Transactions nest; a nested one starts with its parent's settings and its own completion.
// Changes outside begin()/commit() belong to an implicit transaction that commits at the end of
// the current main-queue turn. State belongs to the current process; main queue only.

#include "QuartzCore/CABase.hpp"
#include "QuartzCore/CAMediaTimingFunction.hpp"

#include <functional>
#include <optional>

class CATransaction {
public:
    CATransaction() = delete;

    static void begin();
    // Commits the innermost transaction; animations added under the outermost one get their
    // begin time now. An unmatched commit is ignored.
    static void commit();

    [[nodiscard]] static bool disableActions();
    static void setDisableActions(bool disable);
    // 0.25 s unless set.
    [[nodiscard]] static CFTimeInterval animationDuration();
    static void setAnimationDuration(CFTimeInterval duration);
    [[nodiscard]] static std::optional<CAMediaTimingFunction> animationTimingFunction();
    static void setAnimationTimingFunction(std::optional<CAMediaTimingFunction> function);
    // Runs on the main queue once the transaction has committed and its animations have
    // stopped (at once, in a later turn, when it has none).
    static void setCompletionBlock(std::function<void()> block);
    [[nodiscard]] static std::function<void()> completionBlock();
};
