// The full-screen media player: where it starts, what it reports when it closes (once, in either
// orientation, also when the device turns during a close), the landscape slide, a second
// presentation, the status bar and the pan recogniser, and that nothing of it outlives the close.

#include "Vitalune/Reusable/MediaPlayer/MediaPlayer.hpp"
#include "Foundation/Shared.hpp"
#include "ToolkitTestSupport.hpp"

#include "AVFoundation/AVPlayer.hpp"
#include "AVKit/AVPlayerViewController.hpp"
#include "CoreGraphics/CGImage.hpp"
#include "QuartzCore/CALayer.hpp"
#include "QuartzCore/CARenderer.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIDevice.hpp"
#include "UIKit/UIGestureRecognizer.hpp"

#include <cmath>
#include <vector>

namespace {

// Each test presents a MediaPlayer in a window of its own, moves the clock, turns the device or
// presses Done, and checks what dismissCallback delivered. The player becomes that window's root
// and presents the system player on top, so the helpers reach the system player through the root.
// Closing hides the window and takes its root away. A portrait close reports when the dismissal
// ends, a landscape close before its slide.
struct Report {
    std::optional<float> duration;
    std::optional<float> currentTime;
    // Separates media that could not be read from a close before playback; both leave the two
    // optionals empty.
    bool itemFailed = false;
};

// Holds two windows: the inherited one, which stands for the app below, and playerWindow, which
// the player takes over. Reports pile up over a test, so a test with several closes must clear
// them itself or count them all.
class MediaPlayerTest : public ToolkitViewTest {
protected:
    void SetUp() override {
        ToolkitViewTest::SetUp();
        AVMediaInfo lesson;
        lesson.duration = 300;
        // Clips are known by path with a set length, so positions follow from the clock alone. A
        // path that is not registered here plays the part of unreadable media.
        AVMediaRegistry::registerMedia("/clips/lesson.mp4", lesson);
        AVMediaInfo intro;
        intro.duration = 30;
        AVMediaRegistry::registerMedia("/clips/intro.mp4", intro);
        playerWindow = Foundation::makeShared<UIWindow>(CGRect{0, 0, 390, 844});
        playerWindow->setRootViewController(make<UIViewController>());
        // Hidden, as after a close, so a test can tell that present() is what shows it.
        playerWindow->setHidden(true);
    }
    void TearDown() override {
        // The player window goes first, while what the base class set up is still there.
        playerWindow.reset();
        ToolkitViewTest::TearDown();
    }

    // A player of `clip` presented in the player window, with its reports collected.
    std::shared_ptr<MediaPlayer> present(const char* clip, std::optional<float> startTime) {
        auto player = make<MediaPlayer>(Foundation::URL::fileURL(clip), startTime,
                                        UIStatusBarStyle::lightContent, nullptr);
        // The callback writes into the fixture, so each report stays readable after its player has
        // gone.
        player->dismissCallback = [this](std::optional<float> d, std::optional<float> c,
                                         bool failed) { reports.push_back({d, c, failed}); };
        player->present(playerWindow);
        return player;
    }
    // Null when the window has no root, or when the root presents nothing or something else. After
    // a close it is null too.
    [[nodiscard]] std::shared_ptr<AVPlayerViewController> systemPlayer() const {
        const auto root = playerWindow->rootViewController();
        if (!root) return nullptr;
        return std::dynamic_pointer_cast<AVPlayerViewController>(root->presentedViewController());
    }
    // Needs a system player on screen, since the pointer is used unchecked; after a close, read
    // the position from the report instead.
    [[nodiscard]] double position() const {
        return CMTimeGetSeconds(systemPlayer()->player()->currentTime());
    }
    // Sends the button's action directly, so it works without a touch or a layout, also in the
    // middle of the presentation. It needs a presented system player.
    void tapDone() { systemPlayer()->doneButton()->sendActions(UIControlEvents::touchUpInside); }
    static void turn(UIDeviceOrientation orientation) {
        UIDevice::current()->setOrientation(orientation);
    }
    // Hidden, without a root: what a closed player leaves.
    [[nodiscard]] bool windowIsClosed() const {
        return playerWindow->isHidden() && !playerWindow->rootViewController();
    }

