#pragma once
// The retake screen: a measurement was thrown away for low accuracy, and the description says why
// when the engine refused it (a finger shift or a pulse lost, a rate its rhythm contradicts).
// "Continue" pops back to the measure screen (which starts a new measurement), the close button
// asks to end the flow. A heavy haptic plays each time it is about to appear. Main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/AppViewModel.hpp"
#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+RetakeReason.hpp"

#include "Rx/PublishSubject.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"

#include <memory>
#include <optional>
#include <variant>

class BouncingButton;
class GradientView;

class MeasureRetakeView : public AppView {
public:
    using AppView::AppView;

    std::shared_ptr<GradientView> backgroundImageView;
    const std::shared_ptr<UIImageView> iconImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UIView> contentView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> descriptionLabel = Foundation::makeShared<UILabel>();
    std::shared_ptr<BouncingButton> retakeButton;
    const std::shared_ptr<UIButton> cancelButton = Foundation::makeShared<UIButton>();
    bool didOnce = false;

    void draw(const CGRect& rect) override;
    void animateIconIn();
    // The description for the reason: its own text, or the low-accuracy warning without one.
    void configure(const std::optional<HealthMonitor::RetakeReason>& reason);

protected:
    void setupViews() override;
};

class MeasureRetakeViewController : public AppViewController<MeasureRetakeView, AppViewModel> {
public:
    Rx::PublishSubject<std::monostate> closeSubject;
    Rx::PublishSubject<std::monostate> willDismissSubject;
    // Why the measurement is to be taken again; set before the screen loads.
    std::optional<HealthMonitor::RetakeReason> retakeReason;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
};
