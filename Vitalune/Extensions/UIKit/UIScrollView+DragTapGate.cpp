/*
 * Turns the pan gesture's states into a flag that goes up on movement and comes down 0.1 s after
 * the pan finishes.
 */
#include "Vitalune/Extensions/UIKit/UIScrollView+DragTapGate.hpp"

#include "Foundation/DispatchQueue.hpp"
#include "UIKit/UIGestureRecognizer+Rx.hpp"
#include "UIKit/UIPanGestureRecognizer.hpp"

void DragTapGate::follow(const std::shared_ptr<UIScrollView>& scrollView,
                         Rx::DisposeBag& disposeBag) {
    // Held weakly, so neither the subscription nor a pending timer keeps the state alive once the
    // gate is gone.
    const std::weak_ptr<State> weak = state_;
    gestureEvents(scrollView->panGestureRecognizer())
        .subscribe([weak](const std::shared_ptr<UIPanGestureRecognizer>& pan) {
            const auto state = weak.lock();
            if (!state) return;
            using Phase = UIGestureRecognizer::State;
            const auto phase = pan->state();
            if (phase == Phase::changed) {
                state->dragging = true;
                return;
            }
            if (phase != Phase::ended && phase != Phase::failed && phase != Phase::cancelled)
                return;
            // With ends at 0 s and 0.05 s, the first timer finds 2 instead of its 1 and does
            // nothing; the second lowers the flag at 0.15 s.
            const auto end = ++state->dragEnds;
            Foundation::DispatchQueue::main().asyncAfter(0.1, [weak, end] {
                const auto later = weak.lock();
                if (later && later->dragEnds == end) later->dragging = false;
            });
        })
        .disposed(disposeBag);
}
