// The result screen's root view: its insets with and without a notch, the column's interaction
// around scrolling, parameter taps dropped while the column is dragged, and the AI-coach panel's
// show-and-hide rule.

#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/HRVResultView.hpp"
#include "../Reusable/ToolkitTestSupport.hpp"
#include "Foundation/Locale.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UIView+Rendering.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Summary/HRVResult+Summary+ParameterStack.hpp"

#include <algorithm>
#include <limits>
#include <numbers>
#include <optional>
#include <vector>

namespace {

using Type = HealthMonitor::InterpretationType;

// Tests the result screen's view by placing it in a 390 by 844 window, driving it with simulated
// touches and stepped time, and reading back its insets, offsets, column order and drawn pixels. A
// test places a view, calls showContent and advances the time before it checks anything that
// depends on the first scroll to the top. The window is shared by the helpers and the touches, so
// a change of machine has to come before the view is placed. The behaviour tests work on the
// view's properties and subjects, while the picture tests derive from the same fixture and compare
// colours in an image of the window.
class HRVResultViewTest : public ToolkitViewTest {
protected:
    // Releases the old window before the new launch and makes another one after it. Call this
    // before placing a view, because one placed earlier is not in the new window.
    void relaunchAs(const char* machine) {
        window.reset();
        Foundation::ProcessOptions options;
        options.machineIdentifier = machine;
        Foundation::Process::launch(options);
        Foundation::Console::shared().setEcho(false);
        window = Foundation::makeShared<UIWindow>(CGRect{0, 0, 390, 844});
        window->makeKeyAndVisible();
    }
    // The view comes back placed but neither configured nor shown, so a test can check its state
    // before showContent.
    std::shared_ptr<HRVResultView> placed() {
        return place(make<HRVResultView>(), {0, 0, 390, 844});
    }
};

// Both machines start with a bottom inset of 16 and take their own value once the content is
// shown: 30 on the first, still 16 on the second. The banner's 166 is added to that value, which
// gives 196 and 182.
TEST_F(HRVResultViewTest, InsetsFollowTheNotch) {
    const struct {
        const char* machine;
        CGFloat top;
        CGFloat shownBottom;
    } cases[] = {{"iPhone14,2", 116, 30}, {"iPhone10,1", 100, 16}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.machine);
        // The machine has to be set before the view is made, since the insets are read straight
        // after placing.
        relaunchAs(c.machine);
        const auto view = placed();
        EXPECT_EQ(view->scrollView->contentInset(), (UIEdgeInsets{c.top, 0, 16, 0}));
        view->showContent();
        advance(1);
        EXPECT_EQ(view->scrollView->contentInset(), (UIEdgeInsets{c.top, 0, c.shownBottom, 0}));
        // A scroll view resting at its top has an offset of minus the top inset, so -116 on the
        // first machine and -100 on the second.
        EXPECT_EQ(view->scrollView->contentOffset().y, -c.top);
        view->attachAICoachBanner();
        EXPECT_EQ(view->scrollView->contentInset().bottom, c.shownBottom + 166);
    }
}

// Showing the content scrolls to the top, which also turns the column's interaction off for a
// while. That is why the first check waits a second.
TEST_F(HRVResultViewTest, TheColumnIsInteractiveOnceScrollingStops) {
    const auto view = placed();
    view->showContent();
    advance(1);
    EXPECT_TRUE(view->stackView->isUserInteractionEnabled())
        << "the scroll to the top ends with its animation";
    auto finger = UIInput::touchDown(window, {195, 500});
    // The finger stays down after the drag, so the next check runs while the scroll is still in
    // progress.
    finger.drag({0, -120}, 0.3, 10);
    EXPECT_FALSE(view->stackView->isUserInteractionEnabled()) << "off while scrolling";
    finger.lift();
    // Leaves time for the scroll to run out after the lift; interaction comes back when it stops,
    // not when the finger leaves.
    advance(3);
    EXPECT_TRUE(view->stackView->isUserInteractionEnabled());
}

