// The measure screen's root view and its parts: the states it shows, the prepare part moving away
// and back, the tips, the phone pictures, the camera circle's shutter, the processing overlays,
// the trace's beats and line, the end of a measurement, and renders of the whole screen.

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/ChildViews/MeasureView.hpp"

#include "CoreGraphics/CGImage.hpp"
#include "Foundation/Bundle.hpp"
#include "Foundation/Shared.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/NSAttributedString.hpp"
#include "UIKit/UIDevice.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UIImpactFeedbackGenerator.hpp"

#include "../Reusable/ToolkitTestSupport.hpp"

#include "Support/TestPaths.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace {

using State = HealthMonitor::MeasureState;
using MeasurePrepare::InstructionView;
using MeasurePrepare::PrepareView;
using MeasureProgress::CompletedView;
using MeasureProgress::EcgView;
using Model = Device::ModelType;

// Expected captions are looked up by key in the same table as the screen's, so the tests do not
// depend on the wording or the language.
std::string text(const char* key) {
    return Foundation::Bundle::main()->localizedString(key, "", "Localization");
}

// Puts one measure view into a full-screen window and gives the tests short ways to its parts. The
// derived fixtures start from here and bring the view into a measuring state or give it a camera
// picture.
class MeasureViewTest : public ToolkitViewTest {
protected:
    void SetUp() override {
        ToolkitViewTest::SetUp();
        // Full screen, with the device's safe area.
        window = Foundation::makeShared<UIWindow>();
        window->makeKeyAndVisible();
        view = make<MeasureView>();
        // The frame is set by hand from the window's bounds. The positions expected in these
        // tests, such as the centre at x 195, come from this 390 pt width.
        view->setFrame(window->bounds());
        window->addSubview(view);
        show();
    }
    void TearDown() override {
        // The view is released before the base fixture takes down the environment it was built in.
        view.reset();
        ToolkitViewTest::TearDown();
    }
    [[nodiscard]] double closeAlpha() const {
        // During an animation the layer's own opacity already holds the final value. The
        // presentation layer has the value on screen, which the tests of half-finished fades need.
        return view->closeButton->layer()->presentationOrSelf()->opacity();
    }
    [[nodiscard]] const std::shared_ptr<PrepareView>& prepare() const { return view->prepareView; }
    [[nodiscard]] const std::shared_ptr<EcgView>& ecg() const { return view->progressView->ecgView; }
    void writePNG(const char* name) {
        show();
        UIViewRendering::writePNG(*window, TestPaths::picture(name), 1);
    }

    std::shared_ptr<MeasureView> view;
};

// The layer value shown now.
double shownAlpha(const UIView& part) { return part.layer()->presentationOrSelf()->opacity(); }

TEST_F(MeasureViewTest, EachStateSetsTitlePreparePartSliderAndCloseButton) {
    struct Case {
        State state;
        const char* title;
        bool movedAway;
        const char* step; // nullptr: left as it was
        double closeAlpha;
    };
    // Applied in this order: each row starts from the one before.
    const std::vector<Case> cases{
        {State::noFinger(), "measurement_measuring", false, "", 1},
        {State::calibrating(), "measurement_measuring", true, "measurement_calibrating", 0},
        {State::detecting(800, 75), "measurement_measuring", true, "measurement_preparing", 0},
        {State::motion(), "measurement_motion_detected", true, nullptr, 0},
        {State::progress({}), "measurement_measuring", true, nullptr, 0},
        {State::noFinger(), "measurement_measuring", false, "", 1},
        {State::detecting(800, 75), "measurement_measuring", true, "", 0},
        {State::finished({}), "measurement_measuring", true, nullptr, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.state.kind());
        // Both texts are read before the state is applied, because the rows with a null step
        // expect them to stay unchanged.
        const std::string stepBefore = view->progressView->sliderView->stepLabel->text();
        const std::string statusBefore = view->progressView->sliderView->statusLabel->text();
        view->configure(c.state);
        view->updateTitle(c.state);
        // Half a second is longer than the 0.25 s fades, so the opacities below are final values
        // and can be compared exactly.
        advance(0.5);
        EXPECT_EQ(view->titleLabel->text(), text(c.title));
        EXPECT_EQ(prepare()->isDisappering, c.movedAway);
        EXPECT_DOUBLE_EQ(shownAlpha(*prepare()->backgroundImageView), c.movedAway ? 0 : 1);
        EXPECT_EQ(view->progressView->sliderView->stepLabel->text(),
                  c.step ? (*c.step ? text(c.step) : "") : stepBefore);
        if (c.state.kind() == State::Case::noFinger) {
            EXPECT_EQ(view->progressView->sliderView->statusLabel->text(),
                      text("measurement_hold_phone"));
            EXPECT_TRUE(view->progressView->completedView->isHidden());
        } else if (!c.step) {
            EXPECT_EQ(view->progressView->sliderView->statusLabel->text(), statusBefore);
        }
        EXPECT_DOUBLE_EQ(closeAlpha(), c.closeAlpha);
        // A faded button must not catch touches either, so the hit test inside it has to find
        // nothing while its opacity is 0.
        EXPECT_EQ(view->closeButton->hitTest({20, 20}, nullptr) != nullptr, c.closeAlpha > 0);
    }
}

