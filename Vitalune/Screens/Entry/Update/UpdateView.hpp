#pragma once
// The update screen's view: "2.0 version is here", what is happening, the progress animation
// and the phone with the logo, on white. Main queue only.

#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"

#include <memory>

class UpdateView : public AppView {
public:
    using AppView::AppView;

    const std::shared_ptr<UILabel> titleLabel = std::make_shared<UILabel>();
    const std::shared_ptr<UILabel> topBodyLabel = std::make_shared<UILabel>();
    // TODO: the looping vector animation "Update_screen_animation" waits for the toolkit's
    // vector-animation view; its still image stands in.
    const std::shared_ptr<UIImageView> loadingView = std::make_shared<UIImageView>();
    const std::shared_ptr<UIImageView> phoneImageView = std::make_shared<UIImageView>();
    const std::shared_ptr<UIImageView> logoImageView = std::make_shared<UIImageView>();
    const std::shared_ptr<UILabel> bottomBodyLabel = std::make_shared<UILabel>();

protected:
    void setup() override;
};