// Calls parameterTapped directly instead of touching the column. The disabled column would swallow
// a real touch, and the dropping rule would then not be reached.
TEST_F(HRVResultViewTest, ParameterTapsDuringADragAndFor100MsAfterAreDropped) {
    const auto view = placed();
    view->showContent();
    advance(1);
    std::vector<Type> tapped;
    // Declared after the vector, so it is destroyed first and the subscription ends before the
    // vector it writes to is gone.
    Rx::DisposeBag bag;
    view->tappedSubject.asObservable()
        .subscribe([&](const Type& type) { tapped.push_back(type); })
        .disposed(bag);

    view->parameterTapped(Type::rmssd);
    EXPECT_EQ(tapped, (std::vector<Type>{Type::rmssd})) << "at rest a tap goes through";
    auto finger = UIInput::touchDown(window, {195, 500});
    finger.drag({0, -80}, 0.2, 8);
    view->parameterTapped(Type::sdnn);
    // The finger rests for 50 ms before it lifts, so the lift does not come straight out of the
    // movement. The waiting time below is counted from the lift.
    finger.hold(0.05);
    finger.lift();
    advance(0.099);
    view->parameterTapped(Type::cv);
    // One entry covers two dropped taps: sdnn with the finger down and cv 99 ms after the lift.
    EXPECT_EQ(tapped.size(), 1u) << "dropped during the drag and 99 ms after it";
    // 99 ms and 2 ms make 101, so the two checks stand on either side of the 100 ms limit and
    // neither falls exactly on it.
    advance(0.002);
    view->parameterTapped(Type::bpm);
    EXPECT_EQ(tapped, (std::vector<Type>{Type::rmssd, Type::bpm})) << "through at 101 ms";
}

