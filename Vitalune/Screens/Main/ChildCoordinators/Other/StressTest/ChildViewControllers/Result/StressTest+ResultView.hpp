#pragma once
// The stress test's result: a fixed header ("Vitalune Stress Test" and the info button) over a
// scrolling white card of three panels (the gauge of the active heart rate with the grade, the
// heart-rate drop with the grade's text, and the "Ideal Drop" and "Active HR" tiles), the
// save-and-retake bar pinned to the bottom, and the information overlay above everything. The
// header turns white with its line once the content has scrolled under it. The result step's
// controller owns it as its root view and configures it once. Main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Result/ChildViews/StressTest+ResultView+Header.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Result/ChildViews/StressTest+ResultView+SaveRetake.hpp"

#include <memory>

class GradientView;
class OneTouchScrollView;
class StressTestResultGraphView;
class StressTestResultHeartRateDropView;
class StressTestResultInfoView;
class StressTestResultValueView;
class UIStackView;
struct StressTestResultConfiguration;

class StressTestResultView : public AppView {
public:
    using AppView::AppView;

    // The gap between the header and the card at rest (points).
    static constexpr CGFloat contentTopGap = 20;

    std::shared_ptr<GradientView> backgroundImageView;
    std::shared_ptr<StressTestResultHeaderView> headerView;
    std::shared_ptr<OneTouchScrollView> scrollView;
    std::shared_ptr<UIStackView> stackView;
    const std::shared_ptr<UIView> contentBgView = Foundation::makeShared<UIView>();
    std::shared_ptr<StressTestResultGraphView> graphView;
    std::shared_ptr<StressTestResultHeartRateDropView> heartRateDropView;
    std::shared_ptr<StressTestResultValueView> valueView;
    std::shared_ptr<StressTestResultSaveRetakeView> saveRetakeView;
    std::shared_ptr<StressTestResultInfoView> infoView;

    // Fills the panels; the tiles are appended, so it is called once.
    void configure(const StressTestResultConfiguration& configuration);
    void layoutSubviews() override;

protected:
    void setupViews() override;
    void setup() override;

private:
    void bind();
};