    std::shared_ptr<UIWindow> playerWindow;
    std::vector<Report> reports;
};

TEST_F(MediaPlayerTest, SeeksToTheWholeSecondOfTheStartTimeOnceTheMediaIsReady) {
    struct Case {
        const char* name;
        std::optional<float> startTime;
        double expected;
        bool seeks;
    };
    // The fraction is dropped, 95.7 to 95. A start at or past the 300 s end begins from 0, as a
    // player put at its end would close at once. Zero still seeks, while no start time means no
    // seek at all.
    const Case cases[] = {
        {"95.7 s of 300", 95.7f, 95, true},
        {"at the end", 300, 0, true},
        {"past the end", 420, 0, true},
        {"zero", 0, 0, true},
        {"none", std::nullopt, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto player = present("/clips/lesson.mp4", c.startTime);
        // Handles what is pending without moving the clock past the presentation, so the seek is
        // done but playback has not begun.
        run();
        ASSERT_TRUE(systemPlayer());
        EXPECT_EQ(systemPlayer()->player()->status(), c.seeks ? AVPlayerStatus::readyToPlay
                                                               : AVPlayerStatus::unknown);
        EXPECT_DOUBLE_EQ(position(), c.expected);
        EXPECT_EQ(systemPlayer()->player()->seekCount() > 0, c.seeks);
        EXPECT_EQ(systemPlayer()->player()->rate(), 0) << "plays once the presentation is done";
        // Covers the 0.3 s presentation, after which the rate goes to 1.
        advance(0.5);
        EXPECT_EQ(systemPlayer()->player()->rate(), 1);
        EXPECT_FALSE(systemPlayer()->allowsPictureInPicturePlayback());
        EXPECT_FALSE(systemPlayer()->updatesNowPlayingInfoCenter());
        // Closes the player in each case, so the next one starts with a hidden window without a
        // root.
        tapDone();
        advance(1);
        EXPECT_TRUE(windowIsClosed());
    }
}

// The system player's controls are drawn as controls, on grey backdrops over the black picture:
// "Done" on its own, and at the foot the pause bars (the play triangle once paused), the track
// of the time played and the times played and left, which follow the playback.
TEST_F(MediaPlayerTest, TheControlsAreDrawnOnTheirBackdropsAndFollowThePlayback) {
    const auto player = present("/clips/lesson.mp4", 60);
    run();
    advance(0.5);
    // 2.6 s in all, less 0.3 for the presentation, leaves 2.3 s of play: the position is 62.3.
    advance(2.1);
    const auto shown = systemPlayer();
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->showsPause());
    EXPECT_FALSE(shown->playPauseButton()->currentTitle()) << "a glyph, not a bare word";
    EXPECT_EQ(shown->elapsedLabel()->text(), "1:02");
    // 237.7 s are left, shown as 3:58. Played and left thus add up to the full 5:00.
    EXPECT_EQ(shown->remainingLabel()->text(), "-3:58");
    EXPECT_NEAR(shown->playedFraction(), 62.0 / 300, 0.005);
    // 3725 s is 1 h, 2 min and 5 s. Hours appear only when there are some, and minutes then get
    // two digits.
    EXPECT_EQ(AVPlayerViewController::timeText(3725), "1:02:05");
    // A time that is not a number, such as an unknown length, gives dashes.
    EXPECT_EQ(AVPlayerViewController::timeText(std::nan("")), "--:--");

    playerWindow->layoutIfNeeded();
    // At scale 1 a pixel is a point, so view frames serve directly as pixel positions.
    const auto image = CARenderer::makeImage(*playerWindow->layer(), 1);
    ASSERT_TRUE(image);
    const auto grey = [&](const CGRect& frame, CGFloat dx, CGFloat dy) {
        const auto colour = image->colorAt(static_cast<std::size_t>(frame.minX() + dx),
                                           static_cast<std::size_t>(frame.minY() + dy));
        // Between the black picture and the white glyphs. A pixel outside the image gives no
        // colour and fails as well.
        return colour && colour->red > 0.1 && colour->red < 0.3;
    };
    const auto frameOf = [](const std::shared_ptr<UIView>& view) {
        // Converting to no view gives window coordinates, which are those of the picture.
        return view->convert(view->bounds(), nullptr);
    };
    const auto done = frameOf(shown->doneButton());
    const auto panel = frameOf(shown->controlsView());
    const auto glyph = frameOf(shown->playPauseButton());
    EXPECT_TRUE(grey(done, 6, done.height() / 2)) << "Done's backdrop";
    EXPECT_TRUE(grey(panel, 10, panel.height() / 2)) << "the panel's backdrop";
    EXPECT_GE(panel.minY(), frameOf(shown->contentOverlayView()).minY());
    // The left pause bar is white where the play triangle would not be.
    const auto bar = image->colorAt(static_cast<std::size_t>(glyph.minX() + 13),
                                    static_cast<std::size_t>(glyph.minY() + 14));
    ASSERT_TRUE(bar);
    EXPECT_GT(bar->red, 0.9) << "the pause bars";

    shown->playPauseButton()->sendActions(UIControlEvents::touchUpInside);
    EXPECT_FALSE(shown->showsPause());
    // A full second would move a running clock to 1:03.
    advance(1);
    EXPECT_EQ(shown->elapsedLabel()->text(), "1:02") << "paused, the time stands";
    tapDone();
    advance(1);
}

TEST_F(MediaPlayerTest, APortraitCloseReportsOnceWhenTheDismissalEnds) {
    const auto player = present("/clips/lesson.mp4", 42.5f);
    advance(10.3); // 0.3 s presentation, then 10 s of play from 42
    EXPECT_NEAR(position(), 52, 1e-3);
    tapDone();
    run();
    // The dismissal has begun but not ended. A report now would reach the owner while the system
    // player is still on screen.
    EXPECT_TRUE(reports.empty()) << "nothing before the system player has gone";
    advance(UIViewController::defaultTransitionDuration);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].duration, 300.0f);
    EXPECT_NEAR(*reports[0].currentTime, 52, 1e-3) << "Done stops playback where it stands";
    EXPECT_FALSE(reports[0].itemFailed);
    EXPECT_TRUE(windowIsClosed());
    // Leaves time for a late second report.
    advance(5);
    EXPECT_EQ(reports.size(), 1u);
    const auto console = Foundation::Console::shared().lines();
    // One line for the presentation and one for the close; a close handled twice would log twice.
    EXPECT_EQ(std::count(console.begin(), console.end(), "update MediaPlayer"), 1);
    EXPECT_EQ(std::count(console.begin(), console.end(), "dismiss MediaPlayer"), 1);
}

