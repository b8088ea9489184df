#pragma once
// The built-in animator: one view context per animated view, of the kind its type parameter
// names, and the timing common to all views (explicit durations, estimates from the distance a
// view moves, durations that match the longest). The work lives in the untyped base; the
// template only names which views the context kind takes and how it is made. Main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Components/Transitions/ZephAnimator.hpp"
#include "Vitalune/Components/Transitions/ZephIdentityMap.hpp"

#include <functional>
#include <memory>

class ZephContext;

class ZephDefaultAnimatorBase : public ZephAnimator,
                                public std::enable_shared_from_this<ZephDefaultAnimatorBase> {
public:
    [[nodiscard]] std::shared_ptr<ZephTransition> zeph() const override { return zeph_.lock(); }
    void setZeph(std::weak_ptr<ZephTransition> transition) override { zeph_ = std::move(transition); }
    [[nodiscard]] bool canAnimate(const std::shared_ptr<UIView>& view, bool appearing) override;
    double animate(const std::vector<std::shared_ptr<UIView>>& fromViews,
                   const std::vector<std::shared_ptr<UIView>>& toViews) override;
    void clean() override;
    void seekTo(double timePassed) override;
    double resume(double timePassed, bool reverse) override;
    void apply(const ZephTargetState& state, const std::shared_ptr<UIView>& view) override;
    void changeTarget(const ZephTargetState& state, bool isDestination,
                      const std::shared_ptr<UIView>& view) override;

    // 0.208 s plus a sixth of a second per 500 points the snapshot moves or changes in size, at
    // most 500 points counted (a movement that is not finite counts as 500).
    [[nodiscard]] virtual double estimatedDuration(const UIView& snapshot,
                                                   const ZephTargetState& targetState) const;
    [[nodiscard]] const ZephIdentityMap<UIView, std::shared_ptr<ZephAnimatorViewContext>>&
    viewContexts() const {
        return viewContexts_;
    }

protected:
    [[nodiscard]] std::shared_ptr<ZephContext> context() const;
    [[nodiscard]] virtual bool contextCanAnimate(const UIView& view, const ZephTargetState& state,
                                                 bool appearing) const = 0;
    [[nodiscard]] virtual std::shared_ptr<ZephAnimatorViewContext>
    makeContext(std::shared_ptr<UIView> snapshot, ZephTargetState state, bool appearing) = 0;

private:
    void makeViewContext(const std::shared_ptr<UIView>& view, bool appearing);

    std::weak_ptr<ZephTransition> zeph_;
    ZephIdentityMap<UIView, std::shared_ptr<ZephAnimatorViewContext>> viewContexts_;
};

// Context must offer `static bool canAnimate(const UIView&, const ZephTargetState&, bool)` and a
// constructor (animator, snapshot, targetState, appearing).
template <class Context> class ZephDefaultAnimator final : public ZephDefaultAnimatorBase {
protected:
    bool contextCanAnimate(const UIView& view, const ZephTargetState& state,
                           bool appearing) const override {
        return Context::canAnimate(view, state, appearing);
    }
    std::shared_ptr<ZephAnimatorViewContext> makeContext(std::shared_ptr<UIView> snapshot,
                                                         ZephTargetState state,
                                                         bool appearing) override {
        return Foundation::makeShared<Context>(weak_from_this(), std::move(snapshot),
                                               std::move(state), appearing);
    }
};
