#pragma once
// Three small panels of the result page: the orange low-accuracy note (first on the page when
// shown), the retake button panel (56 high) and the disclaimer text at the end. Made anew by each
// configure of the result page; main queue only.

#include "Vitalune/Core/UI/Views/AppSubView.hpp"

#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"

#include <memory>
#include <string>

class BounceBottomButton;

namespace HeartRiskTest {

class LowAccuracyView : public AppSubView {
public:
    // `description` is a localised text.
    explicit LowAccuracyView(std::string description);

    const std::shared_ptr<UIView> contentView = std::make_shared<UIView>();
    const std::shared_ptr<UIImageView> iconImageView = std::make_shared<UIImageView>();
    const std::shared_ptr<UILabel> titleLabel = std::make_shared<UILabel>();
    const std::shared_ptr<UILabel> descriptionLabel = std::make_shared<UILabel>();

protected:
    void setup() override;
};

class RetakeView : public AppSubView {
public:
    RetakeView();

    const std::shared_ptr<UIView> contentView = std::make_shared<UIView>();
    const std::shared_ptr<BounceBottomButton> button;

protected:
    void setup() override;
};

class DisclamerView : public AppSubView {
public:
    DisclamerView();

    const std::shared_ptr<UIView> contentView = std::make_shared<UIView>();
    const std::shared_ptr<UILabel> descriptionLabel = std::make_shared<UILabel>();

protected:
    void setup() override;
};

} // namespace HeartRiskTest
