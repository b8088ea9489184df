#pragma once
// The camera circle of the measure screen: a placeholder picture under the live camera preview,
// a frosted veil, a shutter that plays once when tracking starts, and the camera-permission icon
// while the camera is not allowed. Made with make<SignalView>(); main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Reusable/AnimatedImageView.hpp"

#include "UIKit/UIImageView.hpp"
#include "UIKit/UIVisualEffectView.hpp"

#include <memory>
#include <string>

namespace MeasurePrepare {

class SignalView : public AppSubView {
public:
    static constexpr int shutterFrameCount = 21;

    SignalView();
    explicit SignalView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "SignalView"; }

    const std::shared_ptr<UIImageView> placeholderImageView = Foundation::makeShared<UIImageView>();
    // Hosts the camera preview.
    const std::shared_ptr<UIImageView> previewImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UIVisualEffectView> visualEffectView;
    const std::shared_ptr<AnimatedImageView> shutterImageView =
        Foundation::makeShared<AnimatedImageView>();
    const std::shared_ptr<UIImageView> cameraPermissionImageView =
        Foundation::makeShared<UIImageView>();

    // Hides the permission icon and plays the shutter once (not again while a pass runs).
    void startShutterAnimation();

    void layoutSubviews() override;
    void draw(const CGRect& rect) override;

protected:
    void setupViews() override;
    void setup() override;

private:
    void roundCorners();
};

} // namespace MeasurePrepare