// No position either way; only media that cannot be read is reported as failed, and logged
// with its address.
TEST_F(MediaPlayerTest, CloseBeforePlaybackAndUnreadableMediaReportNoPosition) {
    struct Case {
        const char* name;
        const char* clip;
        double playFor;
        bool failed;
    };
    // 0.1 s is less than the 0.3 s presentation, so nothing has played yet. The missing file gets
    // 5 s, time enough for its failure to arrive.
    const Case cases[] = {{"closed before the first frame", "/clips/lesson.mp4", 0.1, false},
                          {"a file that is not there", "/clips/missing.mp4", 5, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Reports and console lines from the case before would spoil the counts.
        reports.clear();
        Foundation::Console::shared().clear();
        const auto player = present(c.clip, std::nullopt);
        advance(c.playFor);
        tapDone();
        advance(1);
        ASSERT_EQ(reports.size(), 1u);
        // Empty even for the lesson, whose length is 300: without playback there is no duration to
        // pass on.
        EXPECT_EQ(reports[0].duration, std::nullopt);
        EXPECT_EQ(reports[0].currentTime, std::nullopt);
        EXPECT_EQ(reports[0].itemFailed, c.failed);
        const auto console = Foundation::Console::shared().lines();
        const auto logged = std::count(console.begin(), console.end(),
                                       "[Error] The media at file://" + std::string(c.clip) +
                                           " could not be read");
        EXPECT_EQ(logged, c.failed ? 1 : 0);
        EXPECT_TRUE(windowIsClosed());
    }
}

TEST_F(MediaPlayerTest, TheEndOfTheMediaClosesThePlayerWithTheDurationAndFinalPosition) {
    // The strong pointer ends with the block below, so from then on the window alone must keep the
    // player alive until the clip is over.
    std::weak_ptr<MediaPlayer> weakPlayer;
    std::weak_ptr<UIViewController> weakSystem;
    {
        const auto player = present("/clips/intro.mp4", std::nullopt);
        weakPlayer = player;
        run();
        weakSystem = systemPlayer();
    }
    // 0.3 s of presentation and 30 s of clip, with some to spare. Nobody presses Done here.
    advance(31);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].duration, 30.0f);
    EXPECT_EQ(reports[0].currentTime, 30.0f);
    EXPECT_TRUE(windowIsClosed());
    // One more run lets go of what the close still held; a reference cycle would keep the weak
    // pointers valid.
    run();
    EXPECT_TRUE(weakPlayer.expired()) << "the window let go of the player";
    EXPECT_TRUE(weakSystem.expired());
}

