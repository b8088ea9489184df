#pragma once
// The screen-transition engine's switches on a view controller: whether the engine drives the
// controller's transitions and which modal animation it plays. The engine itself is not part of
// this library; these switches are recorded per controller (for the life of the controller) so
// the engine can read them, and until it does, presentations keep the platform's default
// animation. Main queue only.

#include <memory>
#include <optional>

class UIViewController;

enum class ZephDirection { left, right, up, down };

// One of the engine's stock animations; `selectBy` picks one for presenting and one for
// dismissing.
struct ZephDefaultAnimationType {
    enum class Kind { zoom, zoomOut, push, selectBy };

    Kind kind = Kind::zoom;
    ZephDirection direction = ZephDirection::left;
    std::shared_ptr<const ZephDefaultAnimationType> presenting;
    std::shared_ptr<const ZephDefaultAnimationType> dismissing;

    [[nodiscard]] static ZephDefaultAnimationType zoom() { return make(Kind::zoom); }
    [[nodiscard]] static ZephDefaultAnimationType zoomOut() { return make(Kind::zoomOut); }
    [[nodiscard]] static ZephDefaultAnimationType push(ZephDirection direction) {
        auto animation = make(Kind::push);
        animation.direction = direction;
        return animation;
    }
    [[nodiscard]] static ZephDefaultAnimationType selectBy(ZephDefaultAnimationType presenting,
                                                           ZephDefaultAnimationType dismissing);

    bool operator==(const ZephDefaultAnimationType& other) const;

private:
    [[nodiscard]] static ZephDefaultAnimationType make(Kind kind) {
        ZephDefaultAnimationType animation;
        animation.kind = kind;
        return animation;
    }
};

struct ZephViewControllerConfig {
    std::optional<ZephDefaultAnimationType> modalAnimation;
};

namespace ZephExtension {

[[nodiscard]] bool isEnabled(const UIViewController& controller);
void setEnabled(UIViewController& controller, bool enabled);
// Made on first use.
[[nodiscard]] ZephViewControllerConfig& config(UIViewController& controller);

} // namespace ZephExtension
