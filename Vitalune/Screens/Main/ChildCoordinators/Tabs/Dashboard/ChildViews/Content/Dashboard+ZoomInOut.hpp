#pragma once
// The dashboard's card container: a plain view that shrinks to 95 % while a finger is down on it
// and springs back when the finger lifts, the touch ends otherwise, or the finger starts to drag
// (the dashboard scrolling). It handles no taps; the owning panel adds its own. A touch that starts
// on a button inside the card leaves the card's size alone. Made with make<ZoomInOutView>() (or a
// subclass); main queue only.

#include "Vitalune/Core/UI/Views/AppSubView.hpp"

#include <memory>
#include <string>

class UIGestureRecognizerDelegate;
class UILongPressGestureRecognizer;
class UIPanGestureRecognizer;

namespace DashboardView {

class ZoomInOutView : public AppSubView {
public:
    ZoomInOutView();
    explicit ZoomInOutView(const CGRect& frame);
    ~ZoomInOutView() override;

    [[nodiscard]] std::string className() const override { return "ZoomInOutView"; }

    // False: presses and releases leave the transform alone. Read on every press and release.
    bool isScaleEffectEnabled = true;
    // False while the current touch started on a button inside the card (set by hitTest).
    bool scaledAvail = true;

    [[nodiscard]] std::shared_ptr<UIView> hitTest(const CGPoint& point,
                                                  const UIEvent* event) override;

    // Installs the press recogniser (duration 0, cancels no touches, recognises beside every
    // other recogniser) and a pan recogniser, and animates on their state changes. Runs once.
    void bindPressAnimation();

protected:
    // Subclasses that override it call this one first.
    void setup() override;

private:
    void animatePress(bool pressed);

    std::shared_ptr<UILongPressGestureRecognizer> pressRecognizer_;
    std::shared_ptr<UIPanGestureRecognizer> panRecognizer_;
    // Recognisers keep their delegate weakly; the card owns it.
    std::shared_ptr<UIGestureRecognizerDelegate> pressDelegate_;
};

} // namespace DashboardView
