#pragma once
// The measuring screen's info alert: a blurred backdrop with a white card that says which heart
// rate is measured next. Showing it fades the backdrop in over 1 s while the card drops in from
// above the screen and settles with a small bounce; hiding fades it out while the card slides
// down. Invisible (alpha 0) and untouchable until shown. Made with
// make<StressTestMeasureInfoAlertView>(); main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Extensions/UIKit/BounceBottomButton.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/StressTestExercise.hpp"

#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIVisualEffectView.hpp"

#include <memory>
#include <string>

class StressTestMeasureInfoAlertView : public AppSubView {
public:
    static constexpr CGFloat buttonHeight = 48;

    using AppSubView::AppSubView;

    [[nodiscard]] std::string className() const override {
        return "StressTestMeasureInfoAlertView";
    }

    std::shared_ptr<UIVisualEffectView> visualEffectView;
    const std::shared_ptr<UIView> contentView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UIImageView> imageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> descriptionLabel = Foundation::makeShared<UILabel>();
    std::shared_ptr<BounceBottomButton> actionButton;

    // Fills the card for the exercise and brings the alert in; a second call drops it in again.
    void show(StressTestExercise::ExerciseType type);
    void hide();

protected:
    void setupViews() override;
    void setup() override;
};