TEST_F(MeasureViewTest, EveryStepCaptionFitsOnItsLineBesideThePercentage) {
    const auto& slider = view->progressView->sliderView;
    for (const int percent : {0, 5, 20, 38, 60, 80, 97}) {
        SCOPED_TRACE(percent);
        view->setProgress(percent);
        advance(0.5);
        show();
        const auto& step = slider->stepLabel;
        // The intrinsic width is what the text needs on one line. If it were wider than the frame,
        // the label would shorten the text. The next check keeps the frame itself from running
        // under the percentage.
        EXPECT_LE(step->intrinsicContentSize().width, step->frame().width())
            << "\"" << step->text() << "\" is cut short";
        EXPECT_LE(step->frame().maxX(), slider->progressLabel->frame().minX());
    }
}

TEST_F(MeasureViewTest, NoFingerDuringTheCloseFadeReversesItFromWhereItIs) {
    view->configure(State::calibrating());
    // This is half of the 0.25 s fade, so the opacity is well between its two ends when the
    // direction changes.
    advance(0.125);
    const double reached = closeAlpha();
    EXPECT_GT(reached, 0.2);
    EXPECT_LT(reached, 0.8);
    view->configure(State::noFinger());
    // Read without any time passing: a fade that began at 0 or 1 instead of the value on screen
    // would show here as a jump.
    EXPECT_NEAR(closeAlpha(), reached, 0.02) << "the new fade starts where the old one stood";
    advance(0.1);
    EXPECT_GT(closeAlpha(), reached);
    EXPECT_LT(closeAlpha(), 1);
    advance(0.2);
    EXPECT_DOUBLE_EQ(closeAlpha(), 1);
    // The end of a measurement hides the button even right after a no-finger state.
    view->configure(MeasuringEkgState::finished(70));
    // The button follows the trace state as well. The last measure state was no finger, which
    // shows the button, yet finished still has to hide it.
    advance(0.3);
    EXPECT_DOUBLE_EQ(closeAlpha(), 0);
}

TEST_F(MeasureViewTest, ThePreparePartMovesAwayOnceLeavingA48PointCircleAtTheTop) {
    view->configure(State::calibrating());
    // The animator is kept to compare identity: the same object after a second measuring state
    // means that no new animation was started.
    const auto animator = prepare()->alphaAnimator();
    view->configure(State::detecting(800, 75));
    EXPECT_EQ(prepare()->alphaAnimator(), animator) << "a second measuring state starts nothing";
    advance(0.3);
    const CGRect circle = prepare()->signalView->frame();
    EXPECT_NEAR(circle.width(), 48, 0.01);
    EXPECT_NEAR(circle.height(), 48, 0.01);
    EXPECT_NEAR(circle.midX(), 195, 0.01);
    // The 174 pt circle is scaled by 8/29 to 48 pt, and its shift of 230 pt is scaled with it: 87
    // - 63.448 = 23.552 for the centre. The top edge therefore lies 0.448 pt above the container.
    EXPECT_NEAR(circle.midY(), 87 - 230 * 8.0 / 29, 0.01);
    for (const auto& part : std::vector<std::shared_ptr<UIView>>{
             prepare()->backgroundImageView, prepare()->titleLabel, prepare()->instructionView})
        EXPECT_DOUBLE_EQ(shownAlpha(*part), 0);
    // Back in 0.25 s; moving away again half-way starts from the values reached.
    view->configure(State::noFinger());
    advance(0.125);
    const double partial = shownAlpha(*prepare()->titleLabel);
    EXPECT_GT(partial, 0.05);
    EXPECT_LT(partial, 0.95);
    view->configure(State::progress({}));
    // The second move away must begin at the opacity that the interrupted return had reached,
    // otherwise the title would flash.
    EXPECT_NEAR(shownAlpha(*prepare()->titleLabel), partial, 0.02);
    advance(0.3);
    EXPECT_DOUBLE_EQ(shownAlpha(*prepare()->titleLabel), 0);
    // The part's own operations do nothing in the wrong position.
    const auto away = prepare()->alphaAnimator();
    // The flag isDisappering decides whether these calls act. It is true here, so disappear() does
    // nothing. Setting it to false by hand then makes appear() believe the part is already back.
    // An unchanged animator proves both.
    prepare()->disappear();
    EXPECT_EQ(prepare()->alphaAnimator(), away);
    prepare()->isDisappering = false;
    prepare()->appear();
    EXPECT_EQ(prepare()->alphaAnimator(), away);
}

