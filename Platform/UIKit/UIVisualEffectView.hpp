#pragma once
// A view that shows an effect over what lies below it. With a blur effect it shows a lightening
// veil and the effect's tint over the backdrop (the backdrop itself is not blurred: the view draws
// its own content, not its surroundings). Without an effect it shows nothing. Setting the effect
// inside an animation block (or a property animator) fades the veil in or out with the block's
// timing, so a blur can be scrubbed and reversed. Content goes into `contentView`, which joins the
// tree once the effect view is owned. Main queue only.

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

private:
    void installContent();
    // The veil's colours for `effect` (kept while it fades out).
    void paintVeil(const UIBlurEffect& effect);

    std::optional<UIBlurEffect> effect_;
    std::shared_ptr<UIView> contentView_;
    // Below the content: the lightening veil, with the tint as its one sublayer.
    std::shared_ptr<CALayer> veil_;
    std::shared_ptr<CALayer> tint_;
    bool installed_ = false;
};
