#pragma once
// The stress test's result: the header "Vitalune Stess Test", a card with the gauge of the active
// heart rate and its grade, the heart-rate drop with the grade's text, the "Ideal Drop" and
// "Active HR" tiles, and the save-and-retake bar pinned at the bottom. A failed result shows "-"
// instead of the drop. Main queue only.

#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/StressTestResultConfiguration.hpp"

#include "UIKit/UIButton.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"

#include <memory>

class BounceBottomButton;
class StressTestResultGaugeView;

// The bottom bar: "Save and Exit" and "Retake test".
class StressTestResultSaveRetakeView : public AppSubView {
public:
    using AppSubView::AppSubView;

    std::shared_ptr<BounceBottomButton> saveAndExitButton;
    const std::shared_ptr<UIButton> retakeButton = std::make_shared<UIButton>();

protected:
    void setup() override;
};

class StressTestResultView : public AppView {
public:
    using AppView::AppView;

    const std::shared_ptr<UILabel> headerTitleLabel = std::make_shared<UILabel>();
    const std::shared_ptr<UIButton> infoButton = std::make_shared<UIButton>();
    const std::shared_ptr<UIView> cardView = std::make_shared<UIView>();
    std::shared_ptr<StressTestResultGaugeView> gaugeView;
    const std::shared_ptr<UILabel> gradeLabel = std::make_shared<UILabel>();
    const std::shared_ptr<UILabel> gradeRangeLabel = std::make_shared<UILabel>();
    const std::shared_ptr<UILabel> dropTitleLabel = std::make_shared<UILabel>();
    const std::shared_ptr<UIImageView> dropImageView = std::make_shared<UIImageView>();
    const std::shared_ptr<UILabel> dropValueLabel = std::make_shared<UILabel>();
    const std::shared_ptr<UILabel> dropUnitLabel = std::make_shared<UILabel>();
    const std::shared_ptr<UILabel> gradeTextLabel = std::make_shared<UILabel>();
    const std::shared_ptr<UILabel> idealTitleLabel = std::make_shared<UILabel>();
    const std::shared_ptr<UILabel> idealValueLabel = std::make_shared<UILabel>();
    const std::shared_ptr<UILabel> activeTitleLabel = std::make_shared<UILabel>();
    const std::shared_ptr<UILabel> activeValueLabel = std::make_shared<UILabel>();
    std::shared_ptr<StressTestResultSaveRetakeView> saveRetakeView;

    void configure(const StressTestResultConfiguration& configuration);

protected:
    void setupViews() override;
    void setup() override;
};