TEST_F(MeasureViewTest, TipsStartOnlyAfterTrackingAndWrapAfterThreeTicks) {
    const std::vector<std::string> tips{text("measurement_cover_camera"),
                                        text("measurement_circle_should_be_red"),
                                        text("measurement_cover_entire_lens")};
    EXPECT_EQ(prepare()->tips, tips);
    // Before tracking has started no tips rotate.
    view->configure(State::noFinger());
    // Slightly more than one 4 s tick, so a running rotation would already show the second tip.
    advance(4.1);
    EXPECT_EQ(prepare()->titleLabel->text(), tips[0]);
    EXPECT_EQ(prepare()->index(), 0u);
    // Tracking clears the flag; the next no-finger state starts them.
    prepare()->tipsShowing = false;
    view->configure(State::noFinger());
    for (const std::size_t expected : {1u, 2u, 0u}) {
        advance(4);
        EXPECT_EQ(prepare()->titleLabel->text(), tips[expected]);
    }
    // A second start while they show changes nothing.
    advance(4);
    view->configure(State::noFinger());
    EXPECT_EQ(prepare()->index(), 1u);
    // A measuring state and a lifted finger restart them at the first tip.
    view->configure(State::calibrating());
    // The pair of calls stands for a finger put on and lifted. The tip was the second one before,
    // and the rotation begins again at the first with a full 4 s until the next.
    view->configure(State::noFinger());
    EXPECT_EQ(prepare()->titleLabel->text(), tips[0]);
    advance(4);
    EXPECT_EQ(prepare()->titleLabel->text(), tips[1]);
}

TEST(MeasureInstructionView, ThePhonePictureFollowsTheModel) {
    struct Case {
        Model model;
        bool pad;
        const char* image;
        double phoneOffset, fingerOffset;
    };
    // Models without an entry of their own, such as iPhone5s, get the three-camera picture with
    // offsets 125 and -3. On a tablet only the phone's offset changes, to 190.
    for (const Case c : {Case{Model::iPhone6, false, "img_iphone_1_camera", 190, -5},
                         Case{Model::iPhoneSE2, false, "img_iphone_1_camera", 190, -5},
                         Case{Model::iPhone7Plus, false, "img_iphone_2_camera_horizontal", 185, 20},
                         Case{Model::iPhoneXSMax, false, "img_iphone_2_camera_vertical_old_type", 135, -3},
                         Case{Model::iPhone12, false, "img_iphone_2_camera_vertical_new_type", 130, -5},
                         Case{Model::iPhone13Mini, false, "img_iphone_2_camera_diagonal", 160, 33},
                         Case{Model::iPhone12Pro, false, "img_iphone_3_camera_diagonal", 165, 50},
                         Case{Model::iPhone13ProMax, false, "img_iphone_3_camera_diagonal", 165, 50},
                         Case{Model::iPhone14, false, "img_iphone_3_camera_diagonal", 125, -3},
                         Case{Model::iPhone5s, false, "img_iphone_3_camera_diagonal", 125, -3},
                         Case{Model::unknown, false, "img_iphone_3_camera_diagonal", 125, -3},
                         Case{Model::unknown, true, "img_iphone_3_camera_diagonal", 190, -3},
                         Case{Model::iPad9, true, "img_iphone_3_camera_diagonal", 190, -3},
                         // The table wins over the tablet test.
                         Case{Model::iPhone12, true, "img_iphone_2_camera_vertical_new_type", 130, -5}}) {
        // The placement is computed from the two arguments alone, so every combination can be
        // tested without launching a process for a device.
        const auto placement = InstructionView::placement(c.model, c.pad);
        EXPECT_EQ(placement.image, std::string("Measure/iPhones/") + c.image) << Device::rawValue(c.model);
        EXPECT_EQ(placement.phoneOffset, c.phoneOffset) << Device::rawValue(c.model);
        EXPECT_EQ(placement.fingerOffset, c.fingerOffset) << Device::rawValue(c.model);
    }
}

TEST(MeasureInstructionView, TheDeviceItRunsOnPicksThePictureAndTheTabletOffset) {
    struct Case {
        UIDeviceProfile profile;
        double phoneOffset;
    };
    UIDeviceProfile unknownPhone;
    unknownPhone.machineIdentifier = "iPhone99,1";
    // This profile has the same unknown identifier and differs only in its model name. The offset
    // of 190 instead of 125 can therefore only come from that name, which is matched even with a
    // capital I.
    UIDeviceProfile namedTablet = unknownPhone;
    namedTablet.model = "IPad";
    // The iPhone SE gets 190 as well, but from its entry in the table and not because it is a
    // tablet.
    for (const Case& c : {Case{UIDeviceProfile::iPad9(), 190}, Case{unknownPhone, 125},
                          Case{namedTablet, 190}, Case{UIDeviceProfile::iPhoneSE2(), 190}}) {
        // Each case runs in its own launched process, and the profile is set before any view is
        // built, so the views are laid out for that device.
        Foundation::Process::launch();
        UIDevice::current()->setProfile(c.profile);
        EXPECT_EQ(InstructionView::phoneImageOffset(), c.phoneOffset) << c.profile.machineIdentifier;
        // The phone is pushed down by the offset, its lower part below the picture's bottom.
        const auto instruction = make<InstructionView>();
        instruction->setFrame({0, 0, 390, 420});
        instruction->layoutIfNeeded();
        EXPECT_NE(instruction->iphoneImageView()->image(), nullptr) << c.profile.machineIdentifier;
        EXPECT_EQ(instruction->iphoneImageView()->frame().minY(), c.phoneOffset);
        // Both edges move by the same offset, so the picture is shifted and not squeezed. With 190
        // it runs from 190 to 610 in a view 420 pt high.
        EXPECT_EQ(instruction->iphoneImageView()->frame().maxY(), 420 + c.phoneOffset);
        Foundation::Process::terminate();
    }
}

