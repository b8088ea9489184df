#pragma once
// The root view of the two-screen HealthKit connect flow. It shows, for a type and a permission,
// the type's heading, either its explanation (not determined) or the connection status, the
// connection animation or the type's picture, and the numbered steps: how to connect while the
// permission is not determined, how to change it in the settings once it is. A tap on the button
// while not determined deactivates it until an update shows another permission. Owned by its
// controller; main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"
#include "VectorAnimation/AnimationView.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Extensions/UIKit/BounceBottomButton.hpp"
#include "Vitalune/Services/HealthKit/HealthKitService.hpp"

#include <memory>
#include <string>

class TitleDescriptionView;

class HealthKitTwoScreenView : public AppSubView {
public:
    // The key of the transition each update adds to the changing parts.
    static constexpr const char* pushAnimationKey = "pushAnimation";

    HealthKitTwoScreenView();
    explicit HealthKitTwoScreenView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "HealthKitTwoScreenView"; }

    // The animation's height over its width: 0.6 on a tablet, 0.69 on the other small screens,
    // 0.91 on the others.
    [[nodiscard]] static CGFloat animationAspect();

    [[nodiscard]] HealthKitPermission permission() const { return permission_; }
    // Fills the whole view for the permission and the type, without animation.
    void configure(HealthKitPermission permission, HealthKitType type);
    // For a permission other than the shown one: fills the view, slides the new content in from
    // the right (0.33 s) and activates the button. An equal permission changes nothing.
    void update(HealthKitPermission permission, HealthKitType type);

    const std::shared_ptr<UIStackView> headerStackView = Foundation::makeShared<UIStackView>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> descriptionLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<TitleDescriptionView> statusView;
    const std::shared_ptr<VectorAnimation::AnimationView> tipAnimationView;
    const std::shared_ptr<UIImageView> imageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> howConnectLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIStackView> stepsStackView = Foundation::makeShared<UIStackView>();
    const std::shared_ptr<BounceBottomButton> connectButton =
        Foundation::makeShared<BounceBottomButton>();

protected:
    void setup() override;

private:
    void style();
    void layoutParts();
    void bindConnectButton();
    void addPushTransitions();

    HealthKitPermission permission_ = HealthKitPermission::notDetermined;
};
