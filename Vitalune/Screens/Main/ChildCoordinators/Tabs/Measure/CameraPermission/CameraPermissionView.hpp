#pragma once
// The camera-permission pop-up's view: a blurred backdrop and a card sliding up from the bottom
// edge with the camera icon, the reason, an "open settings" button and a close button. It slides in
// on its first draw (0.3 s) and out (0.2 s) on a tap outside the card, on the close button, on the
// settings button (350 ms later) or on a downward swipe over the card, then emits `closeSubject`.
// Each exit gesture runs the exit again, so a second one during the exit emits again. Main queue.

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"

#include "Rx/PublishSubject.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"

#include <memory>
#include <variant>

class BouncingButton;
class GradientView;
class UISwipeGestureRecognizer;
class UIVisualEffectView;

class CameraPermissionView : public AppSubView {
public:
    using AppSubView::AppSubView;

    // The settings button's distance from the bottom edge: 30 on a small screen, else 60.
    [[nodiscard]] static CGFloat settingsButtonInset();

    Rx::PublishSubject<std::monostate> closeSubject;
    std::shared_ptr<UIVisualEffectView> visualEffectView;
    const std::shared_ptr<UIView> popupView = Foundation::makeShared<UIView>();
    std::shared_ptr<GradientView> backgroundPopupImageView;
    std::shared_ptr<BouncingButton> settingsButton;
    const std::shared_ptr<UILabel> settingsTitleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> bodyLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIImageView> iconImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UIButton> closeButton = Foundation::makeShared<UIButton>();
    const std::shared_ptr<UIButton> backgroundButton = Foundation::makeShared<UIButton>();
    std::shared_ptr<UISwipeGestureRecognizer> swipeRecognizer;
    bool didOnce = false;

    void draw(const CGRect& rect) override;
    // Slides the card out and emits `closeSubject` when done.
    void hide();

protected:
    void setupViews() override;
};