TEST(MeasureProgressView, SmallScreensAndTabletsMoveTheSliderAndTraceUp) {
    struct Case {
        UIDeviceProfile profile;
        double sliderGap, sliderHeight, traceBottom;
    };
    for (const Case& c : {Case{UIDeviceProfile::iPhone13Pro(), 80, 130, 80},
                          Case{UIDeviceProfile::iPhoneSE2(), 40, 125, 30},
                          Case{UIDeviceProfile::iPad9(), 40, 125, 40}}) {
        Foundation::Process::launch();
        UIDevice::current()->setProfile(c.profile);
        const auto progress = make<MeasureView::ProgressView>();
        progress->setFrame({0, 0, 390, 740});
        progress->layoutIfNeeded();
        const CGRect value = progress->valueView->frame();
        // The 48 is the size to which the camera circle shrinks during a measurement; the value
        // starts 20 pt below it.
        EXPECT_EQ(value.minY(), 48 + 20) << c.profile.machineIdentifier;
        EXPECT_EQ(progress->sliderView->frame(),
                  (CGRect{0, value.maxY() + c.sliderGap, 390, c.sliderHeight}))
            << c.profile.machineIdentifier;
        // The trace is 120 pt high and is placed from the bottom. With the gaps of 80, 30 and 40
        // pt it starts at 540, 590 and 580.
        EXPECT_EQ(progress->ecgView->frame(), (CGRect{0, 740 - c.traceBottom - 120, 390, 120}))
            << c.profile.machineIdentifier;
        // The spinner and the check mark share the trace's frame, so they take its place without
        // moving anything else.
        EXPECT_EQ(progress->completedView->frame(), progress->ecgView->frame());
        Foundation::Process::terminate();
    }
}

TEST_F(MeasureViewTest, TheShutterPlaysOnceAndHidesThePermissionIcon) {
    const auto& signal = prepare()->signalView;
    EXPECT_FALSE(signal->cameraPermissionImageView->isHidden());
    EXPECT_EQ(signal->shutterImageView->animationImages().size(), 21u);
    EXPECT_FALSE(signal->shutterImageView->isPlaying);
    signal->startShutterAnimation();
    EXPECT_TRUE(signal->cameraPermissionImageView->isHidden());
    advance(0.5);
    // The frame reached so far is the mark for the next call: a restart would set it back to the
    // beginning.
    const std::size_t halfWay = signal->shutterImageView->animframe;
    EXPECT_GT(halfWay, 5u);
    signal->startShutterAnimation();
    EXPECT_EQ(signal->shutterImageView->animframe, halfWay) << "a running pass is not restarted";
    // With the 0.5 s before, 1.1 s have passed, enough for the single pass through the 21 frames
    // to end.
    advance(0.6);
    EXPECT_TRUE(signal->shutterImageView->isCompleted);
    signal->startShutterAnimation();
    EXPECT_FALSE(signal->shutterImageView->isCompleted) << "after the end a new call plays again";
    // Circles at any size.
    EXPECT_DOUBLE_EQ(signal->layer()->cornerRadius(), 87);
    EXPECT_NEAR(signal->previewImageView->layer()->cornerRadius(), 174 * 0.9 / 2, 0.01);
    const CGRect preview = signal->previewImageView->frame();
    EXPECT_NEAR(preview.minX(), 8.7, 0.01);
    EXPECT_NEAR(preview.width(), 156.6, 0.01);
    EXPECT_NEAR(preview.midY(), 87, 0.01);
}

