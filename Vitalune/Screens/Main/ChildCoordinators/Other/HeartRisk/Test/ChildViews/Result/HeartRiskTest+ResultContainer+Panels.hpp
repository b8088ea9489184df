#pragma once
// Three small panels of the result page: the orange low-accuracy note (first on the page when
// shown), the retake button panel (56 high) and the disclaimer text at the end. Made anew by each
// configure of the result page; main queue only.

#include "Foundation/Shared.hpp"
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

    const std::shared_ptr<UIView> contentView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UIImageView> iconImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> descriptionLabel = Foundation::makeShared<UILabel>();

protected:
    void setup() override;
};

class RetakeView : public AppSubView {
public:
    RetakeView();

    const std::shared_ptr<UIView> contentView = Foundation::makeShared<UIView>();
    const std::shared_ptr<BounceBottomButton> button;

protected:
    void setup() override;
};

class DisclamerView : public AppSubView {
public:
    DisclamerView();

    const std::shared_ptr<UIView> contentView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UILabel> descriptionLabel = Foundation::makeShared<UILabel>();

protected:
    void setup() override;
};

} // namespace HeartRiskTest
