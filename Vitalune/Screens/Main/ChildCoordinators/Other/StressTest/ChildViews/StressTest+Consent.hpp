#pragma once
// The stress test's one-time health notice: a blurred backdrop over the start view and a white
// card with "Notice", a line, the warning and "Ok". It falls in from above (0.5 s) when shown;
// "Ok" slides it out to the left (0.25 s) and reports the acceptance 0.15 s after the press, a
// backdrop tap slides it out without a report. Once leaving it ignores "Ok" and the backdrop
// until shown again, so one press gives one acceptance. Main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Reusable/ConsentURLType.hpp"

#include "Rx/PublishSubject.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"

#include <memory>
#include <variant>

class BouncingButton;
class KXHyperLabel;
class UIVisualEffectView;

class StressTestConsentView : public AppSubView {
public:
    using AppSubView::AppSubView;

    static constexpr const char* warningText =
        "We do not recommend this stress test for people with health problems. Please do not take "
        "this test if you have any contraindications.";

    Rx::PublishSubject<ConsentURLType> openURLSubject;
    Rx::PublishSubject<std::monostate> acceptButtonTapped;
    std::shared_ptr<UIVisualEffectView> visualEffectView;
    const std::shared_ptr<UIView> contentView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UILabel> noticeLabelTitle = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIImageView> separateLineImageView =
        Foundation::makeShared<UIImageView>();
    std::shared_ptr<KXHyperLabel> infoLabel;
    std::shared_ptr<BouncingButton> acceptButton;

    // Fades the backdrop in while the card falls from one view height above into the centre.
    void show();
    // Fades everything out while the card slides left, then hides the view; with `accepted`,
    // acceptButtonTapped emits 0.15 s after the call.
    void hide(bool accepted);

    [[nodiscard]] bool isLeaving() const { return isLeaving_; }

protected:
    void setupViews() override;
    void setup() override;

private:
    bool isLeaving_ = false;
};
