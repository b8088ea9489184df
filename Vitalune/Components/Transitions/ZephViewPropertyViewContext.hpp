#pragma once
// The view context for visual-effect views: their effect is not a layer property, so an opacity
// in the target state fades the effect (from none to the view's own when appearing, to none when
// disappearing) through a property animator instead. Main queue only.

#include "Vitalune/Components/Transitions/ZephAnimator.hpp"

#include <memory>
#include <optional>

class UIViewPropertyAnimator;
struct UIBlurEffect;

class ZephViewPropertyViewContext : public ZephAnimatorViewContext {
public:
    ZephViewPropertyViewContext(std::weak_ptr<ZephAnimator> animator,
                                std::shared_ptr<UIView> snapshot, ZephTargetState targetState,
                                bool appearing);
    ~ZephViewPropertyViewContext() override;

    // A visual-effect view whose target state has an opacity.
    [[nodiscard]] static bool canAnimate(const UIView& view, const ZephTargetState& state,
                                         bool appearing);

    double beginAnimations() override;
    void seekTo(double timePassed) override;
    double resume(double timePassed, bool reverse) override;
    void clean() override;

private:
    std::shared_ptr<UIViewPropertyAnimator> viewPropertyAnimator_;
};
