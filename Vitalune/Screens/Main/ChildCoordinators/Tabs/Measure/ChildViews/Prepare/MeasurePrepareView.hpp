#pragma once
// The front layer of the measure screen while no finger lies on the lens: an opaque background,
// the camera circle, a title that cycles through three tips every 4 s, and the phone-and-finger
// picture. Moving it away fades all but the circle, which shrinks to 48 pt at the top edge;
// bringing it back undoes that. Made with make<PrepareView>(); main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/ChildViews/Prepare/MeasurePrepareInstructionView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/ChildViews/Prepare/MeasurePrepareSignalView.hpp"

#include "Rx/DisposeBag.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIViewPropertyAnimator.hpp"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace MeasurePrepare {

class PrepareView : public AppSubView {
public:
    static constexpr CGFloat signalSide = 174;
    static constexpr Foundation::TimeInterval tipInterval = 4;

    PrepareView();
    explicit PrepareView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "PrepareView"; }

    const std::shared_ptr<UIImageView> backgroundImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<SignalView> signalView = make<SignalView>();
    const std::shared_ptr<InstructionView> instructionView = make<InstructionView>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    // Set by the measure view around disappear() and appear().
    bool isDisappering = false;
    bool tipsShowing = true;
    const std::vector<std::string> tips;

    // Shows the first tip and then the next one every 4 s; nothing while tips are showing or
    // without tips.
    void startTips(const std::vector<std::string>& tips);
    void showNextTip(const std::vector<std::string>& tips);
    // Fades everything but the circle in 0.3 s and shrinks the circle to the top edge; nothing
    // while moved away.
    void disappear();
    // Undoes disappear() in 0.25 s; nothing unless moved away.
    void appear();

    [[nodiscard]] std::size_t index() const { return index_; }
    [[nodiscard]] const std::shared_ptr<UIViewPropertyAnimator>& alphaAnimator() const {
        return alphaAnimator_;
    }
    // The circle moved away: up 230, then scaled by 8/29 (174 pt becomes 48 pt).
    [[nodiscard]] static CGAffineTransform movedAwayTransform();

protected:
    void setupViews() override;
    void setup() override;

private:
    void animate(Foundation::TimeInterval duration, UIViewAnimationCurve curve, bool away);

    std::shared_ptr<UIViewPropertyAnimator> alphaAnimator_;
    std::optional<Rx::DisposeBag> progressTimerDisposeBag_;
    std::size_t index_ = 0;
};

} // namespace MeasurePrepare
