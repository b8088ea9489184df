#pragma once
// A progress bar: a track across the whole bounds and, over it from the left, the filled part,
// progress × the width wide. Each is a sublayer of the view's layer (track first), so a corner
// radius set on them clips each part. Main queue only.

#include "UIKit/UIView.hpp"

#include <memory>
#include <optional>

class CALayer;

class UIProgressView : public UIView {
public:
    enum class Style { default_, bar };

    UIProgressView();
    explicit UIProgressView(const CGRect& frame);
    explicit UIProgressView(Style progressViewStyle);

    [[nodiscard]] std::string className() const override { return "UIProgressView"; }

    [[nodiscard]] Style progressViewStyle() const { return style_; }
    void setProgressViewStyle(Style style);
    // 0 ... 1; values outside are clamped, not-a-number counts as 0.
    [[nodiscard]] float progress() const { return progress_; }
    void setProgress(float progress, bool animated = false);
    // None: system blue for the filled part; light grey for the default style's track and no
    // colour for the bar style's.
    [[nodiscard]] std::optional<UIColor> progressTintColor() const { return progressTint_; }
    void setProgressTintColor(std::optional<UIColor> color);
    [[nodiscard]] std::optional<UIColor> trackTintColor() const { return trackTint_; }
    void setTrackTintColor(std::optional<UIColor> color);

    // The track and the filled part, in that order among the layer's sublayers.
    [[nodiscard]] const std::shared_ptr<CALayer>& trackLayer() const { return trackLayer_; }
    [[nodiscard]] const std::shared_ptr<CALayer>& progressLayer() const { return progressLayer_; }

    // No width of its own; 2 points high (2.5 for the bar style).
    [[nodiscard]] CGSize intrinsicContentSize() const override;
    void layoutSubviews() override;

private:
    void updateColors();

    std::shared_ptr<CALayer> trackLayer_;
    std::shared_ptr<CALayer> progressLayer_;
    std::optional<UIColor> progressTint_;
    std::optional<UIColor> trackTint_;
    Style style_ = Style::default_;
    float progress_ = 0;
};
