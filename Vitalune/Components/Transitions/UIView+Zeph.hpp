#pragma once
// The transition settings every view carries (its zeph id, the switches that take it or its
// subviews out of transitions, its modifiers, and the alpha kept from one transition to the
// next), reached through `zeph(view)`; the views a transition collects under a view; snapshots
// made by rendering; and the layer helpers the context uses. The settings live and die with the
// view. Main queue only.

#include "Vitalune/Components/Transitions/ZephTargetState.hpp"
#include "UIKit/UIView.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class CALayer;

// The settings record attached to a view; its defaults are what a view reads when nothing was
// written.
struct ZephViewSettings {
    std::optional<std::string> id;
    bool isEnabled = true;
    bool isEnabledForSubviews = true;
    std::optional<ZephModifiers> modifiers;
    std::optional<CGFloat> storedAlpha;
};

template <class Base> class ZephExtension;

// A short-lived handle on a view's settings; all state lives in the view.
template <> class ZephExtension<UIView> {
public:
    explicit ZephExtension(std::shared_ptr<UIView> base) : base_(std::move(base)) {}

    [[nodiscard]] const std::shared_ptr<UIView>& base() const { return base_; }

    [[nodiscard]] std::optional<std::string> id() const;
    void setID(std::optional<std::string> id);
    [[nodiscard]] bool isEnabled() const;
    void setEnabled(bool enabled);
    [[nodiscard]] bool isEnabledForSubviews() const;
    void setEnabledForSubviews(bool enabled);
    [[nodiscard]] std::optional<ZephModifiers> modifiers() const;
    void setModifiers(std::optional<ZephModifiers> modifiers);
    // Write-only: parses the text and stores the result as the modifiers; no text, or a text that
    // does not parse, leaves the view without modifiers.
    void setModifierString(const std::optional<std::string>& text);
    [[nodiscard]] std::optional<CGFloat> storedAlpha() const;
    void setStoredAlpha(std::optional<CGFloat> alpha);

    // The views a transition considers under this view, in depth-first pre-order.
    [[nodiscard]] std::vector<std::shared_ptr<UIView>> transitionViews() const;
    // A snapshot made by rendering the view's layer; an empty plain view when nothing can be
    // drawn.
    [[nodiscard]] std::shared_ptr<UIView> renderedSnapshotView() const;

private:
    std::shared_ptr<UIView> base_;
};

[[nodiscard]] inline ZephExtension<UIView> zeph(std::shared_ptr<UIView> view) {
    return ZephExtension<UIView>(std::move(view));
}

// Holds one snapshot, kept at the wrapper's size and centred in it.
class SnapshotWrapperView : public UIView {
public:
    [[nodiscard]] static std::shared_ptr<SnapshotWrapperView> make(std::shared_ptr<UIView> content);
    explicit SnapshotWrapperView(std::shared_ptr<UIView> content);

    [[nodiscard]] const std::shared_ptr<UIView>& contentView() const { return contentView_; }
    void layoutSubviews() override;

private:
    std::shared_ptr<UIView> contentView_;
};

namespace ZephLayer {

// The layer's transform concatenated with those of its superlayers up to (not including) `target`
// or a window's layer.
[[nodiscard]] CATransform3D accumulatedTransform(const CALayer& layer, const CALayer* target);
// Removes the animations whose keys begin with "zeph.".
void removeZephPrefixedAnimations(CALayer& layer);

} // namespace ZephLayer
