#include "UIKit/detail/SheetPresentation.hpp"

#include "Foundation/Shared.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/UIPanGestureRecognizer.hpp"
#include "UIKit/UIPresentationController.hpp"
#include "UIKit/UIView.hpp"
#include "UIKit/UIViewController.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

namespace detail::SheetPresentation {

namespace {

// A sheet's pan begins only on a drag that runs downward, so that drags up and sideways are left
// to what lies inside the sheet.
class PullDown final : public UIGestureRecognizerDelegate {
public:
    bool gestureRecognizerShouldBegin(UIGestureRecognizer& recognizer) override {
        const auto moved = static_cast<UIPanGestureRecognizer&>(recognizer).translation(nullptr);
        return moved.y > 0 && std::abs(moved.y) >= std::abs(moved.x);
    }
};

// The dimming under a sheet; it also holds the sheet's pan and follows it.
class Dimming final : public UIView {
public:
    Dimming(const CGRect& frame, std::weak_ptr<UIViewController> presented,
            const std::shared_ptr<UIView>& sheet)
        : UIView(frame), presented_(std::move(presented)), sheet_(sheet), rest_(sheet->center()),
          pan_(Foundation::makeShared<UIPanGestureRecognizer>()),
          pullDown_(Foundation::makeShared<PullDown>()) {
        setBackgroundColor(UIColor(0, 0, 0, dimming));
        pan_->setDelegate(pullDown_);
    }
    [[nodiscard]] std::string className() const override { return "UISheetDimmingView"; }

    [[nodiscard]] const std::shared_ptr<UIPanGestureRecognizer>& pan() const { return pan_; }
    [[nodiscard]] std::shared_ptr<UIView> sheet() const { return sheet_.lock(); }

    // The sheet `down` points below where it rests, the dimming lighter by the share of its
    // height it has gone. The sheet itself moves (not a transform of it), as its content lays
    // itself out in its own bounds.
    void place(CGFloat down) {
        const auto sheet = sheet_.lock();
        if (!sheet) return;
        sheet->setCenter({rest_.x, rest_.y + down});
        // What goes below the screen would count as outside the sheet's safe area and push its
        // content up; the content keeps the safe area it has at rest instead.
        if (const auto presented = presented_.lock()) {
            if (!restingInsets_) restingInsets_ = presented->additionalSafeAreaInsets();
            auto insets = *restingInsets_;
            insets.bottom -= down;
            presented->setAdditionalSafeAreaInsets(insets);
            if (down == 0) restingInsets_.reset();
        }
        const CGFloat height = sheet->bounds().height();
        setAlpha(height > 0 ? std::clamp<CGFloat>(1 - down / height, 0, 1) : 1);
    }

    void follow() {
        using State = UIGestureRecognizer::State;
        const auto sheet = sheet_.lock();
        if (!sheet) return;
        const CGFloat down = std::max<CGFloat>(0, pan_->translation(nullptr).y);
        switch (pan_->state()) {
        case State::began:
        case State::changed:
            place(down);
            return;
        case State::ended:
            if (down > sheet->bounds().height() / 3) {
                const auto presented = presented_.lock();
                if (presented && presented->presentationController()->swipeToDismiss()) return;
            }
            break;
        case State::cancelled:
            break;
        default:
            return;
        }
        const std::weak_ptr<Dimming> weak = std::static_pointer_cast<Dimming>(shared_from_this());
        UIView::animate(UIViewController::defaultTransitionDuration, 0, 1, 0,
                        UIViewAnimationOptions{}, [weak] {
                            if (const auto self = weak.lock()) self->place(0);
                        });
    }

private:
    std::weak_ptr<UIViewController> presented_;
    std::weak_ptr<UIView> sheet_;
    CGPoint rest_; // the sheet's centre at rest, in the container
    // The controller's own additional safe-area insets while the sheet is away from rest.
    std::optional<UIEdgeInsets> restingInsets_;
    std::shared_ptr<UIPanGestureRecognizer> pan_;
    std::shared_ptr<PullDown> pullDown_;
};

std::shared_ptr<Dimming> dimmingUnder(const UIView& sheet) {
    const auto parent = sheet.superview();
    if (!parent) return nullptr;
    for (const auto& view : parent->subviews())
        if (const auto dimming = std::dynamic_pointer_cast<Dimming>(view);
            dimming && dimming->sheet().get() == &sheet)
            return dimming;
    return nullptr;
}

} // namespace

void willPresent(const std::shared_ptr<UIViewController>& presented,
                 const std::shared_ptr<UIView>& container, const std::shared_ptr<UIView>& sheet,
                 bool animated) {
    if (!container || !sheet) return;
    didEnd(*sheet);
    const auto& layer = sheet->layer();
    layer->setCornerRadius(cornerRadius);
    layer->setMaskedCorners(CACornerMask::layerMinXMinYCorner | CACornerMask::layerMaxXMinYCorner);
    layer->setMasksToBounds(true);

    const auto dimming = Foundation::makeShared<Dimming>(container->bounds(), presented, sheet);
    container->insertSubviewBelow(dimming, sheet);
    const std::weak_ptr<Dimming> weak = dimming;
    dimming->pan()->addTarget([weak](UIGestureRecognizer&) {
        if (const auto self = weak.lock()) self->follow();
    });
    sheet->addGestureRecognizer(dimming->pan());
    if (!animated) return;
    dimming->setAlpha(0);
    UIView::animate(UIViewController::defaultTransitionDuration, [weak] {
        if (const auto self = weak.lock()) self->setAlpha(1);
    });
}

void willDismiss(UIView& sheet, bool animated) {
    const auto dimming = dimmingUnder(sheet);
    if (!dimming || !animated) return;
    const CGFloat height = sheet.bounds().height();
    const std::weak_ptr<Dimming> weak = dimming;
    UIView::animate(UIViewController::defaultTransitionDuration, [weak, height] {
        if (const auto self = weak.lock()) self->place(height);
    });
}

void didEnd(UIView& sheet) {
    const auto dimming = dimmingUnder(sheet);
    if (!dimming) return;
    sheet.removeGestureRecognizer(dimming->pan());
    UIView::performWithoutAnimation([&] { dimming->place(0); });
    dimming->removeFromSuperview();
}

std::shared_ptr<UIView> dimmingView(const UIView& sheet) {
    return dimmingUnder(sheet);
}

} // namespace detail::SheetPresentation
