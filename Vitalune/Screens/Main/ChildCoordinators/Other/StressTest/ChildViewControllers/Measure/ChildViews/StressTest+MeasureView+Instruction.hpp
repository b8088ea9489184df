#pragma once
// The measuring screen's finger instruction: the back of a phone with a finger moving onto its
// camera, shown while the screen asks for the finger (the phone rises into place, then the finger
// follows) and slid away down when measuring runs. Invisible until first asked for. Made with
// make<StressTestMeasureInstructionView>(); main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/MeasureScreenState.hpp"

#include "UIKit/UIImageView.hpp"
#include "UIKit/UIViewPropertyAnimator.hpp"

#include <memory>
#include <string>

class StressTestMeasureInstructionView : public AppSubView {
public:
    using AppSubView::AppSubView;

    [[nodiscard]] std::string className() const override {
        return "StressTestMeasureInstructionView";
    }

    const std::shared_ptr<UIImageView> iphoneImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UIImageView> fingerImageView = Foundation::makeShared<UIImageView>();

    [[nodiscard]] MeasureScreenState measureScreenState() const { return measureScreenState_; }
    // Runs the state's animation every time it is set.
    void setMeasureScreenState(MeasureScreenState state);

    void draw(const CGRect& rect) override;

protected:
    void setupViews() override;
    void setup() override;

private:
    MeasureScreenState measureScreenState_ = MeasureScreenState::default_;
    bool didOnce_ = false;
    std::shared_ptr<UIViewPropertyAnimator> animator_;
};
