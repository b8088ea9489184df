/*
 * Runs the exercise step as a chain of delayed main-queue calls and subjects. The first draw
 * starts either the prepare panel or, for the cool-down, the progress panel; the prepare panel's
 * completion swaps in the progress panel and starts it. Each panel turns its ring's elapsed
 * seconds into a remaining count. Play button taps go through the progress panel to both the ring
 * and the close button. configure() has to come before the first draw, which picks the countdown
 * from isReadyState.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Exercise/StressTest+ExerciseView.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/Async.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Extensions/UIKit/BouncingButton.hpp"
#include "Vitalune/Extensions/UIKit/UIView+Animations.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Exercise/ReusableViews/StressTest+ExerciseView+CircularProgress.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/StressTestStyle.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/StressTestVideoLayer.hpp"

#include "AVFoundation/AVPlayerLayer.hpp"
#include "CoreGraphics/CGAffineTransform.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UILayoutGuide.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIImage.hpp"

namespace {

namespace StressStyle = StressTestStyle;

std::shared_ptr<StressTestCircularProgressView> makeRing() {
    return Foundation::makeShared<StressTestCircularProgressView>(
        StressStyle::color("#E7EFF9"), StressStyle::color("primary_button_blue"), 8);
}

// The label shows the full count from the beginning, as the ring's first report is not passed on.
void styleCountLabel(UILabel& label, std::int64_t first) {
    label.setFont(StressStyle::font("Poppins-SemiBold", 24));
    label.setTextColor(StressStyle::color("primary_medium_black"));
    label.setText(std::to_string(first));
}

// Both constraints refer to superviews, so the ring must already be in its panel and the label in
// the ring.
void placeRing(const std::shared_ptr<StressTestCircularProgressView>& ring,
               const std::shared_ptr<UILabel>& label) {
    ring->makeConstraints([](ConstraintMaker& make) {
        make.size().equalTo(CGSize{64, 64});
        make.top().equalToSuperview().offset(50);
        make.right().equalToSuperview().offset(-30);
    });
    label->makeConstraints([](ConstraintMaker& make) { make.center().equalToSuperview(); });
}

// The ring's reports without repeats, the first one (the start's 0) dropped.
Rx::Observable<std::int64_t> countdownReports(StressTestCircularProgressView& ring) {
    // The order matters, because subscribers take a 0 for the end. Reports of 0, 0, 1, 2, 0 come
    // out as 1, 2, 0; skipping before removing repeats would let the second starting 0 through.
    return ring._progressSubject.asObservable().distinctUntilChanged().skip(1);
}

} // namespace

void StressTestExercisePlayButton::setupViews() {
    button = Foundation::makeShared<BouncingButton>();
    // Half of the 68 pt side set in setup(), which makes the button a circle.
    button->layer()->setCornerRadius(34);
    button->setClipsToBounds(true);
    button->setAdjustsImageWhenHighlighted(false);
    button->setScale(0.95);
    button->setSpringBounciness(10);
    imageView->setContentMode(UIViewContentMode::scaleAspectFill);
}

void StressTestExercisePlayButton::setup() {
    AppSubView::setup();
    setBackgroundColor(UIColor::clearColor());
    addSubview(button);
    button->addSubview(imageView);
    makeConstraints([](ConstraintMaker& make) { make.size().equalTo(CGSize{68, 68}); });
    button->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    imageView->makeConstraints([](ConstraintMaker& make) {
        make.size().equalTo(CGSize{29, 29});
        make.center().equalToSuperview();
    });
    // True means the countdown is running and the button offers a pause, so the first tap yields
    // false.
    isPause = true;
    update();
}

void StressTestExercisePlayButton::update() {
    button->setBackgroundColor(StressStyle::color(isPause ? "#E7EFF9" : "primary_button_blue"));
    imageView->setImage(
        UIImage::named(isPause ? "Stress/Exercise/ico_pause" : "Stress/Exercise/ico_play"));
    // The play image sits 5 pt right of the centre. A transform stays until it is replaced, so the
    // pause image needs the identity to return to the middle.
    imageView->setTransform(isPause ? CGAffineTransform::identity()
                                    : CGAffineTransform::translation(5, 0));
}

// The flip happens inside the stream, once for each subscriber, so subscribe just once: with two
// subscribers a single tap would flip the state twice and leave it unchanged.
Rx::Observable<bool> StressTestExercisePlayButton::bindTap() {
    const auto weak = std::weak_ptr<StressTestExercisePlayButton>(
        std::static_pointer_cast<StressTestExercisePlayButton>(shared_from_this()));
    return tap(button).compactMap([weak](const std::monostate&) -> std::optional<bool> {
        const auto self = weak.lock();
        // An empty result is filtered out by compactMap, so a tap after the button has gone sends
        // nothing.
        if (!self) return std::nullopt;
        self->isPause = !self->isPause;
        self->update();
        return self->isPause;
    });
}

void StressTestExercisePrepareView::setupViews() {
    titleLabel->setText("GET READY");
    titleLabel->setFont(StressStyle::font("Poppins-SemiBold", 20));
    titleLabel->setTextColor(StressStyle::color("primary_medium_black"));
    circularProgressView = makeRing();
    styleCountLabel(*progressLabel, duration);
}

void StressTestExercisePrepareView::setup() {
    AppSubView::setup();
    setBackgroundColor(UIColor::clearColor());
    addSubview(titleLabel);
    addSubview(circularProgressView);
    circularProgressView->addSubview(progressLabel);
    placeRing(circularProgressView, progressLabel);
    titleLabel->makeConstraints([this](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(30);
        make.centerY().equalTo(circularProgressView->centerYAnchor());
    });
    // Sets the arc to empty without any report; the countdown itself waits for start().
    circularProgressView->animate(0, 0);
    const auto weak = std::weak_ptr<StressTestExercisePrepareView>(
        std::static_pointer_cast<StressTestExercisePrepareView>(shared_from_this()));
    countdownReports(*circularProgressView)
        .subscribe([weak](const std::int64_t& elapsed) {
            const auto self = weak.lock();
            if (!self) return;
            // Elapsed 1 shows "2" and elapsed 2 shows "1". A 0 here is the ring's closing report,
            // as the starting one was dropped.
            if (elapsed != 0) {
                self->progressLabel->setText(std::to_string(duration - elapsed));
                return;
            }
            self->progressLabel->setText("Go");
            // "Go" stays up for a second before the exercise view is told to change panels. If the
            // panel is released in that time, nothing is sent.
            Async::main(1, [weak] {
                if (const auto self = weak.lock()) self->completedSubject.onNext({});
            });
        })
        .disposed(disposeBag);
}

// The target 1 is a full circle, so the shown fraction times the duration gives the elapsed
// seconds.
void StressTestExercisePrepareView::start() { circularProgressView->animate(1, duration); }

void StressTestExerciseProgressView::setupViews() {
    titleLabel->setFont(StressStyle::font("Poppins-SemiBold", 20));
    titleLabel->setTextColor(StressStyle::color("primary_medium_black"));
    subtitleLabel->setFont(StressStyle::font("Poppins-Regular", 16));
    subtitleLabel->setTextColor(StressStyle::color("primary_gray"));
    descriptionLabel->setFont(StressStyle::font("Poppins-Regular", 14));
    descriptionLabel->setTextColor(StressStyle::color("primary_medium_black"));
    descriptionLabel->setTextAlignment(NSTextAlignment::center);
    descriptionLabel->setNumberOfLines(0);
    circularProgressView = makeRing();
    styleCountLabel(*progressLabel, duration);
    playButton = make<StressTestExercisePlayButton>();
    // Locked until start(), so that a tap cannot stop the ring's clock or flip the icon before
    // there is a countdown to pause.
    playButton->setUserInteractionEnabled(false);
}

void StressTestExerciseProgressView::setup() {
    AppSubView::setup();
    setBackgroundColor(UIColor::clearColor());
    for (const auto& part : std::vector<std::shared_ptr<UIView>>{
             titleLabel, subtitleLabel, descriptionLabel, circularProgressView, playButton})
        addSubview(part);
    circularProgressView->addSubview(progressLabel);
    placeRing(circularProgressView, progressLabel);
    titleLabel->makeConstraints([this](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(30);
        // Raised 5 pt above the ring's centre to leave room for the subtitle below; configure()
        // cancels this for the cool-down.
        make.centerY().equalTo(circularProgressView->centerYAnchor()).offset(-5);
    });
    subtitleLabel->makeConstraints([this](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(30);
        make.top().equalTo(titleLabel->bottomAnchor());
    });
    descriptionLabel->makeConstraints([this](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(50);
        make.right().equalToSuperview().offset(-50);
        make.top().equalTo(circularProgressView->bottomAnchor()).offset(20);
    });
    playButton->makeConstraints([this](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.bottom()
            .equalTo(safeAreaLayoutGuide()->bottomAnchor())
            .offset(Device::isCompactLayout() ? -16 : -20);
    });
    // Empties the arc before the subscription below; a zero-second animation reports nothing, so
    // the countdown filter still meets the real start first.
    circularProgressView->animate(0, 0);
    const auto weak = std::weak_ptr<StressTestExerciseProgressView>(
        std::static_pointer_cast<StressTestExerciseProgressView>(shared_from_this()));
    countdownReports(*circularProgressView)
        .subscribe([weak](const std::int64_t& elapsed) {
            if (const auto self = weak.lock()) self->updateCountdown(elapsed);
        })
        .disposed(disposeBag);
    // The one subscription to the button. Each new state is first published for the exercise view
    // and then applied to the ring, whose frozen clock also holds the seconds still.
    playButton->bindTap()
        .subscribe([weak](const bool& running) {
            const auto self = weak.lock();
            if (!self) return;
            self->playStateSubject.onNext(running);
            if (running)
                self->circularProgressView->resume();
            else
                self->circularProgressView->pause();
        })
        .disposed(disposeBag);
}

// The active branch returns without touching the title's transform or the play button's
// visibility, so it relies on a panel that was not set up for the cool-down before.
void StressTestExerciseProgressView::configure(StressTestExercise::ExerciseType type) {
    if (type == StressTestExercise::ExerciseType::active) {
        titleLabel->setText("TWISTING PUNCHES");
        subtitleLabel->setText("Go!");
        descriptionLabel->setText("");
        return;
    }
    titleLabel->setText("COOL DOWN");
    subtitleLabel->setText("");
    descriptionLabel->setText("Now, we need another heart rate to measure the difference.");
    // With an empty subtitle the title moves down 5 pt, which cancels the -5 offset from setup()
    // and puts it level with the ring's centre.
    titleLabel->setTransform(CGAffineTransform::translation(0, 5));
    // The cool-down therefore cannot be paused, and playStateSubject stays silent during it.
    playButton->setHidden(true);
    const std::weak_ptr<UILabel> title = titleLabel;
    Async::main(0.5, [title] {
        if (const auto label = title.lock()) shake(*label, SimpleAnimationEdge::none, 0.15, 0.6, 0);
    });
}

void StressTestExerciseProgressView::animateAppearance() {
    shake(*titleLabel, SimpleAnimationEdge::none, 0.15, 0.6, 0);
    shake(*subtitleLabel, SimpleAnimationEdge::none, 0.15, 0.6, 0);
    // Starts the button one panel height below its place and lets it slide up. The height comes
    // from the current frame, so the panel has to be laid out by now.
    playButton->setTransform(CGAffineTransform::translation(0, frame().size.height));
    const std::weak_ptr<StressTestExercisePlayButton> button = playButton;
    UIView::animate(0.5, [button] {
        if (const auto view = button.lock()) view->setTransform(CGAffineTransform::identity());
    });
}

// Unlocks the pause button together with the countdown, since pausing makes sense only once the
// ring is moving.
void StressTestExerciseProgressView::start() {
    circularProgressView->animate(1, duration);
    playButton->setUserInteractionEnabled(true);
}

void StressTestExerciseProgressView::updateCountdown(std::int64_t elapsed) {
    // The end shows either as the ring's closing 0 or as a full 30, which a frame just before the
    // end rounds to: 0.99 × 30 = 29.7 becomes 30.
    if (elapsed == 0 || duration - elapsed == 0) {
        progressLabel->setText("");
        completedSubject.onNext({});
        return;
    }
    // After 12 elapsed seconds this shows 18.
    progressLabel->setText(std::to_string(duration - elapsed));
}

void StressTestExerciseView::setupViews() {
    setBackgroundColor(UIColor::whiteColor());
    setClipsToBounds(true);
    imageView->setContentMode(UIViewContentMode::scaleAspectFill);
    imageView->setClipsToBounds(true);
    videoView->setHidden(true);
    // If the image cannot be found, the button stays without one but still takes taps.
    if (const auto image = UIImage::named("Stress/ico_close"))
        closeButton->setImage(image->withRenderingMode(UIImage::RenderingMode::alwaysOriginal));
    closeButton->setAccessibilityIdentifier("stressTest.exercise.close");
    prepareView = make<StressTestExercisePrepareView>();
    progressView = make<StressTestExerciseProgressView>();
}

void StressTestExerciseView::setup() {
    AppView::setup();
    addSubview(imageView);
    addSubview(prepareView);
    addSubview(progressView);
    // Added last, so it lies above the image and both panels and receives its touches.
    addSubview(closeButton);
    imageView->addSubview(videoView);
    imageView->makeConstraints([](ConstraintMaker& make) {
        make.top().left().right().equalToSuperview();
        make.height().equalToSuperview().multipliedBy(0.7);
    });
    videoView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    // Both panels fill the same area, the 30 % of the height left under the image, so just one of
    // them may be visible at a time.
    for (const auto& panel : std::vector<std::shared_ptr<UIView>>{prepareView, progressView})
        panel->makeConstraints([this](ConstraintMaker& make) {
            make.left().right().bottom().equalToSuperview();
            make.top().equalTo(imageView->bottomAnchor());
        });
    closeButton->makeConstraints([this](ConstraintMaker& make) {
        make.size().equalTo(CGSize{44, 44});
        make.top().equalTo(safeAreaLayoutGuide()->topAnchor());
        make.right().equalToSuperview().offset(-8);
    });
    // The view owns the panels whose subjects it listens to, so the closures hold it weakly to
    // avoid a cycle.
    const auto weak = std::weak_ptr<StressTestExerciseView>(
        std::static_pointer_cast<StressTestExerciseView>(shared_from_this()));
    prepareView->completedSubject.asObservable()
        .subscribe([weak](const std::monostate&) {
            const auto self = weak.lock();
            if (!self) return;
            self->isReadyState = false;
            self->prepareView->setHidden(true);
            self->progressView->setHidden(false);
            self->closeButton->setHidden(true);
            const std::weak_ptr<StressTestExerciseProgressView> panel = self->progressView;
            // The wait matches the 0.5 s slide of the play button, so the countdown begins and
            // pausing unlocks about when the button arrives.
            Async::main(0.5, [panel] {
                if (const auto view = panel.lock()) view->start();
            });
            self->progressView->animateAppearance();
        })
        .disposed(disposeBag);
    progressView->playStateSubject.asObservable()
        .subscribe([weak](const bool& running) {
            // During the exercise the close button can be reached only while the countdown is
            // paused.
            if (const auto self = weak.lock()) self->closeButton->setHidden(running);
        })
        .disposed(disposeBag);
}

// Expects the panels to exist already. The active exercise shows the prepare panel and the close
// button and hides the progress panel; the cool-down does the reverse.
void StressTestExerciseView::configure(const StressTestExercise& exercise) {
    progressView->configure(exercise.type);
    imageView->setImage(exercise.thumbnail);
    // Kept as a member because every later layout pass has to fit the layer again.
    videoLayer_ = exercise.layer;
    attachVideoLayer(*this, *videoView, videoLayer_);
    isReadyState = exercise.type == StressTestExercise::ExerciseType::active;
    prepareView->setHidden(exercise.type == StressTestExercise::ExerciseType::coolDown);
    progressView->setHidden(isReadyState);
    // For the cool-down the close button stays hidden throughout, because its hidden play button
    // never sends a pause.
    closeButton->setHidden(!isReadyState);
}

// Constraints resize videoView but not a layer placed inside it, so the video layer is fitted by
// hand after each layout.
void StressTestExerciseView::layoutSubviews() {
    AppView::layoutSubviews();
    fitVideoLayer(*videoView, videoLayer_);
}

void StressTestExerciseView::draw(const CGRect& rect) {
    AppView::draw(rect);
    // The system may draw a view many times; the flag, set before anything is scheduled, keeps a
    // redraw from starting the countdown again.
    if (didOnce) return;
    didOnce = true;
    if (isReadyState) {
        const std::weak_ptr<StressTestExercisePrepareView> panel = prepareView;
        // The panel is held weakly, so leaving the screen within the 1.3 s means that no countdown
        // starts.
        Async::main(1.3, [panel] {
            if (const auto view = panel.lock()) view->start();
        });
        return;
    }
    // The cool-down skips the prepare panel, so its 30 seconds start straight from here, after the
    // same delay.
    const std::weak_ptr<StressTestExerciseProgressView> panel = progressView;
    Async::main(1.3, [panel] {
        if (const auto view = panel.lock()) view->start();
    });
}
