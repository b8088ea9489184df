#pragma once
// The motions the questionnaire's screens share: blocks that slide up and fade in one after
// another, the push of a page's content, and the back swipe of the paged screens (questionnaire
// and daily reminder). Main queue only.

#include "Foundation/Date.hpp"

#include <functional>
#include <memory>
#include <vector>

class UIPanGestureRecognizer;
class UIScrollView;
class UIView;

namespace OnboardingQuestionnaireView {

// Call inside a keyframe animation of duration `total` seconds: view k starts 40 points lower and
// comes into place while becoming opaque, from (step / total) × k for step / total of it.
void addSlideUpKeyframes(const std::vector<std::shared_ptr<UIView>>& views, double step,
                         double total);

// The page content slides in: a push from the right (forward) or the left (back) over 0.33 s,
// ease in and out, under the key "pushTransition".
void addPushTransition(UIView& view, bool forward);

// The back swipe, for every state change of `pan` (a recogniser on `host`): a drag to the left,
// or one that begins outside `scrollView`, cancels the gesture and puts the content back; a drag
// to the right moves the content with the finger; a cancelled swipe puts it back. It passes when it moves faster than 800 points
// a second or a third of the screen's width; once passed it ends at once, and an ended swipe that
// passed runs `goBack` while one that did not springs back over 0.2 s.
void followBackSwipe(UIPanGestureRecognizer& pan, UIView& host, UIScrollView& scrollView,
                     const std::function<void()>& goBack);
// A pan recogniser on `host` that calls `action` (holding nothing) at every state change.
std::shared_ptr<UIPanGestureRecognizer>
addBackSwipeRecognizer(UIView& host, std::function<void(UIPanGestureRecognizer&)> action);

} // namespace OnboardingQuestionnaireView