TEST_F(MeasureViewTest, ProcessingOverlaysAreRemovedEarliestFirstWithTheirHeartStopped) {
    // Removing without an overlay has to be harmless and must leave none behind.
    view->removeProcessingView();
    EXPECT_EQ(view->processingView(), nullptr);
    view->showProcessingView(false);
    const auto first = view->processingView();
    ASSERT_NE(first, nullptr);
    EXPECT_DOUBLE_EQ(first->alpha(), 1) << "opaque at once";
    EXPECT_FALSE(first->imageView->isAnimating());
    show();
    EXPECT_TRUE(first->imageView->isAnimating()) << "the heart starts with the first draw";
    EXPECT_EQ(first->frame(), view->bounds());
    // The heart is 68 pt wide and centred across, (390 - 68) / 2 = 161. Down the screen the exact
    // middle would be 388, so it sits 40 pt above it.
    EXPECT_EQ(first->imageView->frame(), (CGRect{161, 348, 68, 68}));
    EXPECT_EQ(first->imageView->animationImages().size(), 38u);
    view->showProcessingView(true);
    // processingView() still returns the earlier overlay, so the new one is taken as the topmost
    // subview.
    const auto second = view->subviews().back();
    EXPECT_NE(second, first);
    // The overlay shown with true fades in, and here it is caught part of the way. The first one,
    // shown with false, was opaque immediately.
    advance(0.25);
    EXPECT_GT(shownAlpha(*second), 0.2);
    EXPECT_LT(shownAlpha(*second), 0.8);
    view->removeProcessingView();
    EXPECT_FALSE(first->imageView->isAnimating());
    EXPECT_EQ(first->superview(), nullptr);
    EXPECT_EQ(view->processingView(), second) << "the later overlay stays";
    view->removeProcessingView();
    EXPECT_EQ(view->processingView(), nullptr);
}

TEST_F(MeasureViewTest, FakeMeasurementTapsSwitchTheViewOffFirst) {
    EXPECT_TRUE(view->fakeMeasurementButton->isHidden());
    bool enabledAtTap = true;
    Rx::DisposeBag bag;
    view->fakeMeasurementTap.subscribe([&](const std::monostate&) {
        // The flag is read inside the tap callback, because the order is what counts: the view has
        // to be switched off before subscribers hear of the tap, so that a second tap cannot
        // follow.
        enabledAtTap = view->isUserInteractionEnabled();
    }).disposed(bag);
    // The action is sent directly to the control, so it works although the button is hidden and
    // could not be touched.
    view->fakeMeasurementButton->sendActions(UIControl::Event::touchUpInside);
    EXPECT_FALSE(enabledAtTap);
    EXPECT_EQ(view->fakeMeasurementButton->frame(), (CGRect{32, 648, 326, 46}));
}

// Starts in a measurement that has settled, with the prepare part gone and the haptics log empty,
// so that a test sees just the beats it sends.
class MeasureTraceTest : public MeasureViewTest {
protected:
    void SetUp() override {
        MeasureViewTest::SetUp();
        view->configure(State::calibrating());
        advance(1);
        // The log is shared by all generators and not tied to this view, so entries from the setup
        // would otherwise be counted with the test's own.
        UIImpactFeedbackGenerator::clearLog();
    }
    void beat(std::int64_t bpm = 72) { view->configure(MeasuringEkgState::peak(bpm)); }
};

TEST_F(MeasureTraceTest, ABeatWaitsForTheLineAndTheLineForTheBeat) {
    const auto& peak = ecg()->peakView;
    const auto& line = ecg()->lineView;
    // The line is played once: a beat during its first 50 frames is dropped.
    view->configure(MeasuringEkgState::line());
    // The animation is timed at 76 frames per second, so this is 40 frames, below the 50 that a
    // beat has to wait for. The 12 frames added below make it 52.
    advance(40.0 / 76);
    ASSERT_LT(line->animframe, 50u);
    beat();
    EXPECT_TRUE(peak->isCompleted());
    advance(12.0 / 76);
    ASSERT_GE(line->animframe, 50u);
    beat();
    EXPECT_FALSE(peak->isCompleted());
    // A beat while one runs is dropped, and so is a line during the beat's first 50 frames.
    advance(0.2);
    // After about 15 frames the beat is still in its first 50, where neither another beat nor a
    // line may interrupt it.
    const std::size_t frame = peak->animframe();
    beat();
    EXPECT_EQ(peak->animframe(), frame);
    // Frame 7 and the completed flag are set by hand as a mark. A restart would change both, so
    // finding 7 again shows that the line request was dropped.
    line->animframe = 7;
    line->isCompleted = true;
    view->configure(MeasuringEkgState::line());
    EXPECT_EQ(line->animframe, 7u) << "the line did not restart";
    // With the 0.2 s before, the beat has run 0.7 s, about 53 frames, so the line is now allowed
    // to start over.
    advance(0.5);
    EXPECT_GE(peak->animframe(), 50u);
    view->configure(MeasuringEkgState::line());
    EXPECT_FALSE(line->isCompleted) << "past frame 50 of the beat the line restarts";
    // Haptics twice for the beat at 72 bpm (medium).
    advance(1);
    // Of the three beats sent, one was accepted. Two entries therefore also show that the dropped
    // beats gave no haptics.
    const auto log = UIImpactFeedbackGenerator::log();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].style, UIImpactFeedbackGenerator::FeedbackStyle::medium);
    // The end of the measurement hides the trace; a later beat shows it again.
    ecg()->configure(MeasuringEkgState::finished(72));
    EXPECT_TRUE(ecg()->isHidden());
    beat();
    EXPECT_FALSE(ecg()->isHidden());
}

