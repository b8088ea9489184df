#pragma once
// The process's stack of open layer transactions, behind CATransaction and CALayer. Main queue
// only.

#include "Foundation/Shared.hpp"
#include "QuartzCore/CABase.hpp"
#include "QuartzCore/CAMediaTimingFunction.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace detail {

// The animations one transaction waits for, and what runs when they have all stopped.
struct TransactionGroup {
    std::function<void()> completion;
    int pending = 0;
    bool committed = false;
    bool fired = false;

    void animationEnded();
    // Queues the completion once the group is committed and nothing is pending.
    void fireIfDone();
};

struct TransactionFrame {
    // False for the implicit transaction of the current turn.
    bool isExplicit = true;
    bool disableActions = false;
    CFTimeInterval animationDuration = 0.25;
    std::optional<CAMediaTimingFunction> timingFunction;
    std::shared_ptr<TransactionGroup> group = Foundation::makeShared<TransactionGroup>();
};

struct TransactionState {
    std::vector<TransactionFrame> frames;
    // Begin times that wait for the outermost explicit commit.
    std::vector<std::function<void()>> pendingBegins;
    bool implicitAnimations = false;
};

[[nodiscard]] TransactionState& transactions();
// The innermost open frame, opening the implicit one when none is open.
[[nodiscard]] TransactionFrame& currentFrame();
// Adds an animation to every open transaction's group and returns those groups.
[[nodiscard]] std::vector<std::shared_ptr<TransactionGroup>> registerAnimation();
// True while an explicit transaction is open.
[[nodiscard]] bool deferringBegins();

} // namespace detail
