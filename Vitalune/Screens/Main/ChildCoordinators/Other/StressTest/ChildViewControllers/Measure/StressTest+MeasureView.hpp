#pragma once
// The measuring step's view: the state's title with a lamp, the heart rate ("00" until a beat),
// a status line, the progress bar that fills over the measurement, the pulse line, the state's
// tip, the finger instruction, the info alert card and the completed sheet. The step controller
// drives it with the view model's states. Main queue only.

#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/StressTestExercise.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/MeasureScreenState.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/MeasuringEkgState.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+MeasureState.hpp"

#include "Rx/PublishSubject.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"

#include <cstdint>
#include <memory>
#include <variant>

class BouncingButton;

// The card that tells which heart rate is measured now.
class StressTestMeasureInfoAlertView : public AppSubView {
public:
    using AppSubView::AppSubView;

    const std::shared_ptr<UIView> cardView = std::make_shared<UIView>();
    const std::shared_ptr<UIImageView> imageView = std::make_shared<UIImageView>();
    const std::shared_ptr<UILabel> titleLabel = std::make_shared<UILabel>();
    const std::shared_ptr<UILabel> descriptionLabel = std::make_shared<UILabel>();

    void show(StressTestExercise::ExerciseType type);
    void hide();

protected:
    void setup() override;
};

// The sheet that rises when a measurement is done; its button slides it down again and then
// emits hideSubject.
class StressTestMeasureCompletedView : public AppSubView {
public:
    using AppSubView::AppSubView;

    static constexpr const char* nextMeasureText =
        "Great Job! You've done the hard part. Now cool down and we'll take your second "
        "measurement.";
    static constexpr const char* lastMeasureText =
        "Now we have everything we need to calculate your Heart Recovery Rate.";

    Rx::PublishSubject<std::monostate> hideSubject;
    const std::shared_ptr<UIImageView> imageView = std::make_shared<UIImageView>();
    const std::shared_ptr<UILabel> titleLabel = std::make_shared<UILabel>();
    const std::shared_ptr<UILabel> descriptionLabel = std::make_shared<UILabel>();
    std::shared_ptr<BouncingButton> button;

    void show(StressTestExercise::ExerciseType type, bool goToNextMeasure);
    void hide();

protected:
    void setup() override;
};

class StressTestMeasureView : public AppView {
public:
    using AppView::AppView;

    const std::shared_ptr<UIButton> backgroundButton = std::make_shared<UIButton>();
    const std::shared_ptr<UIButton> closeButton = std::make_shared<UIButton>();
    const std::shared_ptr<UIView> lampView = std::make_shared<UIView>();
    const std::shared_ptr<UILabel> titleLabel = std::make_shared<UILabel>();
    const std::shared_ptr<UIImageView> heartImageView = std::make_shared<UIImageView>();
    const std::shared_ptr<UILabel> valueLabel = std::make_shared<UILabel>();
    const std::shared_ptr<UILabel> unitLabel = std::make_shared<UILabel>();
    const std::shared_ptr<UILabel> statusLabel = std::make_shared<UILabel>();
    const std::shared_ptr<UIView> progressTrackView = std::make_shared<UIView>();
    const std::shared_ptr<UIView> progressFillView = std::make_shared<UIView>();
    const std::shared_ptr<UIImageView> gridImageView = std::make_shared<UIImageView>();
    const std::shared_ptr<UIImageView> pulseImageView = std::make_shared<UIImageView>();
    const std::shared_ptr<UILabel> tipLabel = std::make_shared<UILabel>();
    const std::shared_ptr<UIImageView> iphoneImageView = std::make_shared<UIImageView>();
    const std::shared_ptr<UIImageView> fingerImageView = std::make_shared<UIImageView>();
    std::shared_ptr<StressTestMeasureInfoAlertView> infoAlertView;
    std::shared_ptr<StressTestMeasureCompletedView> completedView;

    [[nodiscard]] MeasureScreenState measureScreenState() const { return measureScreenState_; }
    void setMeasureScreenState(MeasureScreenState state);
    void configure(const HealthMonitor::MeasureState& state);
    void configure(const MeasuringEkgState& ekgState, std::int64_t duration);
    // Hides the progress bar (the measurement is done).
    void hideProgress();

protected:
    void setupViews() override;
    void setup() override;

private:
    void setCloseVisible(bool visible);

    MeasureScreenState measureScreenState_ = MeasureScreenState::default_;
    bool progressRunning_ = false;
    std::int64_t pulseFrame_ = 0;
};
