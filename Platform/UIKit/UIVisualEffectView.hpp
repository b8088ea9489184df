#pragma once
// A view that shows an effect over what lies below it. With a blur effect it draws a lightening
// veil and the effect's tint over the backdrop (the backdrop itself is not blurred: the view draws
// its own content, not its surroundings). Without an effect it draws nothing. Content goes into
// `contentView`, which joins the tree once the effect view is owned. Main queue only.

#include "UIKit/UIBlurEffect.hpp"
#include "UIKit/UIView.hpp"

#include <memory>
#include <optional>

class UIVisualEffectView : public UIView {
public:
    explicit UIVisualEffectView(std::optional<UIBlurEffect> effect = std::nullopt);

    [[nodiscard]] std::string className() const override { return "UIVisualEffectView"; }

    [[nodiscard]] const std::optional<UIBlurEffect>& effect() const { return effect_; }
    void setEffect(std::optional<UIBlurEffect> effect);
    [[nodiscard]] const std::shared_ptr<UIView>& contentView();

    void didMoveToSuperview() override;
    void layoutSubviews() override;
    void draw(const CGRect& rect) override;

private:
    void installContent();

    std::optional<UIBlurEffect> effect_;
    std::shared_ptr<UIView> contentView_;
    bool installed_ = false;
};
