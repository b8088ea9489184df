#pragma once
// A slide-to-act control: a rounded track with a square thumb at its left end and a title in the
// middle. Dragging the thumb cross-fades the resting look into the active one while the phone
// ticks every 0.3 s; a release at 800 pt/s or faster, or a slower one with the thumb's centre past
// 70 % of the track, springs the thumb to the right end and `startButtonIsSlidedSubject` emits
// once; otherwise it springs back. The ticking stops when the drag ends or the control leaves its
// window. Made with make<SliderButtonView>(); main queue only.

#include "Foundation/Shared.hpp"
#include "Foundation/Timer.hpp"
#include "Rx/PublishSubject.hpp"
#include "UIKit/UIImpactFeedbackGenerator.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIPanGestureRecognizer.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Reusable/GradientView.hpp"
#include "Vitalune/Reusable/ImageLabelView.hpp"

#include <memory>
#include <variant>

class SliderButtonView : public AppSubView {
public:
    SliderButtonView();
    explicit SliderButtonView(const CGRect& frame);
    ~SliderButtonView() override;

    [[nodiscard]] std::string className() const override { return "SliderButtonView"; }

    Rx::PublishSubject<std::monostate> startButtonIsSlidedSubject;
    UIImpactFeedbackGenerator generator{UIImpactFeedbackGenerator::FeedbackStyle::medium};
    [[nodiscard]] const std::shared_ptr<Foundation::Timer>& timer() const { return timer_; }

    const std::shared_ptr<GradientView> inactiveBackgroundView = make<GradientView>();
    const std::shared_ptr<UILabel> inactiveTitleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<ImageLabelView> inactiveThumbView = make<ImageLabelView>();
    const std::shared_ptr<GradientView> activeBackgroundView = make<GradientView>();
    const std::shared_ptr<UILabel> activeTitleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<ImageLabelView> activeThumbView = make<ImageLabelView>();

    // The thumbs' x in the track: 2 at the start, track width − thumb width − 2 at the end.
    [[nodiscard]] CGFloat thumbX() const { return thumbX_; }

    void willMoveToWindow(UIWindow* newWindow) override;

protected:
    void setup() override;
    void setupViews() override;

private:
    void handlePan(const UIPanGestureRecognizer& pan);
    void moveThumbs(CGFloat x);
    void stopTimer();

    std::shared_ptr<Foundation::Timer> timer_;
    const std::shared_ptr<UIPanGestureRecognizer> inactivePan_ =
        Foundation::makeShared<UIPanGestureRecognizer>();
    const std::shared_ptr<UIPanGestureRecognizer> activePan_ =
        Foundation::makeShared<UIPanGestureRecognizer>();
    CGFloat thumbX_ = 2;
};
