#pragma once
// The update screen's view: "2.0 version is here", what is happening, the progress animation
// and the phone with the logo, on white. Main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "VectorAnimation/AnimationView.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"

#include <memory>

class UpdateView : public AppView {
public:
    using AppView::AppView;

    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> topBodyLabel = Foundation::makeShared<UILabel>();
    // The vector animation "Update_screen_animation", looping from creation, paused while the app
    // is in the background and going on on return.
    const std::shared_ptr<VectorAnimation::AnimationView> loadingView =
        VectorAnimation::AnimationView::make("Update_screen_animation");
    const std::shared_ptr<UIImageView> phoneImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UIImageView> logoImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> bottomBodyLabel = Foundation::makeShared<UILabel>();

protected:
    void setup() override;
};
