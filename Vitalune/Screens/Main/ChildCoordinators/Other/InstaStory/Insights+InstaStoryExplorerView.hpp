#pragma once
// The root view of the story explorer: a vertical two-page pager, an empty transparent page above
// the story content. At the first draw the content slides up over a black backdrop that fades in;
// dragging the content down (or past the first or last story, or the close button) asks to close,
// and the backdrop fades with the drag. It owns the gestures of the stories: the tap zones for the
// previous and next slide, press and hold to pause, and swipe up for the learn-more action. Made
// by the explorer screen; main queue only.

#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/InstaStory/Insights+InstaStoryExplorer+Content.hpp"

#include "Rx/PublishSubject.hpp"
#include "UIKit/UIGestureRecognizer.hpp"

#include <memory>
#include <string>

class OneTouchScrollView;
class UIImageView;
class UIStackView;

namespace InsightsView {

class InstaStoryExplorerView : public AppView, public UIGestureRecognizerDelegate {
public:
    using ContentView = InstaStoryExplorerParts::ContentView;

    InstaStoryExplorerView();
    explicit InstaStoryExplorerView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "InstaStoryExplorerView"; }

    // A close request and its reason: "swipe_down", "swipe_story" or "close_button".
    Rx::PublishSubject<std::string> closeSubject;
    const std::shared_ptr<UIImageView> bgImageView;
    const std::shared_ptr<OneTouchScrollView> scrollView;
    const std::shared_ptr<UIView> topView;
    const std::shared_ptr<ContentView> contentView;
    [[nodiscard]] const std::shared_ptr<UIStackView>& stackView();

    void layoutSubviews() override;
    void draw(const CGRect& rect) override;

    void tapped(UIGestureRecognizer& sender);
    void panLongPressed(UIGestureRecognizer& sender);
    void swipePressed(UIGestureRecognizer& sender);
    bool shouldRecognizeSimultaneously(UIGestureRecognizer& recognizer,
                                       UIGestureRecognizer& other) override;
    bool shouldReceive(UIGestureRecognizer& recognizer, const UITouch& touch) override;

protected:
    void setup() override;

private:
    // User interaction off now, on again 0.25 s later.
    void lockInteraction();
    [[nodiscard]] std::weak_ptr<InstaStoryExplorerView> weakView();

    std::shared_ptr<UIStackView> stackView_;
    bool didOnce_ = false;
};

} // namespace InsightsView
