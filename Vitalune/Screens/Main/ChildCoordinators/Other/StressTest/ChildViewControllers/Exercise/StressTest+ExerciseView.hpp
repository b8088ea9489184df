#pragma once
// The exercise step's view, shown for the active exercise (a looping video, a 3-second
// "GET READY" countdown, then 30 seconds with pause and resume) and for the cool-down (the
// 30 seconds alone). The countdown starts 1.3 s after the first draw; the progress panel's
// completedSubject tells the end and playStateSubject each pause (false) and resume (true).
// Main queue only.
//
//   prepare waiting ─1.3 s─▶ prepare 3, 2, 1 ─▶ "Go" ─1 s─▶ exercise waiting ─0.5 s─▶
//   exercise 30 … 1 (pausable) ─▶ done (completedSubject)

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/StressTestExercise.hpp"

#include "Rx/Observable.hpp"
#include "Rx/PublishSubject.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"

#include <cstdint>
#include <memory>
#include <variant>

class AVPlayerLayer;
class BouncingButton;
class StressTestCircularProgressView;

// The round pause / play button of the exercise countdown.
class StressTestExercisePlayButton : public AppSubView {
public:
    using AppSubView::AppSubView;

    bool isPause = true;
    std::shared_ptr<BouncingButton> button;
    const std::shared_ptr<UIImageView> imageView = Foundation::makeShared<UIImageView>();

    // The play state after each tap (true: running).
    [[nodiscard]] Rx::Observable<bool> bindTap();
    void update();

protected:
    void setupViews() override;
    void setup() override;
};

// The 3-second "GET READY" panel.
class StressTestExercisePrepareView : public AppSubView {
public:
    using AppSubView::AppSubView;

    static constexpr std::int64_t duration = 3;
    Rx::PublishSubject<std::monostate> completedSubject;
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    std::shared_ptr<StressTestCircularProgressView> circularProgressView;
    const std::shared_ptr<UILabel> progressLabel = Foundation::makeShared<UILabel>();

    void start();

protected:
    void setupViews() override;
    void setup() override;
};

// The 30-second exercise panel.
class StressTestExerciseProgressView : public AppSubView {
public:
    using AppSubView::AppSubView;

    static constexpr std::int64_t duration = 30;
    Rx::PublishSubject<std::monostate> completedSubject;
    Rx::PublishSubject<bool> playStateSubject;
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> subtitleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> descriptionLabel = Foundation::makeShared<UILabel>();
    std::shared_ptr<StressTestCircularProgressView> circularProgressView;
    const std::shared_ptr<UILabel> progressLabel = Foundation::makeShared<UILabel>();
    std::shared_ptr<StressTestExercisePlayButton> playButton;

    void configure(StressTestExercise::ExerciseType type);
    void animateAppearance();
    void start();
    void updateCountdown(std::int64_t elapsed);

protected:
    void setupViews() override;
    void setup() override;
};

class StressTestExerciseView : public AppView {
public:
    using AppView::AppView;

    const std::shared_ptr<UIImageView> imageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UIView> videoView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UIButton> closeButton = Foundation::makeShared<UIButton>();
    std::shared_ptr<StressTestExercisePrepareView> prepareView;
    std::shared_ptr<StressTestExerciseProgressView> progressView;
    bool isReadyState = false;
    bool didOnce = false;

    void configure(const StressTestExercise& exercise);
    void draw(const CGRect& rect) override;
    void layoutSubviews() override;

protected:
    void setupViews() override;
    void setup() override;

private:
    std::shared_ptr<AVPlayerLayer> videoLayer_;
};
