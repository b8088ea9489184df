#pragma once
// The delegate of a view's layer: the layer's display pass draws through the view's draw(rect)
// with the layer's context made current, and the layer's actions come from the open animation
// block (none outside blocks, so a view's layer changes at once). Owned by its view; main queue
// only.

#include "QuartzCore/CALayer.hpp"

class UIView;

namespace detail {

class ViewLayerDelegate : public CALayerDelegate {
public:
    explicit ViewLayerDelegate(UIView& view) : view_(&view) {}

    void draw(CALayer& layer, CGContext& context) override;
    std::optional<std::shared_ptr<CAAnimation>> action(CALayer& layer,
                                                       const std::string& key) override;

    // The view is going away.
    void detach() { view_ = nullptr; }
    [[nodiscard]] UIView* view() const { return view_; }

private:
    UIView* view_;
};

} // namespace detail