TEST_F(MeasureTraceTest, TheIntervalShowsAtEachBeatOnceATextHasCome) {
    const auto& label = ecg()->rrIntervalLabel;
    beat();
    advance(1);
    EXPECT_EQ(label->text(), "") << "no interval text yet: the label stays as it is";
    // The text alone changes nothing on the trace. It is kept until the next beat, which places it
    // in the label.
    view->rrIntervalSubject.onNext("812");
    beat();
    advance(11.0 / 76);
    // The interval in milliseconds: the number, a space, then the unit in the smaller size.
    const std::string unit = "ms";
    ASSERT_EQ(label->text(), "812 ms");
    const auto shown = label->attributedText();
    ASSERT_TRUE(shown);
    const auto sizeAt = [&](std::size_t at) {
        const auto font = shown->attribute<UIFont>(NSAttributedString::Key::font, at);
        // A missing font counts as size 0, which makes the checks below fail instead of reading
        // through a null pointer.
        return font ? font->pointSize() : 0;
    };
    EXPECT_EQ(sizeAt(0), 10) << "the number";
    // "812" and the space fill positions 0 to 3, so the unit starts at 4 and its last letter is at
    // 5.
    EXPECT_EQ(sizeAt(4), 8) << "the unit";
    EXPECT_EQ(sizeAt(4 + unit.size() - 1), 8);
    advance(0.15);
    EXPECT_DOUBLE_EQ(shownAlpha(*label), 1);
    show();
    UIViewRendering::writePNG(*window, TestPaths::picture("MeasureIntervalShown.png"), 3);
    // The beat has now run for 11/76 + 0.15 + 0.7 s, about 0.99 s or 75 frames, which is past the
    // 65 at which the label disappears.
    advance(0.7);
    EXPECT_DOUBLE_EQ(shownAlpha(*label), 0) << "hidden again at the beat's frame 65";
    EXPECT_EQ(label->transform(), CGAffineTransform::translation(0, -50));
    // The number follows the beat: the rate is taken on the beat's peak events.
    EXPECT_EQ(view->progressView->valueView->valueLabel->text(), "72");
    // A flat line shows "00" and hides the label.
    view->configure(MeasuringEkgState::line());
    EXPECT_EQ(view->progressView->valueView->valueLabel->text(), "00");
    // The average is cleared together with the number, so the next beats do not start from the
    // rate before the interruption.
    EXPECT_EQ(view->progressView->averagedBpm, 0);
}

// While beats come at their rate the trace shows a beat's spike at every moment (the beat being
// drawn, or the one before it), never only the flat line, and the number shows the rate.
TEST_F(MeasureTraceTest, BeatsAtTheirRateKeepASpikeOnTheTraceAndTheRateInTheNumber) {
    // Detecting moves the prepare part away, which would otherwise cover the trace in the pictures
    // examined below.
    view->configure(State::detecting(833, 72));
    const double period = 60.0 / 72;
    const CGColor ink{0xE2 / 255.0, 0x52 / 255.0, 0x4F / 255.0, 1};
    const auto line = ecg()->lineView;
    int flat = 0, samples = 0;
    double next = 0; // the next beat, from now
    for (double t = 0; t < 5; t += 0.05) {
        if (t >= next) {
            beat();
            // The next time is counted from the schedule and not from the moment of sending. A
            // beat may come up to one 0.05 s step late, but the delays do not add up.
            next += period;
        }
        advance(0.05);
        if (t < 0.5) continue; // the first beat is on its way
        show();
        const auto picture = UIViewRendering::image(*window, 1);
        ASSERT_TRUE(picture && picture->cgImage());
        // Above the flat line by more than 15 pt: only a beat's spike draws there.
        const auto trace = line->convert(line->bounds(), nullptr);
        // The flat line lies at 0.6 of the view's height, 57 of its 95 pt. Pixels are counted down
        // to 15 pt above it, which keeps the line's own thickness out of the count.
        const double baseline = trace.minY() + 0.6 * trace.height();
        int spike = 0;
        for (auto x = std::size_t(trace.minX()); x < std::size_t(trace.maxX()); ++x)
            for (auto y = std::size_t(trace.minY()); y < std::size_t(baseline - 15); ++y) {
                // A pixel counts as trace when its three colour differences add up to less than
                // 0.25, which also accepts the softened edges of a thin stroke.
                const auto c = picture->cgImage()->colorAt(x, y);
                if (c && std::abs(c->red - ink.red) + std::abs(c->green - ink.green) +
                                 std::abs(c->blue - ink.blue) < 0.25)
                    ++spike;
            }
        ++samples;
        if (spike == 0) ++flat;
        // "00" is what a flat line writes, so it must not come up between two beats.
        EXPECT_NE(view->progressView->valueView->valueLabel->text(), "00") << "at " << t << " s";
    }
    EXPECT_EQ(flat, 0) << "of " << samples << " moments, these showed no beat on the trace";
}

