#pragma once
// The dashboard header's Apple Health sync item: nothing (`default`), a looping loading
// animation (`refresh`) or a tappable sync icon (`sync`). The owner sets `state` and applies it;
// set to `sync` while the animation still loops, the icon waits (checking every 0.1 s) until the
// animation stops or the state changes. Made with make(); main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIBarButtonItem.hpp"
#include "UIKit/UIButton.hpp"
#include "VectorAnimation/AnimationView.hpp"

#include <memory>

namespace DashboardView {

class SyncButton : public UIBarButtonItem, public std::enable_shared_from_this<SyncButton> {
    struct Passkey {};

public:
    enum class Style { default_, refresh, sync };
    static constexpr CGFloat side = 31;

    [[nodiscard]] static std::shared_ptr<SyncButton> make();
    SyncButton(Passkey, std::shared_ptr<UIView> view);

    Style state = Style::default_;
    const std::shared_ptr<UIButton> button =
        Foundation::makeShared<UIButton>(UIButton::ButtonType::custom);
    const std::shared_ptr<UIView> view;
    const std::shared_ptr<VectorAnimation::AnimationView> loadingView;

    // Shows the views of `state`.
    void applyState();
    // The tappable icon at once, the animation stopped; `state` becomes `sync`.
    void showSync();

private:
    void showSyncIcon();
};

} // namespace DashboardView
