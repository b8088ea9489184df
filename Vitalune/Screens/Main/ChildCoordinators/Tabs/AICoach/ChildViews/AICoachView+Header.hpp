#pragma once
// The coach chat's title bar, shown over the top of the chat once the conversation has started:
// "Vitalune AI Coach" and the button that starts a new chat (whose taps the screen's controller
// observes). 96 points high on a device with a notch, 80 otherwise. Made with make<HeaderView>();
// main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"

#include "UIKit/UIButton.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"

#include <memory>

namespace AICoachView {

class HeaderView : public AppSubView {
public:
    HeaderView();

    [[nodiscard]] std::string className() const override { return "AICoachView.HeaderView"; }

    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIButton> refreshButton;
    const std::shared_ptr<UIImageView> separateImageView = Foundation::makeShared<UIImageView>();

protected:
    void setupViews() override;
    void setup() override;
};

} // namespace AICoachView