TEST_F(MeasureTraceTest, TheSpinnerAndCheckMarkWaitForTheRunningBeat) {
    const auto& progress = view->progressView;
    view->setProgress(100);
    // The beat has 64 and the end 66, so the label shows which of them won: the final rate appears
    // at once, although the beat is still being drawn.
    beat(64);
    advance(0.2);
    view->configure(MeasuringEkgState::finished(66));
    EXPECT_EQ(progress->valueView->valueLabel->text(), "66");
    EXPECT_EQ(progress->sliderView->statusLabel->text(), text("measurement_ai_analyzing"));
    EXPECT_EQ(progress->sliderView->stepLabel->text(), text("measurement_step_7"));
    EXPECT_FALSE(progress->ecgView->isHidden()) << "the beat plays to its end first";
    EXPECT_TRUE(progress->completedView->isHidden());
    // One second is more than the rest of the beat needs. The change to the spinner happens at its
    // end and not when the finished state arrives.
    advance(1);
    EXPECT_TRUE(progress->ecgView->isHidden());
    EXPECT_EQ(progress->completedView->state(), CompletedView::State::spinner);
    // A failed analysis shows the completed texts and 100 % but no check mark.
    view->setAnalysisCompleted(false);
    EXPECT_EQ(progress->sliderView->statusLabel->text(), text("measurement_see_what_heart_tells"));
    EXPECT_EQ(progress->sliderView->progressLabel->text(), "100%");
    EXPECT_EQ(progress->completedView->state(), CompletedView::State::spinner);
    view->setAnalysisCompleted(true);
    EXPECT_EQ(progress->completedView->state(), CompletedView::State::completed);
    EXPECT_EQ(view->analysisCompleted(), std::optional<bool>(true));
}

// Renders of the whole screen (390 x 844, safe area 47 pt at the top) with a stand-in for the
// camera's picture: the room while no finger lies on the lens, a red fingertip during the
// measurement.
class MeasureScreenRenderTest : public MeasureViewTest {
protected:
    void SetUp() override {
        MeasureViewTest::SetUp();
        camera->setBackgroundColor(room);
        view->previewImageView->addSubview(camera);
        // The picture is tied to the edges of the preview, so it follows the circle when that is
        // scaled down and is cut by the same round corners.
        camera->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
        // The permission icon lies on the circle and would spoil the pixel checks at its centre.
        view->cameraPermissionImageView->setHidden(true);
        view->configure(State::noFinger());
        view->updateTitle(State::noFinger());
        advance(1);
    }
    std::shared_ptr<UIImage> render(const char* name) {
        writePNG(name);
        // At scale 1 a pixel equals a point, so the tests can use layout coordinates directly as
        // pixel positions.
        return UIViewRendering::image(*window, 1);
    }
    // Whether some pixel of `area` is close to the trace's red.
    static bool traceIn(const UIImage& image, CGRect area) {
        for (CGFloat y = area.minY(); y < area.maxY(); y += 1)
            for (CGFloat x = area.minX(); x < area.maxX(); x += 1)
                if (const auto c = image.pixelColor({x + 0.5, y + 0.5}); c && colorNear(*c, trace, 0.15))
                    return true;
        return false;
    }
    // The measurement under way: a finger, 50 % and a beat at 72 bpm.
    void measureHalfway() {
        camera->setBackgroundColor(fingertip);
        // The sequence is that of a real measurement. Calibrating clears the prepare part away,
        // and the interval text is sent before the beat, because a beat without a text leaves the
        // label as it is. The 833 ms fit the rate: 60000 / 72 is about 833.
        view->configure(State::calibrating());
        view->updateTitle(State::calibrating());
        view->configure(State::progress({}));
        view->rrIntervalSubject.onNext("833");
        view->setProgress(50);
        view->configure(MeasuringEkgState::peak(72));
        advance(2.5);
    }

    const std::shared_ptr<UIView> camera = Foundation::makeShared<UIView>();
    const UIColor room = *UIColor::make("#8A8F98");
    const UIColor fingertip = *UIColor::make("#C0282D");
    // This colour is static because traceIn() is, and a static method cannot read the members of
    // an instance.
    static inline const UIColor trace = *UIColor::make("#E2524F");
    const UIColor background = *UIColor::named("onboarding_bg");
    const UIColor green = *UIColor::make("#22CC77");
};

