#pragma once
// The sheet that slides up from the bottom when one of the stress test's two measurements is done
// and says what comes next ("Ok" when the cool-down follows, "Continue" when the result does).
// Its button slides the sheet down again and then emits hideSubject; the view itself stays shown
// and can be shown again with new content. Made with make<StressTestMeasureCompletedView>(); main
// queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Extensions/UIKit/BounceBottomButton.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/StressTestExercise.hpp"

#include "Rx/PublishSubject.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"

#include <memory>
#include <string>
#include <variant>

class StressTestMeasureCompletedView : public AppSubView {
public:
    static constexpr const char* nextMeasureText =
        "Great Job! You've done the hard part. Now cool down and we'll take your second "
        "measurement.";
    static constexpr const char* lastMeasureText =
        "Now we have everything we need to calculate your Heart Recovery Rate.";

    using AppSubView::AppSubView;

    [[nodiscard]] std::string className() const override {
        return "StressTestMeasureCompletedView";
    }

    // The sheet's height and its icon's distance from the sheet's top, by layout class.
    [[nodiscard]] static CGFloat popupHeight(bool small) { return small ? 310 : 370; }
    [[nodiscard]] static CGFloat imageTop(bool small) { return small ? 25 : 40; }

    Rx::PublishSubject<std::monostate> hideSubject;
    const std::shared_ptr<UIImageView> imageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> descriptionLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIView> popupView = Foundation::makeShared<UIView>();
    std::shared_ptr<BounceBottomButton> actionButton;

    void show(StressTestExercise::ExerciseType type, bool goToNextMeasure);

    void draw(const CGRect& rect) override;

protected:
    void setupViews() override;
    void setup() override;

private:
    // Slides the sheet down and emits hideSubject at the end; the sheet ignores taps meanwhile,
    // so one press hands the step on once.
    void slideAway();
};
