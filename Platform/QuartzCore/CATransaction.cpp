/*
 * Keeps a stack of open transactions and tells when the animations under each have stopped.
 * Setters change the innermost frame, creating an implicit one when the stack is empty, while
 * getters only read and never create a frame. Each animation is counted in the group of every open
 * frame, and a group fires its completion once it is committed and its count is back to zero.
 * Begins held in pendingBegins run when the last explicit frame is committed.
 */
#include "QuartzCore/CATransaction.hpp"

#include "QuartzCore/detail/Transactions.hpp"

#include "Foundation/DispatchQueue.hpp"
#include "Foundation/Process.hpp"

#include <algorithm>
#include <cassert>

namespace detail {

void TransactionGroup::animationEnded() {
    --pending;
    fireIfDone();
}

// Called both on commit and on each animation's end, since either can come last. With two
// animations pending at commit, the second animationEnded() fires it; fired keeps later calls from
// posting it again.
void TransactionGroup::fireIfDone() {
    if (!committed || pending > 0 || fired) return;
    fired = true;
    if (!completion) return;
    Foundation::DispatchQueue::main().async(std::move(completion));
}

TransactionState& transactions() {
    return *Foundation::Process::current().shared<TransactionState>();
}

namespace {

void commitFrame(TransactionFrame frame) {
    frame.group->committed = true;
    frame.group->fireIfDone();
}

// An implicit frame is only created on an empty stack, so there is at most one, at the bottom.
// Explicit frames may still be open above it, which is why it is searched for and erased rather
// than popped.
void commitImplicit() {
    auto& state = transactions();
    const auto implicit = std::find_if(state.frames.begin(), state.frames.end(),
                                       [](const auto& f) { return !f.isExplicit; });
    if (implicit == state.frames.end()) return;
    TransactionFrame frame = std::move(*implicit);
    state.frames.erase(implicit);
    commitFrame(std::move(frame));
}

bool hasExplicit(const TransactionState& state) {
    return std::any_of(state.frames.begin(), state.frames.end(),
                       [](const auto& f) { return f.isExplicit; });
}

} // namespace

TransactionFrame& currentFrame() {
    auto& state = transactions();
    if (state.frames.empty()) {
        TransactionFrame implicit;
        implicit.isExplicit = false;
        state.frames.push_back(std::move(implicit));
        // Runs in a later main-queue turn, so changes made in the rest of this one share the
        // frame.
        Foundation::DispatchQueue::main().async(commitImplicit);
    }
    return state.frames.back();
}

std::vector<std::shared_ptr<TransactionGroup>> registerAnimation() {
    // Innermost first, so nested completions run before the ones around them.
    std::vector<std::shared_ptr<TransactionGroup>> groups;
    auto& frames = transactions().frames;
    for (auto it = frames.rbegin(); it != frames.rend(); ++it) {
        // Every group returned here is owed one animationEnded() call; without it that group's
        // completion never runs.
        ++it->group->pending;
        groups.push_back(it->group);
    }
    return groups;
}

// An implicit frame alone does not defer, because only commit() runs the pending begins.
bool deferringBegins() {
    return hasExplicit(transactions());
}

} // namespace detail

void CATransaction::begin() {
    assert(Foundation::isMainThread() && "transactions are used on the main queue");
    auto& state = detail::transactions();
    detail::TransactionFrame frame;
    if (!state.frames.empty()) {
        const auto& outer = state.frames.back();
        // Settings are copied but the group is not, so the nested transaction counts and completes
        // by itself. The copy comes before push_back, which may invalidate outer.
        frame.disableActions = outer.disableActions;
        frame.animationDuration = outer.animationDuration;
        frame.timingFunction = outer.timingFunction;
    }
    state.frames.push_back(std::move(frame));
}

void CATransaction::commit() {
    auto& state = detail::transactions();
    // An implicit frame on top is left for commitImplicit.
    if (state.frames.empty() || !state.frames.back().isExplicit) return;
    detail::TransactionFrame frame = std::move(state.frames.back());
    state.frames.pop_back();
    if (!detail::hasExplicit(state)) {
        // The outermost commit: every animation added under it begins now.
        auto begins = std::move(state.pendingBegins);
        state.pendingBegins.clear();
        for (const auto& begin : begins)
            begin();
    }
    // Comes after the begins, so an animation that ends during them cannot fire the completion
    // before all have run.
    detail::commitFrame(std::move(frame));
}

bool CATransaction::disableActions() {
    const auto& state = detail::transactions();
    return !state.frames.empty() && state.frames.back().disableActions;
}

void CATransaction::setDisableActions(bool disable) {
    // Outside begin() this lasts until the implicit frame commits, and then the defaults apply
    // again.
    detail::currentFrame().disableActions = disable;
}

CFTimeInterval CATransaction::animationDuration() {
    const auto& state = detail::transactions();
    return state.frames.empty() ? 0.25 : state.frames.back().animationDuration;
}

void CATransaction::setAnimationDuration(CFTimeInterval duration) {
    detail::currentFrame().animationDuration = duration;
}

std::optional<CAMediaTimingFunction> CATransaction::animationTimingFunction() {
    const auto& state = detail::transactions();
    return state.frames.empty() ? std::nullopt : state.frames.back().timingFunction;
}

void CATransaction::setAnimationTimingFunction(std::optional<CAMediaTimingFunction> function) {
    detail::currentFrame().timingFunction = function;
}

void CATransaction::setCompletionBlock(std::function<void()> block) {
    // Animations registered earlier in the same transaction count too, as the count belongs to the
    // group and not to the block.
    detail::currentFrame().group->completion = std::move(block);
}

std::function<void()> CATransaction::completionBlock() {
    const auto& state = detail::transactions();
    return state.frames.empty() ? nullptr : state.frames.back().group->completion;
}