TEST_F(MeasureScreenRenderTest, NoFingerShowsTheFullCircleTheTipAndThePhone) {
    const auto image = render("MeasureNoFinger.png");
    // The 174 pt circle at the top of the container (104.5): the placeholder's rim, then the
    // camera's picture inside 0.9 of it, and the background beside it.
    EXPECT_EQ(prepare()->signalView->convert(prepare()->signalView->bounds(), window.get()),
              (CGRect{108, 104.5, 174, 174}));
    // The point is 3.5 pt below the circle's top edge. The camera's picture starts 8.7 pt further
    // in than that edge, so here the rim still shows.
    EXPECT_TRUE(pixelIs(*image, {195, 108}, *UIColor::make("#F3C5C8")));
    EXPECT_TRUE(pixelIs(*image, {195, 191.5}, room));
    // The point lies within the circle's square frame but outside its curve, so the background
    // there proves that the corners are cut.
    EXPECT_TRUE(pixelIs(*image, {112, 108}, background));
    EXPECT_EQ(prepare()->titleLabel->text(), text("measurement_cover_camera"));
    // The phone's back below, pushed down 165 pt from the picture's top (424).
    EXPECT_TRUE(pixelIs(*image, {100, 424 + 165 + 100}, *UIColor::make("#C9D3DA")));
    // The strip is where the trace would be: 844 - 80 - 120 = 644, with a height of 120.
    EXPECT_FALSE(traceIn(*image, {0, 644, 390, 120})) << "the prepare part covers the trace";
    EXPECT_TRUE(pixelIs(*image, {360, 51}, *UIColor::make("#607988"))) << "the close button";
}

TEST_F(MeasureScreenRenderTest, HalfwayShowsTheFingertipTheFillEdgeAndTheTrace) {
    measureHalfway();
    const auto image = render("Measure50.png");
    // The 48 pt circle at the top of the container shows the fingertip.
    const CGRect circle =
        prepare()->signalView->convert(prepare()->signalView->bounds(), window.get());
    EXPECT_NEAR(circle.midX(), 195, 0.01);
    // The scaled circle's centre is 23.552 pt down in the container and its radius is 24, which
    // puts the top 0.448 pt above the container's own top at 104.5.
    EXPECT_NEAR(circle.minY(), 104.5 - 0.448, 0.01);
    EXPECT_NEAR(circle.width(), 48, 0.01);
    EXPECT_TRUE(pixelIs(*image, {195, 128}, fingertip));
    EXPECT_TRUE(pixelIs(*image, {195, 158}, background)) << "below the circle";
    // The point is 22 pt from the centre in both directions, about 31 pt away and so beyond the
    // radius of 24, although still inside the square frame.
    EXPECT_TRUE(pixelIs(*image, {173, 106}, background)) << "outside the round corner";
    // The slider along y 393.5: green line up to half the width, the white track after it.
    EXPECT_TRUE(pixelIs(*image, {20, 395.5}, green));
    // The filled part ends at 195, half of the 390 pt. The samples at 193 and 197 enclose that
    // edge.
    EXPECT_TRUE(pixelIs(*image, {193, 395.5}, green));
    EXPECT_TRUE(pixelIs(*image, {197, 395.5}, UIColor::whiteColor()));
    EXPECT_TRUE(pixelIs(*image, {380, 395.5}, UIColor::whiteColor()));
    EXPECT_EQ(view->progressView->sliderView->progressLabel->text(), "50%");
    // The trace: the flat line at 57 of the line's 95 pt (from 654) and the beat's spike.
    EXPECT_TRUE(traceIn(*image, {20, 709, 1, 3}));
    EXPECT_TRUE(traceIn(*image, {180, 655, 20, 20}));
    // The same height further left is empty, so the red found at the middle is the spike and not a
    // line drawn too high.
    EXPECT_FALSE(traceIn(*image, {20, 655, 20, 20}));
    EXPECT_EQ(view->progressView->valueView->valueLabel->text(), "72");
    EXPECT_DOUBLE_EQ(closeAlpha(), 0);
}

TEST_F(MeasureScreenRenderTest, CompletedShowsTheFullSliderAndTheCheckMark) {
    measureHalfway();
    view->setProgress(100);
    advance(1);
    // The state comes after the slider has filled, and one more second lets any beat end, since
    // the spinner waits for it and the check mark follows the spinner.
    view->configure(MeasuringEkgState::finished(71));
    advance(1);
    view->setAnalysisCompleted(true);
    advance(1);
    const auto image = render("MeasureCompleted.png");
    EXPECT_TRUE(pixelIs(*image, {380, 395.5}, green));
    EXPECT_EQ(view->progressView->sliderView->progressLabel->text(), "100%");
    EXPECT_EQ(view->progressView->valueView->valueLabel->text(), "71");
    EXPECT_FALSE(traceIn(*image, {0, 644, 390, 120})) << "the check mark replaces the trace";
    EXPECT_FALSE(view->progressView->completedView->completedView->isHidden());
    // The 60 pt check mark is centred in the strip of the trace: (390 - 60) / 2 = 165 across and
    // 644 + (120 - 60) / 2 = 674 down.
    EXPECT_EQ(view->progressView->completedView->completedView->convert(
                  view->progressView->completedView->completedView->bounds(), window.get()),
              (CGRect{165, 674, 60, 60}));
}

} // namespace
