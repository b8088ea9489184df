#pragma once
// The retake banner: an orange card that says the measurement looks doubtful, how to measure
// well, and offers to continue with it or to retake it. Its height follows its texts; its width
// comes from its owner, which inserts and removes it and observes its two buttons. Made with
// make<RetakeView>(); main queue only.

#include "UIKit/UIButton.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Extensions/UIKit/BouncingButton.hpp"

#include <memory>

namespace HRVResult {

class RetakeView : public AppSubView {
public:
    RetakeView();

    [[nodiscard]] std::string className() const override { return "RetakeView"; }

    const std::shared_ptr<UIImageView> iconImageView = std::make_shared<UIImageView>();
    const std::shared_ptr<UILabel> titleLabel = std::make_shared<UILabel>();
    const std::shared_ptr<UIImageView> separateImageView = std::make_shared<UIImageView>();
    const std::shared_ptr<UILabel> descriptionLabel = std::make_shared<UILabel>();
    const std::shared_ptr<UILabel> instructionLabel = std::make_shared<UILabel>();
    const std::shared_ptr<UIButton> continueButton = std::make_shared<UIButton>(UIButton::ButtonType::system);
    const std::shared_ptr<BouncingButton> retakeButton = std::make_shared<BouncingButton>();
    const std::shared_ptr<UILabel> retakeTitleLabel = std::make_shared<UILabel>();

protected:
    void setupViews() override;
    void setup() override;
};

} // namespace HRVResult