TEST_F(MediaPlayerTest, ALandscapeCloseReportsBeforeTheSlideAndTurnsBackToPortrait) {
    const auto player = present("/clips/lesson.mp4", std::nullopt);
    advance(5.3);
    turn(UIDeviceOrientation::landscapeRight);
    tapDone();
    run();
    // No time has passed since Done, unlike the portrait close, which waits for the dismissal to
    // end.
    ASSERT_EQ(reports.size(), 1u) << "reported at will-disappear";
    EXPECT_NEAR(*reports[0].currentTime, 5, 1e-3);
    // The device is turned back before the slide, not after it.
    EXPECT_EQ(UIDevice::current()->orientation(), UIDeviceOrientation::portrait);
    EXPECT_FALSE(playerWindow->isHidden()) << "the slide runs first";
    EXPECT_FALSE(player->snapshotWindow()->isHidden());
    // Two snapshots take part in the slide, one in the overlay window and one in the player's own
    // view.
    EXPECT_EQ(player->snapshotWindow()->rootViewController()->view()->subviews().size(), 1u);
    EXPECT_EQ(player->view()->subviews().size(), 1u) << "the upright snapshot";
    advance(MediaPlayer::closeSlideDuration * 0.5);
    EXPECT_FALSE(windowIsClosed());
    // One and a half slide durations in total, so the slide is over.
    advance(MediaPlayer::closeSlideDuration);
    EXPECT_TRUE(windowIsClosed());
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_EQ(UIDevice::current()->orientation(), UIDeviceOrientation::portrait);
}

TEST_F(MediaPlayerTest, TheAppWindowIsKeyAgainOnceALandscapeCloseIsOver) {
    auto player = present("/clips/lesson.mp4", std::nullopt);
    advance(5.3);
    turn(UIDeviceOrientation::landscapeLeft);
    tapDone();
    run();
    EXPECT_EQ(UIWindow::keyWindow(), player->snapshotWindow()) << "the slide's overlay is key";
    advance(MediaPlayer::closeSlideDuration * 2);
    ASSERT_TRUE(windowIsClosed());
    // Taken while the player still exists, as the overlay is reached through it. Being weak, it
    // does not keep the window alive itself.
    const std::weak_ptr<UIWindow> overlay = player->snapshotWindow();
    // The test's pointer is the last thing holding the player after the close. While the overlay
    // lived on, it could remain the key window and keep input from the app.
    player.reset();
    run();
    EXPECT_TRUE(overlay.expired()) << "the overlay window goes with the player";
    EXPECT_EQ(UIWindow::keyWindow(), window) << "the window below is key again";
}

TEST_F(MediaPlayerTest, ATurnToLandscapeDuringAPortraitCloseStillReportsOnceAndHides) {
    const auto player = present("/clips/lesson.mp4", std::nullopt);
    advance(3.3);
    tapDone();
    run(); // the dismissal has begun in portrait
    // The close began in portrait but ends in landscape. Choosing the way to report anew at the
    // end could report twice or not at all.
    turn(UIDeviceOrientation::landscapeLeft);
    // Long enough for either way of closing to finish.
    advance(2);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NEAR(*reports[0].currentTime, 3, 1e-3);
    EXPECT_TRUE(windowIsClosed());
}

