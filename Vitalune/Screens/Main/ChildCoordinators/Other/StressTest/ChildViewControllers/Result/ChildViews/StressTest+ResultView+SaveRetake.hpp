#pragma once
// The result screen's way out: a 311 × 60 "Save and Exit" and under it the underlined "Retake
// test", over a grey fade that reaches a fifth of the bar's height above its top so that the
// content scrolls away beneath it. The result view pins it to its bottom; the result step's
// controller observes the two buttons. Pressing "Retake test" dims its title and line. Main
// queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"

#include "UIKit/UIButton.hpp"
#include "UIKit/UIImageView.hpp"

#include <functional>
#include <memory>
#include <optional>

class BounceBottomButton;
class GradientView;

// A text button that tells each change of its highlighted state.
class StressTestRetakeButton : public UIButton {
public:
    using UIButton::UIButton;
    void setHighlighted(bool highlighted) override;
    std::function<void(bool highlighted)> highlightChanged;
};

class StressTestResultSaveRetakeView : public AppSubView {
public:
    using AppSubView::AppSubView;

    std::shared_ptr<GradientView> firstGradientView;
    std::shared_ptr<GradientView> secondGradientView;
    std::shared_ptr<BounceBottomButton> saveAndExitButton;
    const std::shared_ptr<StressTestRetakeButton> retakeButton =
        Foundation::makeShared<StressTestRetakeButton>();
    const std::shared_ptr<UIImageView> retakeUnderlineView = Foundation::makeShared<UIImageView>();

protected:
    void setupViews() override;
    void setup() override;

private:
    void showHighlight(bool highlighted);

    std::optional<bool> shownHighlight_;
};
