#pragma once
// Property-animator steps shared by the measuring screen's parts: replacing a running animator
// where it stands, and the 0.4-s slide of a part down out of its superview while the screen asks
// for the finger (and back). Main queue only.

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/MeasureScreenState.hpp"

#include "Foundation/TimeInterval.hpp"
#include "UIKit/UIViewPropertyAnimator.hpp"

#include <functional>
#include <memory>

class UIView;

// Stops `animator` without finishing (its properties stay where they are and its completions
// never run) and drops it.
void stopWithoutFinishing(std::shared_ptr<UIViewPropertyAnimator>& animator);
// Stops `animator` as above, then starts a new one of `duration` with `curve` running
// `animations` and keeps it there.
void replaceAnimator(std::shared_ptr<UIViewPropertyAnimator>& animator,
                     Foundation::TimeInterval duration, UIViewAnimationCurve curve,
                     UIViewPropertyAnimator::Animations animations);
// progress: back to the identity transform at full alpha; fingerInstruction (only with a
// superview): down by the superview's height and transparent; default: nothing. Linear, 0.4 s,
// holding `view` weakly.
void slideForScreenState(const std::shared_ptr<UIView>& view, MeasureScreenState state,
                         std::shared_ptr<UIViewPropertyAnimator>& animator);
