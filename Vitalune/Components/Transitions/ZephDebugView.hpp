#pragma once
// The debug plugin's control panel, laid over the window: a slider that scrubs the transition,
// "Done", "3D View" and, when some view moves along an arc, "Show Arcs"; while the 3D view is on,
// a one-finger pan turns the scene and a pinch zooms and moves it. It reports everything to its
// delegate (held weakly) and changes nothing itself. Made by make(); main queue only.

#include "CoreGraphics/CGGeometry.hpp"
#include "UIKit/UIGestureRecognizer.hpp"
#include "UIKit/UIView.hpp"

#include <memory>
#include <numbers>
#include <string>

class UIButton;
class UIPanGestureRecognizer;
class UIPinchGestureRecognizer;
class UISlider;

class ZephDebugViewDelegate {
public:
    virtual ~ZephDebugViewDelegate() = default;
    virtual void onDone() = 0;
    virtual void onProcessSliderChanged(float progress) = 0;
    virtual void perspectiveToggled(bool enabled) = 0;
    // Rotation in radians about the vertical axis; scale 0.2 ... 1.
    virtual void viewpointChanged(CGPoint translation, CGFloat rotation, CGFloat scale) = 0;
    virtual void arcDisplayToggled(bool enabled) = 0;
};

class ZephDebugView : public UIView, public UIGestureRecognizerDelegate {
public:
    [[nodiscard]] static std::shared_ptr<ZephDebugView> make(float initialProgress,
                                                             bool showArcButton, bool showOnTop);
    ZephDebugView();

    [[nodiscard]] std::string className() const override { return "ZephDebugView"; }

    [[nodiscard]] std::shared_ptr<ZephDebugViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<ZephDebugViewDelegate> delegate) { delegate_ = std::move(delegate); }
    // Shown: the panel in its place; hidden: moved off screen.
    [[nodiscard]] bool showControls() const { return showControls_; }
    void setShowControls(bool show) { showControls_ = show; }
    [[nodiscard]] bool showOnTop() const { return showOnTop_; }

    [[nodiscard]] const std::shared_ptr<UIView>& backgroundView() const { return backgroundView_; }
    [[nodiscard]] const std::shared_ptr<UISlider>& debugSlider() const { return debugSlider_; }
    [[nodiscard]] const std::shared_ptr<UIButton>& perspectiveButton() const { return perspectiveButton_; }
    [[nodiscard]] const std::shared_ptr<UIButton>& doneButton() const { return doneButton_; }
    // None unless asked for.
    [[nodiscard]] const std::shared_ptr<UIButton>& arcCurveButton() const { return arcCurveButton_; }
    [[nodiscard]] CGFloat rotation() const { return rotation_; }
    [[nodiscard]] CGFloat scale() const { return scale_; }
    [[nodiscard]] CGPoint translation() const { return translation_; }

    // The actions of the controls and recognisers.
    void onDone();
    void onPerspective();
    void onDisplayArcCurve();
    void onSlide();
    void pan(UIGestureRecognizer& recognizer);
    void pinch(UIGestureRecognizer& recognizer);

    void layoutSubviews() override;
    // Pans and pinches only while the 3D view is on.
    bool gestureRecognizerShouldBegin(UIGestureRecognizer& recognizer) override;

private:
    void build(float initialProgress, bool showArcButton);
    void reportViewpoint();

    std::shared_ptr<UIView> backgroundView_;
    std::shared_ptr<UISlider> debugSlider_;
    std::shared_ptr<UIButton> perspectiveButton_;
    std::shared_ptr<UIButton> doneButton_;
    std::shared_ptr<UIButton> arcCurveButton_;
    std::weak_ptr<ZephDebugViewDelegate> delegate_;
    std::shared_ptr<UIPanGestureRecognizer> panGR_;
    std::shared_ptr<UIPinchGestureRecognizer> pinchGR_;
    bool showControls_ = false;
    bool showOnTop_ = false;
    CGFloat rotation_ = std::numbers::pi / 6;
    CGFloat scale_ = 0.6;
    CGPoint translation_;
    CGFloat startRotation_ = 0;
    CGPoint startLocation_;
    CGPoint startTranslation_;
    CGFloat startScale_ = 1;
};
