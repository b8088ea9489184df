#pragma once
// A bouncing button with its own image view and title label (the image left of the title, both
// centred) and a loading shimmer over it. With `placeholderEnabled`, each assignment of the
// interaction state fades the shimmer in (enabled) or out (disabled) over 0.5 s, a fade still
// running being stopped where it stands. Made with make<ImageSpringButton>(); main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"
#include "UIKit/UIViewController+Construction.hpp"
#include "UIKit/UIViewPropertyAnimator.hpp"
#include "Vitalune/Extensions/UIKit/BouncingButton.hpp"
#include "Vitalune/Reusable/PlaceholderShimmerView.hpp"

#include <memory>

class ImageSpringButton : public BouncingButton {
public:
    using TwoPhaseRoot = ImageSpringButton;

    ImageSpringButton();
    explicit ImageSpringButton(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "ImageSpringButton"; }

    const std::shared_ptr<PlaceholderShimmerView> shimmerView =
        Foundation::makeShared<PlaceholderShimmerView>();
    const std::shared_ptr<UIImageView> customImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> customTitleLabel = Foundation::makeShared<UILabel>();
    bool placeholderEnabled = false;
    [[nodiscard]] const std::shared_ptr<UIViewPropertyAnimator>& animator() const { return animator_; }

    // Sets the control's state, then fades the shimmer (see above).
    void setUserInteractionEnabled(bool enabled);

private:
    friend struct TwoPhaseConstruction;
    // Adds the parts (a view takes subviews only once it is built).
    void didConstruct();

    const std::shared_ptr<UIStackView> contentStack_ = Foundation::makeShared<UIStackView>();
    std::shared_ptr<UIViewPropertyAnimator> animator_;
};