// The rule has three results: true shows the panel, false hides it and an empty optional gives no
// decision. It compares absolute offsets, so going from -150 to 150 is a change of zero and
// decides nothing. A step from 300 to 301 is too small to decide anything either.
TEST_F(HRVResultViewTest, TheCoachPanelShowsNearTheTopAndWhenScrollingBack) {
    const CGFloat h = 96;
    const struct {
        const char* name;
        std::optional<CGFloat> previous;
        CGFloat current;
        std::optional<bool> expected;
    } cases[] = {
        {"no previous offset", std::nullopt, 300, std::nullopt},
        {"a step of one point", 300, 301, std::nullopt},
        {"at the threshold", 120, 96, true},
        {"above the content", -116, -50, true},
        {"scrolling down beyond it", 200, 300, false},
        {"scrolling up beyond it", 300, 200, true},
        {"sizes compared, not signs", -150, 150, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Comparing the optionals keeps "no decision" apart from "hide"; a plain truth test would
        // treat the two alike.
        EXPECT_EQ(HRVResultView::aiCoachBannerVisibility(c.previous, c.current, h), c.expected);
    }
}

TEST_F(HRVResultViewTest, ShareAndConfigureKeepTheMeasurement) {
    const auto view = placed();
    EXPECT_FALSE(view->healthVariability());
    HealthVariability item;
    item.id = "configured";
    // Gives the same interpretation for every type, since this test reads back only the
    // measurement and the retake flag.
    const auto interpreter = [](HealthMonitor::InterpretationType, const HealthVariability&) {
        return HMHealthMonitor::Interpretation{"T", "D", "%", "S", {"N", UIColor::blackColor()}, "1%"};
    };
    const auto trend = [](const std::vector<std::int64_t>&) {
        return std::pair{0.0, HealthMonitor::TrendDirection::noChanged};
    };
    view->configure(item, interpreter, trend, 40, true, {}, true, false, std::nullopt);
    // Stops the test when nothing was stored, because the next line dereferences the optional.
    ASSERT_TRUE(view->healthVariability());
    EXPECT_EQ(view->healthVariability()->id, "configured");
    EXPECT_TRUE(view->withRetakeBanner());
}

// Builds a source with one playlist and the given number of episodes, tied to it by the id "p1".
// With zero episodes the playlist is still there but has nothing to play. The playlist's name and
// colour and the episode's title are expected literally by the tests below, so change them
// together.
PodcastSource podcastSource(bool available, bool onTheResult, int episodes) {
    PodcastSource source;
    source.is_podcast_available = available;
    source.is_podcast_thumbnail_result = onTheResult;
    PodcastPlaylist playlist;
    playlist.playlist_id = "p1";
    playlist.playlist_name = "Calm heart";
    playlist.playlist_color = "#6CC6E5";
    source.playlists = {playlist};
    for (int i = 0; i < episodes; ++i) {
        Podcast episode;
        episode.playlist_id = "p1";
        episode.podcast_id = i;
        episode.podcast_title = "Breathing";
        episode.podcast_duration_min = "12";
        source.podcasts.push_back(episode);
    }
    return source;
}

// Keeps every argument but the podcast source fixed, so a difference between two configured views
// comes from the source alone.
void configureWith(HRVResultView& view, const std::optional<PodcastSource>& source) {
    const auto interpreter = [](HealthMonitor::InterpretationType, const HealthVariability&) {
        return HMHealthMonitor::Interpretation{"T", "D", "%", "S", {"N", UIColor::blackColor()}, "1%"};
    };
    const auto trend = [](const std::vector<std::int64_t>&) {
        return std::pair{0.0, HealthMonitor::TrendDirection::noChanged};
    };
    HealthVariability item;
    item.id = "podcast";
    view.configure(item, interpreter, trend, 40, true, {}, false, false, source);
}

TEST_F(HRVResultViewTest, ThePodcastBannerShowsOnlyForAnAvailableSourceWithEpisodesOnTheResult) {
    const struct {
        const char* name;
        std::optional<PodcastSource> source;
        bool shown;
    } cases[] = {
        {"no source", std::nullopt, false},
        {"available on the result", podcastSource(true, true, 2), true},
        {"not on the result", podcastSource(true, false, 2), false},
        {"not available", podcastSource(false, true, 2), false},
        {"no episode to draw", podcastSource(true, true, 0), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new view for each case, so a banner shown by one case cannot influence the next.
        const auto view = placed();
        EXPECT_TRUE(view->podcastBanner->isHidden()) << "hidden until configured";
        configureWith(*view, c.source);
        EXPECT_EQ(view->podcastBanner->isHidden(), !c.shown);
        // The view model has to follow the visibility: a hidden banner holds none, so hiding the
        // banner without clearing its model would fail here.
        EXPECT_EQ(view->podcastBanner->viewModel().has_value(), c.shown);
        if (c.shown) {
            EXPECT_EQ(view->podcastBanner->titleLabel->text(), "Calm heart");
        }
    }
}

TEST_F(HRVResultViewTest, StoriesAndThePodcastSitBetweenTheSummaryTileAndThePulseTile) {
    const auto view = placed();
    configureWith(*view, podcastSource(true, true, 1));
    view->showContent();
    advance(1);
    show();
    const auto& arranged = view->stackView->arrangedSubviews();
    // Gives a part's index in the column, found by pointer identity. A part that is not in the
    // column gives the column's size.
    const auto at = [&](const std::shared_ptr<UIView>& part) {
        return std::find(arranged.begin(), arranged.end(), part) - arranged.begin();
    };
    EXPECT_EQ(at(view->personalizedInsightsView), at(view->summaryTileView) + 1);
    EXPECT_EQ(at(view->podcastBanner), at(view->summaryTileView) + 2);
    EXPECT_EQ(at(view->pulseTileView), at(view->summaryTileView) + 3);
    // A stack view's arranged subviews include the hidden ones, so adding or removing a row
    // changes this number even when the row is not visible.
    EXPECT_EQ(arranged.size(), 20u);
    EXPECT_EQ(view->personalizedInsightsView->frame().width(), 390) << "the row runs edge to edge";
    // The card keeps 16 points free on both sides: 390 - 2 x 16 = 358. The stories row above it
    // has no such margin.
    EXPECT_EQ(view->podcastBanner->frame().width(), 358);
    EXPECT_EQ(view->podcastBanner->frame().minX(), 16);
    EXPECT_EQ(view->podcastBanner->frame().minY(), view->personalizedInsightsView->frame().maxY() + 16);
    EXPECT_EQ(view->pulseTileView->frame().minY(), view->podcastBanner->frame().maxY() + 16);

    std::vector<std::string> episodes;
    Rx::DisposeBag bag;
    view->tappedPodcastObservable()
        .subscribe([&](const Podcast& p) { episodes.push_back(*p.podcast_title); })
        .disposed(bag);
    // Brings the top of the card 300 points below the top of the scroll view, without a run-out
    // after the movement.
    UIInput::scroll(view->scrollView, view->podcastBanner->frame().minY() - 300,
                    {.decelerate = false});
    // The column takes no touches while it scrolls, so the tap has to wait until interaction is
    // back.
    advance(0.5);
    show();
    // Converted after the scroll, since the card's place in the window has moved with the content.
    const auto card = view->podcastBanner->convert(view->podcastBanner->bounds(), window.get());
    UIInput::tap(window, {card.minX() + 60, card.maxY() - 30});
    advance(0.5);
    EXPECT_EQ(episodes, std::vector<std::string>{"Breathing"}) << "the card's tap comes through";
}

// Only the start of the locale's identifier counts: "en_US" and "en_GB" show the row, while
// "fi_FI" and the empty identifier hide it.
TEST_F(HRVResultViewTest, TheStoriesRowIsHiddenWhereTheLanguageIsNotEnglish) {
    for (const char* locale : {"en_US", "en_GB", "fi_FI", ""}) {
        SCOPED_TRACE(locale);
        // Set before the view is made, because the row's visibility is checked without configuring
        // the view.
        Foundation::Locale::setCurrent(Foundation::Locale(locale));
        const auto view = placed();
        EXPECT_EQ(view->personalizedInsightsView->isHidden(), std::string(locale).rfind("en", 0) != 0);
    }
}

} // namespace

namespace {

// A measurement with a value for each part the pictures look at. The gauge probes below are worked
// out from energy 60 and tension 30, so a change here moves the ends of their arcs.
HealthVariability shownMeasurement() {
    HealthVariability item;
    item.id = "png";
    item.date = Foundation::Date::now();
    item.bpm.min = 58.4;
    item.bpm.max = 91.5;
    item.bpm.mean = 72.5;
    for (int i = 0; i < 60; ++i) {
        // The two series differ on purpose of the pattern: the first runs from 780 to 900 in steps
        // of 20, the second from 780 to 880 in steps of 25.
        item.bpm.rrIntervals.push_back(780 + (i % 7) * 20);
        item.bpm.rrBpmIntervals.push_back(780 + (i % 5) * 25);
    }
    item.statistical.hrvScore.elite = 63;
    item.statistical.rmssd = 40;
    item.spectral.frequency.absolute = {3000, 900, 1200, 400};
    // The three shares add up to 100.
    item.spectral.frequency.relative = {20, 20, 60};
    item.bio.energy = 60;
    item.bio.stress = 40;
    item.bio.tension = 30;
    item.bio.balance.health = 70;
    item.bio.balance.harmony = 60;
    item.bio.balance.brainBody = 50;
    return item;
}

// The description has two paragraphs parted by an empty line, so the pictures include text of more
// than one paragraph.
HMHealthMonitor::Interpretation interpretation(HealthMonitor::InterpretationType,
                                               const HealthVariability&) {
    return {"Title", "What the value says.\n\nWhat to do about it.", "%", "50-80",
            {"Normal", *UIColor::make("#37B155")}, "63%"};
}

std::pair<double, HealthMonitor::TrendDirection> rising(const std::vector<std::int64_t>&) {
    return {2.0, HealthMonitor::TrendDirection::increased};
}

// Whether some pixel of `rect` (points, in the image) is within 0.08 of `colour`.
bool somewhereIn(const UIImage& image, CGRect rect, const UIColor& colour) {
    // Tries one point per step and leaves out the far edges. An empty rectangle therefore gives
    // false.
    for (CGFloat y = rect.minY(); y < rect.maxY(); y += 1)
        for (CGFloat x = rect.minX(); x < rect.maxX(); x += 1) {
            const auto pixel = image.pixelColor({x, y});
            // A point without a pixel is skipped and counts as no match.
            if (pixel && colorNear(*pixel, colour)) return true;
        }
    return false;
}

// Adds drawing to the fixture: the view is configured, placed, shown and drawn in one call, and
// the helpers turn a part of it into window points. These match the image's points because the
// whole window is drawn.
class HRVResultScreenPictureTest : public HRVResultViewTest {
protected:
    std::shared_ptr<HRVResultView> screen(bool newCard, const HealthVariability& item,
                                          const std::optional<PodcastSource>& podcasts = {}) {
        // As the view controller does: configured before its first drawing.
        const auto view = make<HRVResultView>();
        // The newCard argument chooses between the two heads of the column: the banner when it is
        // false, the summary card when it is true.
        view->configure(item, interpretation, rising, 40, true, {shownMeasurement()}, false,
                        newCard, podcasts);
        place(view, {0, 0, 390, 844});
        view->showContent();
        advance(2);
        show();
        return view;
    }
    // The result holds only until the next scroll, so ask again after each change of offset.
    CGRect inWindow(const std::shared_ptr<UIView>& part) const {
        return part->convert(part->bounds(), window.get());
    }
    // The window point `degrees` clockwise from three o'clock on the band of a summary gauge
    // (88 wide, its ring 40..44 from the centre, moved 5 down).
    CGPoint onGauge(const std::shared_ptr<UIView>& gauge, double degrees) const {
        const CGRect f = inWindow(gauge);
        const double a = degrees * std::numbers::pi / 180;
        // y grows downwards, so a growing angle turns clockwise. 42 is the middle of the ring from
        // 40 to 44: 180 degrees gives the point 42 left of the centre, and 270 the one 42 above
        // it.
        return {f.midX() + 42 * std::cos(a), f.midY() + 5 + 42 * std::sin(a)};
    }
};

// Draws one view at three scroll positions. Each position needs its own image and freshly
// converted frames, as those taken before a scroll no longer fit.
TEST_F(HRVResultScreenPictureTest, TheWholeScreenWithTheBannerAndAfterScrolling) {
    const auto view = screen(false, shownMeasurement(), podcastSource(true, true, 1));
    view->attachAICoachBanner();
    advance(1);
    show();
    UIViewRendering::writePNG(*window, ::testing::TempDir() + "hrv-result-banner.png");
    const auto top = UIViewRendering::image(*window);
    const auto page = *UIColor::named("secondary_bg_gray");
    EXPECT_TRUE(pixelIs(*top, {20, 10}, page)) << "the header is clear at the top";
    const auto banner = inWindow(view->bannerView);
    ASSERT_GT(banner.height(), 100);
    const auto tint = top->pixelColor({banner.minX() + 8, banner.minY() + 8});
    ASSERT_TRUE(tint);
    // Compared with the page's colour and not with a fixed one, because it is enough that
    // something covers the page here.
    EXPECT_FALSE(colorNear(*tint, page)) << "the banner's band picture covers the card";
    EXPECT_TRUE(pixelIs(*top, {12, 844 - 140}, UIColor::whiteColor())) << "the coach panel";

    // Moves without animation and leaves the half pie 300 points below the top of the scroll view,
    // well inside the window.
    view->scrollView->setContentOffset({0, view->halfPieView->frame().minY() - 300}, false);
    advance(1);
    show();
    UIViewRendering::writePNG(*window, ::testing::TempDir() + "hrv-result-scrolled.png");
    const auto scrolled = UIViewRendering::image(*window);
    // The same point as in the first image, so the change of colour comes from the scroll.
    EXPECT_TRUE(pixelIs(*scrolled, {20, 10}, UIColor::whiteColor())) << "the header turns white";
    const auto pie = inWindow(view->halfPieView);
    EXPECT_TRUE(somewhereIn(*scrolled, pie, *UIColor::make("#58339A")))
        << "the harmony ring's first segment";

    view->scrollView->setContentOffset({0, view->personalizedInsightsView->frame().minY() - 200},
                                       false);
    advance(1);
    show();
    UIViewRendering::writePNG(*window, ::testing::TempDir() + "hrv-result-podcast.png");
    const auto podcast = UIViewRendering::image(*window);
    const auto card = inWindow(view->podcastBanner);
    EXPECT_TRUE(pixelIs(*podcast, {card.midX(), card.minY() + 6}, *UIColor::make("#6CC6E5")))
        << "the podcast card in its playlist's colour";
    EXPECT_EQ(inWindow(view->personalizedInsightsView).width(), 390);
    // The whole column at once, to look at.
    UIViewRendering::writePNG(*view->stackView, ::testing::TempDir() + "hrv-result-column.png");
}

TEST_F(HRVResultScreenPictureTest, TheNewCardAndValuesThatAreNotNumbers) {
    auto item = shownMeasurement();
    // NaN compares false with every number, so a value like this passes unnoticed through ordinary
    // range checks on its way to the drawing.
    item.bio.balance.harmony = std::numeric_limits<double>::quiet_NaN();
    item.bio.stress = std::numeric_limits<double>::quiet_NaN();
    const auto view = screen(true, item);
    EXPECT_TRUE(view->bannerView->isHidden());
    EXPECT_FALSE(view->summaryView->isHidden());
    UIViewRendering::writePNG(*window, ::testing::TempDir() + "hrv-result-new-card.png");
    const auto image = UIViewRendering::image(*window);
    const auto card = inWindow(view->summaryView);
    ASSERT_GT(card.height(), 100);
    const auto inside = image->pixelColor({card.minX() + 12, card.minY() + 12});
    ASSERT_TRUE(inside);
    // The components run from 0 to 1, so white adds up to 3 and a sum below 0.9 means a dark
    // colour.
    EXPECT_LT(inside->red() + inside->green() + inside->blue(), 0.9)
        << "the dark summary card still draws with a value that is not a number";
    EXPECT_TRUE(pixelIs(*image, {20, 10}, *UIColor::named("secondary_bg_gray")));

    // The gauges' track runs clockwise from 137 degrees for 270; the value arc covers
    // 0.75 x max(value, 2) per cent of the circle: energy 60 reaches 299 degrees, tension 30
    // reaches 218, stress (not a number) the shortest arc of 5 degrees. The probes stay on the
    // card, which the outer gauges overhang.
    const auto& gauges = view->summaryView->parameterStackView;
    const auto white = UIColor::whiteColor();
    const auto track = *UIColor::make("262626");
    // 60 per cent of the 270 degree track is 162, and 137 + 162 = 299, so 280 is still on the arc.
    // For tension it is 81 and 218, so 200 is white and 240 shows the track.
    EXPECT_TRUE(pixelIs(*image, onGauge(gauges->energyView->contentView, 280), white));
    EXPECT_TRUE(pixelIs(*image, onGauge(gauges->energyView->contentView, 180), white));
    EXPECT_TRUE(pixelIs(*image, onGauge(gauges->tensionView->contentView, 200), white));
    EXPECT_TRUE(pixelIs(*image, onGauge(gauges->tensionView->contentView, 240), track));
    EXPECT_TRUE(pixelIs(*image, onGauge(gauges->stressView->contentView, 300), track));
    // The label falls back to zero although the arc keeps its shortest length, so text and arc
    // differ here.
    EXPECT_EQ(gauges->stressView->valueLabel->text(), "0%");
}

// Relaunches before the screen is made, so that the header and the insets are laid out for a
// machine without a notch.
TEST_F(HRVResultScreenPictureTest, WithoutANotchTheHeaderIsLowerAndTheColumnStartsHigher) {
    relaunchAs("iPhone10,1");
    const auto view = screen(false, shownMeasurement());
    UIViewRendering::writePNG(*window, ::testing::TempDir() + "hrv-result-no-notch.png");
    const auto image = UIViewRendering::image(*window);
    EXPECT_EQ(inWindow(view->headerView).height(), 80);
    EXPECT_EQ(inWindow(view->bannerView).minY(), 100) << "the top inset: 80 + 20";
    EXPECT_TRUE(pixelIs(*image, {20, 10}, *UIColor::named("secondary_bg_gray")));
    // 108 lies 8 points below the banner's top edge at 100, so this probe is inside the banner
    // while the one above is in the header.
    EXPECT_FALSE(pixelIs(*image, {30, 108}, *UIColor::named("secondary_bg_gray")))
        << "the banner's band picture starts under the header";
}

} // namespace
