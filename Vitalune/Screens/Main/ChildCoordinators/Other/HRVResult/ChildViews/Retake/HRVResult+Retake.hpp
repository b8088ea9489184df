#pragma once
// The retake banner: an orange card that says the measurement looks doubtful, how to measure
// well, and offers to continue with it or to retake it. Its height follows its texts; its width
// comes from its owner, which inserts and removes it and observes its two buttons. Made with
// make<RetakeView>(); main queue only.

#include "Foundation/Shared.hpp"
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

    const std::shared_ptr<UIImageView> iconImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIImageView> separateImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> descriptionLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> instructionLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIButton> continueButton =
        Foundation::makeShared<UIButton>(UIButton::ButtonType::system);
    const std::shared_ptr<BouncingButton> retakeButton = Foundation::makeShared<BouncingButton>();
    const std::shared_ptr<UILabel> retakeTitleLabel = Foundation::makeShared<UILabel>();

protected:
    void setupViews() override;
    void setup() override;
};

} // namespace HRVResult
