#pragma once
// The one screen of the heart-risk test. Without a stored result it asks the questions, merging
// each answer into the risk inputs; 150 ms after the last one it works out the risk, the key
// factors and the advice, has the result stored, shows the processing overlay (the bar faded to
// 0.001) and two seconds later the result page. With a stored result it opens on that result,
// recalculated. Retake starts the questions again from the default answers with the same
// calculator. Made by its coordinator; main queue only.

#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Models/HeartRisk/VitaluneRisk+Algorithm.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/HeartRiskTestView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/HeartRiskTestViewModel.hpp"

#include <memory>
#include <optional>
#include <vector>

class AppBarButtonItem;
class UILabel;

class HeartRiskTestViewController
    : public AppViewController<HeartRiskTestView, HeartRiskTestViewModel> {
public:
    HeartRiskTestViewController();

    const std::shared_ptr<UILabel> titleLabel;
    const std::shared_ptr<AppBarButtonItem> closeNavButton;
    const std::shared_ptr<AppBarButtonItem> helpNavButton;
    [[nodiscard]] const VitaluneRisk::UserParameters& userParameters() const {
        return userParameters_;
    }
    [[nodiscard]] const VitaluneRisk::Algorithm& algorithm() const { return algorithm_; }

    [[nodiscard]] NavigationBarStyle navigationBarStyle() const override;
    [[nodiscard]] LeftBarItem leftBarItem() const override;
    [[nodiscard]] std::shared_ptr<UIBarButtonItem> rightBarButtonItem() const override;
    void bind() override;

    void applyStepParameters(const VitaluneRisk::StepUserParameters& step);
    void finishTest(const VitaluneRisk::StepUserParameters& step,
                    const std::vector<HeartRiskTest::Step>& ignoredSteps);
    // "Risk_test_closed" with the open question; nothing on the result page or after the last
    // answer.
    void trackClosed();
    void retakeTest();
    void setNavigationBarAlpha(CGFloat alpha);

private:
    [[nodiscard]] std::optional<VitaluneUser> currentProfile() const;
    void setTitleKey(const char* key);

    VitaluneRisk::UserParameters userParameters_;
    VitaluneRisk::Algorithm algorithm_;
};
