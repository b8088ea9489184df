#pragma once
// A view that shows an effect over what lies below it. With a blur effect what lies below its
// bounds is blurred by the effect's radius (clipped as the view and its superviews clip), then
// covered by a lightening veil (none for a dark look) and the effect's tint, both in the
// interface style the view is shown in. Without an effect it shows nothing. Setting the effect
// inside an animation block (or a property animator) fades the blur, veil and tint in or out
// together with the block's timing (half-way, the backdrop shows half blurred), so a blur can be
// scrubbed and reversed. Content goes into `contentView`, which joins the tree once the effect
// view is owned. Main queue only.

#include "UIKit/UIBlurEffect.hpp"
#include "UIKit/UIView.hpp"

#include <memory>
#include <optional>

class CALayer;

class UIVisualEffectView : public UIView {
public:
    explicit UIVisualEffectView(std::optional<UIBlurEffect> effect = std::nullopt);

    [[nodiscard]] std::string className() const override { return "UIVisualEffectView"; }

    [[nodiscard]] const std::optional<UIBlurEffect>& effect() const { return effect_; }
    void setEffect(std::optional<UIBlurEffect> effect);
    [[nodiscard]] const std::shared_ptr<UIView>& contentView();
    // How much of the effect shows now, following a fade: 0 none ... 1 all of it.
    [[nodiscard]] CGFloat shownEffectAmount() const;

    void didMoveToSuperview() override;
    void layoutSubviews() override;
    void traitCollectionDidChange(const std::optional<UITraitCollection>& previous) override;

private:
    void installContent();
    // The veil's blur and colours for `effect` in the interface style shown (kept while it fades
    // out).
    void paintVeil(const UIBlurEffect& effect);

    std::optional<UIBlurEffect> effect_;
    std::shared_ptr<UIView> contentView_;
    // Below the content: the layer that blurs the backdrop and lightens it, with the tint as its
    // one sublayer; its opacity is the effect's amount.
    std::shared_ptr<CALayer> veil_;
    std::shared_ptr<CALayer> tint_;
    bool installed_ = false;
};
