#pragma once
// Whether a scroll view is being dragged, or its drag ended less than 0.1 s ago: content taps are
// ignored meanwhile, so the lift of a drag never counts as a tap. Main queue only.

#include "Foundation/Shared.hpp"
#include "Rx/DisposeBag.hpp"
#include "UIKit/UIScrollView.hpp"

#include <cstdint>
#include <memory>

class DragTapGate {
public:
    // Follows `scrollView`'s pan gesture while `disposeBag` holds the subscription.
    void follow(const std::shared_ptr<UIScrollView>& scrollView, Rx::DisposeBag& disposeBag);

    [[nodiscard]] bool isDragging() const { return state_->dragging; }

private:
    struct State {
        bool dragging = false;
        std::uint64_t dragEnds = 0; // the latest end wins the release 0.1 s later
    };
    std::shared_ptr<State> state_ = Foundation::makeShared<State>();
};