TEST_F(MediaPlayerTest, ASnapshotThatCannotBeMadeClosesPlainly) {
    // The landscape slide moves snapshots, so with none to be had it cannot run.
    UIView::setSnapshotsRefused(true);
    const auto player = present("/clips/lesson.mp4", std::nullopt);
    advance(2.3);
    turn(UIDeviceOrientation::landscapeLeft);
    tapDone();
    run();
    ASSERT_EQ(reports.size(), 1u);
    // Closed after a run alone, without the time a slide would take.
    EXPECT_TRUE(windowIsClosed()) << "no slide";
    EXPECT_FALSE(player->snapshotWindow()->rootViewController()) << "the overlay window never shows";
    EXPECT_EQ(UIDevice::current()->orientation(), UIDeviceOrientation::landscapeLeft)
        << "a plain close leaves the orientation to the system";
}

TEST_F(MediaPlayerTest, ASecondPresentationShowsNoSystemPlayer) {
    const auto player = present("/clips/lesson.mp4", std::nullopt);
    advance(1);
    tapDone();
    advance(1);
    ASSERT_EQ(reports.size(), 1u);
    // The same player again, not a new one. Its window shows, but it brings up no second system
    // player, and no further report arrives.
    player->present(playerWindow);
    advance(1);
    EXPECT_FALSE(playerWindow->isHidden());
    EXPECT_FALSE(player->presentedViewController());
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(MediaPlayerTest, PresentingTurnsToPortraitAndTheStatusBarFollowsTheNotch) {
    turn(UIDeviceOrientation::landscapeLeft);
    auto player = present("/clips/lesson.mp4", std::nullopt);
    // Turned by present() itself, before any run, so the player is laid out in portrait from the
    // start.
    EXPECT_EQ(UIDevice::current()->orientation(), UIDeviceOrientation::portrait);
    EXPECT_EQ(player->preferredStatusBarStyle(), UIStatusBarStyle::lightContent);
    run();
    EXPECT_TRUE(systemPlayer()->prefersStatusBarHidden()) << "never shown on a notched phone";
    advance(0.5);
    EXPECT_TRUE(systemPlayer()->prefersStatusBarHidden());
    EXPECT_EQ(systemPlayer()->view()->frame(), playerWindow->bounds())
        << "the system player covers the whole window, with no strip above it";
}

TEST_F(MediaPlayerTest, WithoutANotchTheStatusBarShowsOnlyWhileThePlayerComesUp) {
    // The device model is read once per launch, so the profile comes first.
    UIDevice::current()->setProfile(UIDeviceProfile::iPhoneSE2());
    const auto player = present("/clips/lesson.mp4", std::nullopt);
    run();
    EXPECT_FALSE(systemPlayer()->prefersStatusBarHidden()) << "shown while it comes up";
    advance(0.5);
    EXPECT_TRUE(systemPlayer()->prefersStatusBarHidden());
    // UIKit reads the preference again only when asked, so the change from shown to hidden needs
    // an explicit update.
    EXPECT_GT(systemPlayer()->statusBarAppearanceUpdates(), 0);
}

TEST_F(MediaPlayerTest, ThePanRecogniserWorksOnlyInLandscape) {
    const auto player = present("/clips/lesson.mp4", std::nullopt);
    run();
    // The content view is looked up by its key, the way to a view that the player controller does
    // not offer as a property.
    const auto content = systemPlayer()->valueForKey("contentView");
    ASSERT_TRUE(content);
    ASSERT_EQ(content->gestureRecognizers().size(), 1u);
    const auto pan = content->gestureRecognizers()[0];
    // The phone starts out upright.
    EXPECT_FALSE(pan->isEnabled());
    // Goes into landscape, out of it and in again the other way, so both switching on and
    // switching off are seen.
    const UIDeviceOrientation turns[] = {UIDeviceOrientation::landscapeLeft,
                                         UIDeviceOrientation::portrait,
                                         UIDeviceOrientation::landscapeRight};
    for (const auto orientation : turns) {
        turn(orientation);
        // Checked with no run after the turn: the recogniser follows the orientation at once.
        EXPECT_EQ(pan->isEnabled(), UIDeviceOrientationIsLandscape(orientation));
    }
    // An unknown key gives null, so a caller has to check the result before using it.
    EXPECT_EQ(systemPlayer()->valueForKey("somethingElse"), nullptr);
}

} // namespace
