// The story explorer on the simulated clock: the pager publishing and starting only the opened
// card, the card's 16-ms progress with pause, a held finger and resume, a left card's reset, the
// cube's turn (transforms, shading and a PNG mid-turn) and its spacer, sharing, the source link,
// learn-more routing by button and by swipe, favourites at each closing, the video slide playing
// what the store holds (muted, sound by a volume press) or failing on bytes that are not a video,
// and the explorer's release.

#include "Foundation/Shared.hpp"
#include "Vitalune/Extensions/UIKit/SocialShare.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/InstaStory/ChildViews/Card/PageControl/Insights+InstaStoryExplorer+Content+Card+Control.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/InstaStory/ChildViews/Card/Slides/Insights+InstaStoryExplorer+Content+Card+Slides.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/InstaStory/Insights+InstaStoryExplorerViewController.hpp"

#include "AVFoundation/AVAudioSession.hpp"
#include "AVFoundation/AVMediaRegistry.hpp"
#include "AVFoundation/AVPlayer.hpp"
#include "AVFoundation/AVPlayerItem.hpp"
#include "AVFoundation/AVPlayerLayer.hpp"
#include "CoreMedia/CMTime.hpp"
#include "CoreGraphics/CGContext.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "ImageLoader/DataLoader.hpp"
#include "ImageLoader/ImageLoaderError.hpp"
#include "ImageLoader/ImagePipeline.hpp"
#include "KeyValueCache/Storage.hpp"
#include "QuartzCore/CALayer.hpp"
#include "SocialKits/SocialKits.hpp"
#include "UIKit/UIActivityIndicatorView.hpp"
#include "UIKit/UIActivityViewController.hpp"
#include "UIKit/UIAlertAction.hpp"
#include "UIKit/UIAlertController.hpp"
#include "UIKit/UIApplication+Lifecycle.hpp"
#include "UIKit/UIApplication.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UIPasteboard.hpp"
#include "UIKit/UIScrollView.hpp"
#include "UIKit/UISwipeGestureRecognizer.hpp"
#include "UIKit/UIView+Rendering.hpp"
#include "UIKit/UIWindow.hpp"
#include "Vitalune/Services/InstaContent/InstaContentService+DownloadService.hpp"

#include "Support/MediaFiles.hpp"
#include "Support/TestPaths.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace storyExplorer {

using nlohmann::json;
using namespace InsightsView::InstaStoryExplorerParts;
using CardState = CardView::State;

// Serves a flat-coloured PNG for every address ending in ".jpg" or ".png", fails the rest.
class PictureLoader : public ImageLoader::DataLoader {
public:
    void loadData(const Foundation::URL& url, Foundation::DispatchQueue queue,
                  Completion completion) override {
        const auto text = url.absoluteString();
        const bool picture = text.ends_with(".jpg") || text.ends_with(".png");
        Foundation::Data bytes;
        if (picture) {
            auto context = CGContext::makeBitmap(40, 40);
            context->setFillColor({0.2, 0.4, 0.8, 1});
            context->fill({0, 0, 40, 40});
            bytes = *UIImage(context->makeImage()).pngData();
        }
        queue.async([picture, bytes, completion] {
            if (picture)
                completion(Network::Result<Foundation::Data>::success(bytes));
            else
                completion(Network::Result<Foundation::Data>::failure(
                    std::make_exception_ptr(ImageLoader::DataLoadingError("no picture"))));
        });
    }
};

// The story-video store of a test: bytes by key, answered on a background queue; the items play
// media registered under the bytes' text.
class MemoryVideoSource : public StoryVideoSource {
public:
    void entry(const std::string& key,
               std::function<void(std::optional<Foundation::Data>)> completion) override {
        const auto found = entries.find(key);
        std::optional<Foundation::Data> bytes;
        if (found != entries.end()) bytes = found->second;
        Foundation::DispatchQueue::global().async([completion, bytes] { completion(bytes); });
    }
    std::shared_ptr<AVPlayerItem> playerItem(const Foundation::Data& bytes, const std::string&,
                                             const std::string&) override {
        return Foundation::makeShared<AVPlayerItem>(
            *Foundation::URL::make("file:///" + std::string(bytes.begin(), bytes.end())));
    }
    std::map<std::string, Foundation::Data> entries;
};

struct Recorder : InstaStoryExplorerViewControllerDelegate {
    void storyExplorerDidClose(const std::vector<std::string>& favorites) override {
        closed.push_back(favorites);
    }
    void storyExplorerDidOpen(const InstaStory::Item& story) override {
        opened.push_back(story.id);
    }
    void storyExplorerOpenCourse(const std::string& id) override { courses.push_back(id); }
    void storyExplorerOpenHeartRiskTest(const std::shared_ptr<UIViewController>& from) override {
        ++heartRisk;
        testFrom = from;
    }
    void storyExplorerOpenStressTest(const std::shared_ptr<UIViewController>& from) override {
        ++stress;
        testFrom = from;
    }
    std::vector<std::vector<std::string>> closed;
    std::vector<std::string> opened;
    std::vector<std::string> courses;
    int heartRisk = 0;
    int stress = 0;
    std::weak_ptr<UIViewController> testFrom;
};

json slide(const std::string& id, const std::string& url, std::optional<double> duration = {}) {
    json s{{"id", id}, {"url", url}};
    if (duration) s["duration"] = *duration;
    return s;
}

InstaStory::Item story(const std::string& id, json slides, json extra = json::object()) {
    json item{{"id", id},
              {"title", {{"en", id}}},
              {"thumbnail", "https://cdn.test/" + id + ".png"},
              {"slides", std::move(slides)}};
    item.update(extra);
    return InstaStory::Item::decode(item);
}

class StoryExplorerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Foundation::Process::launch();
        Foundation::Console::shared().setEcho(false);
        ImageLoader::ImagePipeline::setShared(Foundation::makeShared<ImageLoader::ImagePipeline>(
            ImageLoader::ImagePipeline::Configuration{Foundation::makeShared<PictureLoader>(),
                                                      nullptr, nullptr}));
        window = Foundation::makeShared<UIWindow>(CGRect{0, 0, 390, 844});
        presenter = make<UIViewController>();
        window->setRootViewController(presenter);
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        window.reset();
        presenter.reset();
        Foundation::Process::terminate();
    }
    static void advance(double seconds) { Foundation::RunLoop::main().advance(seconds); }

    std::shared_ptr<InstaStoryExplorerViewController>
    open(std::vector<InstaStory::Item> stories, std::optional<std::size_t> start = std::nullopt,
         std::vector<std::string> favorites = {}) {
        auto explorer = make<InstaStoryExplorerViewController>(
            std::move(stories), start, std::move(favorites), prefetched.asObservable(),
            disappeared.asObservable());
        explorer->delegate = recorder;
        explorer->appStoreLink = "https://store.test/app";
        explorer->bind();
        presenter->present(explorer, false);
        // The appearance: the content slides up, interaction comes on 0.5 s after the first draw.
        advance(0.6);
        return explorer;
    }
    static std::shared_ptr<CardView>
    card(const std::shared_ptr<InstaStoryExplorerViewController>& e, std::size_t i) {
        return e->contentView()->items.at(i);
    }

    std::shared_ptr<UIWindow> window;
    std::shared_ptr<UIViewController> presenter;
    std::shared_ptr<Recorder> recorder = Foundation::makeShared<Recorder>();
    Rx::ReplaySubject<std::vector<Foundation::URL>> prefetched{1};
    Rx::PublishSubject<std::monostate> disappeared;
};

std::vector<InstaStory::Item> threeStories() {
    return {story("s1", json::array({slide("a", "https://cdn.test/a.jpg", 2)})),
            story("s2", json::array({slide("b", "https://cdn.test/b.jpg", 2),
                                     slide("c", "https://cdn.test/c.jpg", 4)})),
            story("s3", json::array({slide("d", "https://cdn.test/d.jpg")}))};
}

TEST_F(StoryExplorerTest, OpensAtItsStoryAndRunsOnlyThatCard) {
    const auto explorer = open(threeStories(), 1);
    UIViewRendering::writePNG(*window, TestPaths::picture("StoryExplorerOpen.png"), 1);
    EXPECT_EQ(recorder->opened, std::vector<std::string>{"s2"});
    EXPECT_EQ(card(explorer, 0)->state(), CardState::prepare);
    EXPECT_EQ(card(explorer, 1)->state(), CardState::resume);
    EXPECT_EQ(card(explorer, 2)->state(), CardState::prepare);
    // One slide: no bars; two: two bars.
    EXPECT_TRUE(card(explorer, 0)->controlView->bars().empty());
    EXPECT_EQ(card(explorer, 1)->controlView->bars().size(), 2u);
    EXPECT_TRUE(window->rootViewController()->presentedViewController() == explorer);
}

TEST_F(StoryExplorerTest, TheBarFillsOnTheTickAndAPausedCardKeepsItsPlace) {
    const auto explorer = open(threeStories(), 1);
    const auto running = card(explorer, 1);
    const auto bar = running->controlView->bars().front();
    EXPECT_NEAR(bar->progress(), 0.3, 0.03) << "0.6 s of a 2-s slide";
    advance(0.4);
    EXPECT_NEAR(bar->progress(), 0.5, 0.03) << "1 s of a 2-s slide";
    explorer->contentView()->pauseSubject.onNext(true);
    advance(3);
    EXPECT_EQ(running->state(), CardState::pause);
    EXPECT_NEAR(bar->progress(), 0.5, 0.03) << "paused time counts nothing";
    explorer->contentView()->pauseSubject.onNext(false);
    advance(1.2);
    EXPECT_EQ(bar->progress(), 1);
    EXPECT_EQ(running->currentIndex(), 1) << "the second slide";
    EXPECT_EQ(running->controlView->bars().back()->progress() < 0.5, true);
}

TEST_F(StoryExplorerTest, TapsStepSlidesAndTwoTapsWithinTheLockCountOnce) {
    const auto explorer = open(threeStories(), 1);
    const auto view = explorer->rootView();
    std::vector<std::string> actions;
    Rx::DisposeBag bag;
    explorer->contentView()
        ->actionSubject.subscribe([&](const std::string& a) { actions.push_back(a); })
        .disposed(bag);
    UIInput::tap(window, {300, 400});
    UIInput::tap(window, {300, 400});
    advance(0.3);
    EXPECT_EQ(actions, std::vector<std::string>{"next_tapped"});
    EXPECT_EQ(card(explorer, 1)->currentIndex(), 1);
    UIInput::tap(window, {100, 400});
    advance(0.3);
    EXPECT_EQ(card(explorer, 1)->currentIndex(), 0);
    // Back past the first slide goes to the previous story.
    UIInput::tap(window, {100, 400});
    advance(1);
    EXPECT_EQ(recorder->opened, (std::vector<std::string>{"s2", "s1"}));
    EXPECT_EQ(actions, (std::vector<std::string>{"next_tapped", "previous_tapped",
                                                 "previous_tapped", "previous_swiped"}));
}

TEST_F(StoryExplorerTest, TheCubeTurnsFacesAboutTheirHingesAndShadesThem) {
    const auto explorer = open(threeStories(), 0);
    const auto cube = explorer->contentView()->cubeView;
    const CGFloat width = cube->frame().width();
    ASSERT_GT(width, 0);
    // Dragged 40 % of the way from story 1 to story 2 as a finger would, a point at a time.
    const auto dragTo = [&](double share) {
        for (double x = cube->contentOffset().x; x < width * (1 + share) - 0.5; x += width / 100)
            cube->setContentOffset({x, 0}, false);
        cube->setContentOffset({width * (1 + share), 0}, false);
    };
    dragTo(0.4);
    const auto leaving = cube->childViews()[1];
    const auto coming = cube->childViews()[2];
    EXPECT_EQ(leaving->layer()->anchorPoint(), (CGPoint{1, 0.5})) << "turns about its right edge";
    EXPECT_EQ(coming->layer()->anchorPoint(), (CGPoint{0, 0.5}));
    EXPECT_FALSE(leaving->layer()->transform().isAffine());
    // Visible (0.4 W .. 1.4 W of the strip): the leaving page shares 0.6 W of 1.4 W.
    const auto shade = [](const std::shared_ptr<UIView>& page) {
        return page->viewWithTag(CubeView::shadingTag)->layer()->opacity();
    };
    EXPECT_NEAR(shade(leaving), 1 - 0.6 / 1.4, 1e-6);
    EXPECT_NEAR(shade(coming), 1 - 0.4 / 1.6, 1e-6);

    advance(0.05);
    const auto picture = UIViewRendering::image(*window, 1);
    UIViewRendering::writePNG(*window, TestPaths::picture("StoryCubeTurn.png"), 1);
    // The leaving face turns 24 degrees about its right edge (the hinge, at x = 234): its far
    // edge recedes, w = 1 + 0.002 sin 24 deg u points left of the hinge, so 224 points left of
    // the hinge it spans only 119 to 675 where the hinge spans 51 to 743 (its top 56 points are
    // the shaded strip of bars). It is shaded to 1 - 0.6 / 1.4 of black over the picture's
    // (0.2, 0.4, 0.8).
    const auto colour = [&](std::size_t x, std::size_t y) {
        return *picture->cgImage()->colorAt(x, y);
    };
    EXPECT_LT(colour(10, 700).blue, 0.05) << "below the receding far edge";
    EXPECT_GT(colour(10, 660).blue, 0.2) << "the far part of the face";
    EXPECT_GT(colour(228, 735).blue, 0.2) << "next to the hinge the face is full height";
    EXPECT_LT(colour(228, 750).blue, 0.05) << "below the pager";
    EXPECT_GT(colour(240, 735).blue, 0.1) << "the coming face meets it at the hinge";
    const double kept = 0.6 / 1.4;
    EXPECT_NEAR(colour(120, 400).blue, 0.8 * kept, 0.04);
    EXPECT_NEAR(colour(120, 400).green, 0.4 * kept, 0.04);

    dragTo(0.5);
    EXPECT_NEAR(shade(leaving), 2.0 / 3, 1e-6) << "a page half in view";
}

// The strip of bars lies over the top 56 points of the card (50 to 106 on the screen) and shades
// the slide under it, darkest at the top, so the white bars and close button read over any
// picture: the slide's (0.2, 0.4, 0.8) shows through all of it, with no light of its own in it.
TEST_F(StoryExplorerTest, TheStripOfBarsShadesTheSlideUnderItWithoutHidingIt) {
    open(threeStories(), 0);
    advance(0.05);
    const auto picture = UIViewRendering::image(*window, 1);
    UIViewRendering::writePNG(*window, TestPaths::picture("StoryStrip.png"), 1);
    struct Case {
        const char* name;
        std::size_t x, y;
        double minBlue, maxBlue;
    };
    const Case cases[] = {
        {"top edge: the darkest", 100, 51, 0.3, 0.5},
        {"middle, right", 292, 78, 0.45, 0.7},
        {"middle, left", 30, 78, 0.45, 0.7},
        {"under the strip: the slide itself", 100, 110, 0.76, 0.84},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto colour = *picture->cgImage()->colorAt(c.x, c.y);
        EXPECT_GE(colour.blue, c.minBlue);
        EXPECT_LE(colour.blue, c.maxBlue);
        EXPECT_NEAR(colour.red, colour.blue / 4, 0.03) << "the slide's hue, not a grey";
    }
}

TEST_F(StoryExplorerTest, AStartPastTheLastStoryPublishesNothing) {
    const auto explorer = open(threeStories(), 4);
    EXPECT_TRUE(recorder->opened.empty());
    EXPECT_EQ(card(explorer, 0)->state(), CardState::prepare);
}

TEST_F(StoryExplorerTest, TheLastSlideOfTheLastStoryClosesWithTheSortedFavourites) {
    std::weak_ptr<InstaStoryExplorerViewController> weak;
    {
        const auto explorer = open(
            {story("s9", json::array({slide("z", "https://cdn.test/z.jpg", 1)}))}, 0, {"zz", "s1"});
        weak = explorer;
        UIInput::tap(explorer->contentView()->toolbarView->favoritesButton);
        advance(1.2);
        // The last slide ran out: the pager goes to its trailing spacer and 0.5 s later closes.
        advance(1.0);
    }
    ASSERT_EQ(recorder->closed.size(), 1u);
    EXPECT_EQ(recorder->closed.front(), (std::vector<std::string>{"s1", "s9", "zz"}));
    advance(1);
    EXPECT_EQ(presenter->presentedViewController(), nullptr);
    EXPECT_TRUE(weak.expired()) << "nothing of the explorer stays alive";
}

TEST_F(StoryExplorerTest, SharingOffersFourChoicesAndTheStickerGoesOnThePasteboardFor300Seconds) {
    const auto explorer = open(threeStories(), 1, {});
    advance(0.2);
    UIInput::tap(explorer->contentView()->toolbarView->shareButton);
    advance(0.5);
    auto sheet = std::dynamic_pointer_cast<UIAlertController>(explorer->presentedViewController());
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->actions().size(), 4u);
    EXPECT_EQ(card(explorer, 1)->state(), CardState::pause);
    // The sticker app is not installed: the story resumes, nothing is tracked.
    EXPECT_TRUE(sheet->tapAction(sheet->actions()[0]));
    advance(0.5);
    EXPECT_EQ(card(explorer, 1)->state(), CardState::resume);
    EXPECT_TRUE(UIPasteboard::general()->items().empty());

    UIApplication::shared()->setOpenableSchemes(
        {"http", "https", "instagram", "instagram-stories"});
    explorer->shareToInstagramStories("https://share.test/s2", UIImage::named("Update/img_logo"));
    advance(0.1);
    const auto items = UIPasteboard::general()->items();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items.front().size(), 4u);
    EXPECT_EQ(items.front().at(SocialShare::contentURLKey),
              Foundation::PropertyListValue("https://share.test/s2"));
    EXPECT_EQ(items.front().at(SocialShare::backgroundTopColorKey),
              Foundation::PropertyListValue("#FFFFFF"));
    advance(300);
    EXPECT_TRUE(UIPasteboard::general()->items().empty());
}

TEST_F(StoryExplorerTest, TheSystemSheetOffersTheLinkAloneOrThePromotionWithThePicture) {
    const auto explorer = open(threeStories(), 1);
    explorer->shareWithActivitySheet(Foundation::URL::make("https://share.test/s2"),
                                     "https://share.test/s2", UIImage::named("Update/img_logo"));
    advance(0.5);
    auto sheet =
        std::dynamic_pointer_cast<UIActivityViewController>(explorer->presentedViewController());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->activityItems().size(), 1u);
    EXPECT_TRUE(sheet->complete(std::nullopt));
    advance(0.5);
    explorer->shareWithActivitySheet(std::nullopt, "https://store.test/app",
                                     UIImage::named("Update/img_logo"));
    advance(0.5);
    sheet =
        std::dynamic_pointer_cast<UIActivityViewController>(explorer->presentedViewController());
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->activityItems().size(), 2u);
    EXPECT_EQ(std::get<std::string>(sheet->activityItems()[0]),
              std::string(InstaStoryExplorerViewController::promotionText) +
                  "https://store.test/app");
}

TEST_F(StoryExplorerTest, OnlyWebSourcesOpenAndClosingTheBrowserResumes) {
    auto stories = threeStories();
    stories[1]._sourceUrl = "mailto:someone@example.com";
    stories[2]._sourceUrl = "https://source.test/study";
    const auto explorer = open(stories, 1);
    explorer->contentView()->toolbarView->sourceButton->sendActions(UIControlEvents::touchUpInside);
    advance(0.5);
    EXPECT_EQ(explorer->presentedViewController(), nullptr) << "a mail link opens nothing";
    EXPECT_EQ(card(explorer, 1)->state(), CardState::resume);

    explorer->contentView()->cubeView->scrollToNextPage();
    advance(1);
    explorer->contentView()->toolbarView->sourceButton->sendActions(UIControlEvents::touchUpInside);
    advance(0.5);
    const auto browser =
        std::dynamic_pointer_cast<SFSafariViewController>(explorer->presentedViewController());
    ASSERT_NE(browser, nullptr);
    EXPECT_FALSE(browser->configuration().barCollapsingEnabled);
    EXPECT_EQ(browser->dismissButtonStyle(), SFSafariViewController::DismissButtonStyle::close);
    EXPECT_EQ(card(explorer, 2)->state(), CardState::pause);
    EXPECT_TRUE(browser->swipeAway());
    advance(1);
    EXPECT_EQ(card(explorer, 2)->state(), CardState::resume);
}

TEST_F(StoryExplorerTest, ALessonOpensItsCourseWithADarkStatusBar) {
    json lesson = slide("l", "https://cdn.test/l.jpg", 3);
    lesson["swipe_action"] = {{"type", "open_lesson"}, {"id", "l2"}, {"course_id", "c1"}};
    json risk = slide("r", "https://cdn.test/r.jpg", 3);
    risk["swipe_action"] = {{"type", "open_ascvd"}};
    const auto explorer = open({story("s1", json::array({lesson, risk}))}, 0);
    advance(0.2);
    EXPECT_FALSE(explorer->contentView()->toolbarView->learnMoreButton->isHidden());
    UIInput::tap(explorer->contentView()->toolbarView->learnMoreButton);
    advance(0.1);
    EXPECT_EQ(recorder->courses, std::vector<std::string>{"c1"});
    EXPECT_EQ(UIApplication::shared()->statusBarStyle(), UIStatusBarStyle::darkContent);
    EXPECT_EQ(card(explorer, 0)->state(), CardState::pause);
    disappeared.onNext({});
    EXPECT_EQ(card(explorer, 0)->state(), CardState::resume);
    EXPECT_EQ(UIApplication::shared()->statusBarStyle(), UIStatusBarStyle::lightContent);
}

TEST_F(StoryExplorerTest, VideoBytesThatAreNoVideoFailTheItemWhileTheSlideRuns) {
    const auto source = Foundation::makeShared<MemoryVideoSource>();
    const std::string link = "https://cdn.test/v.mp4";
    source->entries[link] = Foundation::Data{'n', 'o', 't'};
    StoryVideoSource::setShared(source);
    const auto explorer = open(
        {story("s1", json::array({slide("v", link, 2), slide("w", "https://cdn.test/w.jpg", 2)}))},
        0);
    advance(0.5);
    EXPECT_EQ(card(explorer, 0)->controlView->bars().front()->progress(), 0) << "not ready yet";
    prefetched.onNext({*Foundation::URL::make(link)});
    advance(1.0);
    const auto cell = std::dynamic_pointer_cast<VideoSlideCell>(card(explorer, 0)->currentCell());
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->data().has_value());
    EXPECT_FALSE(cell->isPlaying());
    EXPECT_GT(card(explorer, 0)->controlView->bars().front()->progress(), 0.3);
    advance(1.5);
    EXPECT_EQ(card(explorer, 0)->currentIndex(), 1) << "the slide's time ran out all the same";
}

// The app's own source: a 30-s clip the downloads stored in "DiskCache" under its link plays,
// muted, from memory once the prefetch lists it; the slide's 10 s grow to the clip's length.
// Writes a clip of `seconds` into the app's video store under `link`, as the downloads do; its
// bytes.
Foundation::Data storeClip(const std::string& link, double seconds) {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("story-video-test-" + std::to_string(::getpid()));
    const auto clip = writeTestClip(folder, "v.mp4", 64, 36, seconds, 5);
    std::ifstream in(clip, std::ios::binary);
    Foundation::Data bytes((std::istreambuf_iterator<char>(in)), {});
    std::filesystem::remove_all(folder);
    bool stored = false;
    KeyValueCache::Storage::make(InstaContentService::DownloadService::videoStoreDiskConfig,
                                 InstaContentService::DownloadService::videoStoreMemoryConfig)
        ->setObject(bytes, link, [&](bool written) { stored = written; });
    Foundation::RunLoop::main().runUntilIdle();
    EXPECT_TRUE(stored);
    return bytes;
}

TEST_F(StoryExplorerTest, AVideoTheDownloadsStoredPlaysMutedFromTheStore) {
    const std::string link = "https://cdn.test/v.mp4";
    const auto bytes = storeClip(link, 30);

    const auto explorer = open({story("s1", json::array({slide("v", link, 10)}))}, 0);
    const auto cell = std::dynamic_pointer_cast<VideoSlideCell>(card(explorer, 0)->currentCell());
    ASSERT_NE(cell, nullptr);
    advance(1);
    EXPECT_FALSE(cell->data()) << "not listed as stored yet";
    prefetched.onNext({*Foundation::URL::make("https://cdn.test/other.mp4"),
                       *Foundation::URL::make(link)});
    advance(1);
    ASSERT_TRUE(cell->data());
    EXPECT_EQ(cell->data()->size(), bytes.size());
    EXPECT_TRUE(cell->spinner->isHidden());
    EXPECT_TRUE(cell->isPlaying());
    ASSERT_NE(cell->playerLayer(), nullptr);
    const auto player = cell->playerLayer()->player();
    EXPECT_EQ(player->volume(), 0) << "every video starts silent";
    EXPECT_NEAR(cell->duration(), 30, 0.3);
    advance(3);
    EXPECT_GT(CMTimeGetSeconds(player->currentTime()), 2.5);
    advance(8);
    EXPECT_TRUE(recorder->closed.empty()) << "the slide lasts the clip's 30 s, not its own 10";
    EXPECT_TRUE(cell->isPlaying());
}

// A finger held for 3 s: the card pauses a quarter of a second in and keeps its place until
// the finger lifts; then it runs on.
TEST_F(StoryExplorerTest, AThreeSecondPressHoldsTheSlideWhereItIsUntilTheFingerLifts) {
    const auto explorer = open(threeStories(), 1);
    const auto running = card(explorer, 1);
    const auto bar = running->controlView->bars().front();
    auto finger = UIInput::touchDown(window, {300, 400});
    advance(0.4);
    EXPECT_EQ(running->state(), CardState::pause);
    const auto held = bar->progress();
    EXPECT_NEAR(held, (0.6 + 0.25) / 2, 0.03) << "paused once the press is recognised";
    finger.hold(2.6);
    EXPECT_EQ(bar->progress(), held) << "3 s held count nothing";
    EXPECT_EQ(running->currentIndex(), 0);
    finger.lift();
    advance(0.4);
    EXPECT_EQ(running->state(), CardState::resume);
    EXPECT_NEAR(bar->progress(), held + 0.2, 0.03);
    EXPECT_EQ(running->currentIndex(), 0) << "a long press is no tap";
}

// A swipe up on a slide with a lesson opens the lesson's course, paused under a dark status bar,
// though the pager's pan moves with the same finger; the course's close resumes. On a slide
// without an action a swipe up does nothing.
TEST_F(StoryExplorerTest, ASwipeUpOnALessonOpensItsCourseAndItsCloseResumes) {
    json lesson = slide("l", "https://cdn.test/l.jpg", 3);
    lesson["swipe_action"] = {{"type", "open_lesson"}, {"id", "l2"}, {"course_id", "c1"}};
    const auto explorer = open({story("s1", json::array({slide("p", "https://cdn.test/p.jpg", 3),
                                                         lesson}))},
                               0);
    UIInput::swipe(window, {195, 500}, UISwipeGestureRecognizer::Direction::up);
    advance(0.5);
    EXPECT_TRUE(recorder->courses.empty()) << "the picture slide has no action";
    EXPECT_EQ(card(explorer, 0)->state(), CardState::resume);
    advance(2.6);
    ASSERT_EQ(card(explorer, 0)->currentIndex(), 1);
    UIInput::swipe(window, {195, 500}, UISwipeGestureRecognizer::Direction::up);
    advance(0.3);
    EXPECT_EQ(recorder->courses, std::vector<std::string>{"c1"});
    EXPECT_EQ(UIApplication::shared()->statusBarStyle(), UIStatusBarStyle::darkContent);
    EXPECT_EQ(card(explorer, 0)->state(), CardState::pause);
    const auto bar = card(explorer, 0)->controlView->bars().back()->progress();
    advance(5);
    EXPECT_EQ(card(explorer, 0)->controlView->bars().back()->progress(), bar)
        << "the lifted finger does not resume a story swiped away from";
    disappeared.onNext({});
    advance(0.1);
    EXPECT_EQ(card(explorer, 0)->state(), CardState::resume);
    EXPECT_EQ(UIApplication::shared()->statusBarStyle(), UIStatusBarStyle::lightContent);
}

// A drag down onto the empty page above the stories closes the explorer: the sorted favourites
// are reported once and nothing of it stays alive.
TEST_F(StoryExplorerTest, ADragDownClosesWithTheSortedFavouritesOnce) {
    std::weak_ptr<InstaStoryExplorerViewController> weak;
    {
        const auto explorer = open(threeStories(), 1, {"s3", "a0"});
        weak = explorer;
        UIInput::tap(explorer->contentView()->toolbarView->favoritesButton);
        advance(0.5);
        const auto pager = explorer->rootView()->scrollView;
        ASSERT_GT(pager->contentOffset().y, 0);
        // In the pager's coordinates the stories' page starts one screen down.
        const CGFloat top = pager->contentOffset().y;
        UIInput::pan(pager, {195, top + 200}, {195, top + 750}, 0.3);
        advance(1.5);
        EXPECT_EQ(pager->contentOffset().y, 0);
    }
    ASSERT_EQ(recorder->closed.size(), 1u);
    EXPECT_EQ(recorder->closed.front(), (std::vector<std::string>{"a0", "s2", "s3"}));
    advance(1);
    EXPECT_EQ(recorder->closed.size(), 1u);
    EXPECT_EQ(presenter->presentedViewController(), nullptr);
    EXPECT_TRUE(weak.expired()) << "nothing of the explorer stays alive";
}

// The share sheet left open when the app goes to the background is gone when it comes back.
TEST_F(StoryExplorerTest, ComingBackToTheForegroundClosesTheShareSheet) {
    const auto explorer = open(threeStories(), 1);
    UIInput::tap(explorer->contentView()->toolbarView->shareButton);
    advance(0.5);
    ASSERT_NE(std::dynamic_pointer_cast<UIAlertController>(explorer->presentedViewController()),
              nullptr);
    UIApplicationLifecycle::enterBackground();
    advance(1);
    EXPECT_NE(explorer->presentedViewController(), nullptr) << "in the background it stays";
    UIApplicationLifecycle::enterForeground();
    advance(1);
    EXPECT_EQ(explorer->presentedViewController(), nullptr);
    EXPECT_TRUE(window->rootViewController()->presentedViewController() == explorer)
        << "the explorer stays";
}

// The heart-risk and the stress test's learn-more ask the presenter for the test from the
// explorer, which stays paused until the test's screen has gone.
TEST_F(StoryExplorerTest, TheHeartRiskAndStressTestsPauseTheStoryUntilTheirScreenGoes) {
    const struct {
        const char* name;
        const char* action;
        int heartRisk;
        int stress;
    } cases[] = {{"heart risk", "open_ascvd", 1, 0}, {"stress", "open_stress_test", 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        recorder = Foundation::makeShared<Recorder>();
        json test = slide("t", "https://cdn.test/t.jpg", 3);
        test["swipe_action"] = {{"type", c.action}};
        const auto explorer = open({story("s1", json::array({test}))}, 0);
        advance(0.2);
        UIInput::tap(explorer->contentView()->toolbarView->learnMoreButton);
        advance(0.1);
        EXPECT_EQ(recorder->heartRisk, c.heartRisk);
        EXPECT_EQ(recorder->stress, c.stress);
        EXPECT_TRUE(recorder->testFrom.lock() == explorer) << "presented from the explorer";
        EXPECT_EQ(card(explorer, 0)->state(), CardState::pause);
        advance(10);
        EXPECT_TRUE(recorder->closed.empty()) << "the paused slide does not run out";
        disappeared.onNext({});
        advance(0.1);
        EXPECT_EQ(card(explorer, 0)->state(), CardState::resume);
        explorer->dismiss(false);
        advance(1);
    }
}

// A community post's learn-more opens the explorer's share sheet over the paused story: no
// course or test is asked for and the status bar stays light; its "Cancel" resumes the story.
TEST_F(StoryExplorerTest, ACommunityPostsLearnMoreOpensTheShareSheet) {
    json post = slide("p", "https://cdn.test/p.jpg", 3);
    post["swipe_action"] = {{"type", "open_community_post"}, {"id", "p01"}};
    const auto explorer = open({story("s1", json::array({post}))}, 0);
    advance(0.2);
    ASSERT_FALSE(explorer->contentView()->toolbarView->learnMoreButton->isHidden());
    UIInput::tap(explorer->contentView()->toolbarView->learnMoreButton);
    advance(0.5);
    const auto sheet =
        std::dynamic_pointer_cast<UIAlertController>(explorer->presentedViewController());
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->actions().size(), 4u);
    EXPECT_EQ(sheet->actions()[3]->title(), std::optional<std::string>("Cancel"));
    EXPECT_EQ(card(explorer, 0)->state(), CardState::pause);
    EXPECT_TRUE(recorder->courses.empty());
    EXPECT_EQ(recorder->heartRisk + recorder->stress, 0);
    EXPECT_EQ(UIApplication::shared()->statusBarStyle(), UIStatusBarStyle::lightContent);
    EXPECT_TRUE(sheet->tapAction(sheet->actions()[3]));
    advance(0.5);
    EXPECT_EQ(explorer->presentedViewController(), nullptr);
    EXPECT_EQ(card(explorer, 0)->state(), CardState::resume);
}

// A volume press on a slide with sound (one with a learn-more action) lets its video be heard, and the story's next slide plays
// with sound too; once the pager moves, a new story's video stays silent.
TEST_F(StoryExplorerTest, AVolumePressUnmutesTheStoryAndPagingEndsIt) {
    const std::string link = "https://cdn.test/v.mp4";
    storeClip(link, 30);
    const auto sound = [&](const std::string& id) {
        json made = slide(id, link, 4);
        made["has_audio"] = true;
        made["swipe_action"] = {{"type", "open_course"}, {"id", "c1"}};
        return made;
    };
    const auto explorer = open({story("s1", json::array({sound("a"), sound("b")})),
                                story("s2", json::array({sound("c")}))},
                               0);
    prefetched.onNext({*Foundation::URL::make(link)});
    advance(1);
    const auto volume = [&](std::size_t at) {
        const auto cell = std::dynamic_pointer_cast<VideoSlideCell>(card(explorer, at)->currentCell());
        const auto layer = cell ? cell->playerLayer() : nullptr;
        return layer ? layer->player()->volume() : -1.0f;
    };
    ASSERT_EQ(volume(0), 0) << "silent at first";
    AVAudioSession::sharedInstance()->pressVolumeButton(AVAudioSessionVolumeButton::up);
    advance(0.1);
    EXPECT_EQ(volume(0), 1);
    UIInput::tap(window, {300, 400});
    advance(1);
    ASSERT_EQ(card(explorer, 0)->currentIndex(), 1);
    EXPECT_EQ(volume(0), 1) << "the story's next slide plays with sound";
    explorer->contentView()->cubeView->scrollToNextPage();
    advance(1.5);
    ASSERT_EQ(card(explorer, 1)->state(), CardState::resume);
    EXPECT_EQ(volume(1), 0) << "the next story's video stays silent";
}

// With one story a step back from its first slide reaches the leading spacer, and half a second
// later the explorer closes; nothing closes it before.
TEST_F(StoryExplorerTest, OneStorySteppedBackReachesTheSpacerAndClosesHalfASecondLater) {
    const auto explorer =
        open({story("s1", json::array({slide("a", "https://cdn.test/a.jpg", 5)}))}, 0);
    UIInput::tap(window, {100, 400});
    advance(0.4);
    EXPECT_TRUE(recorder->closed.empty()) << "not yet";
    advance(0.3);
    EXPECT_EQ(recorder->closed.size(), 1u);
}

// A card left on its third slide keeps it for half a second, then goes back to its first slide
// with empty bars; coming back to it starts the story from the beginning.
TEST_F(StoryExplorerTest, ACardLeftOnItsThirdSlideResetsHalfASecondLater) {
    const auto explorer =
        open({story("s1", json::array({slide("a", "https://cdn.test/a.jpg", 1),
                                       slide("b", "https://cdn.test/b.jpg", 1),
                                       slide("c", "https://cdn.test/c.jpg", 5)})),
              story("s2", json::array({slide("d", "https://cdn.test/d.jpg", 5)}))},
             0);
    advance(2);
    const auto left = card(explorer, 0);
    ASSERT_EQ(left->currentIndex(), 2);
    explorer->contentView()->cubeView->scrollToNextPage();
    advance(0.3);
    EXPECT_EQ(left->state(), CardState::prepare);
    EXPECT_EQ(left->currentIndex(), 2) << "kept for half a second";
    advance(0.4);
    EXPECT_EQ(left->currentIndex(), 0);
    for (const auto& bar : left->controlView->bars()) EXPECT_EQ(bar->progress(), 0);
    explorer->contentView()->cubeView->scrollToPreviousPage();
    advance(0.5);
    EXPECT_EQ(left->state(), CardState::resume);
    EXPECT_EQ(left->currentIndex(), 0) << "the story starts again";
    EXPECT_EQ(recorder->opened, (std::vector<std::string>{"s1", "s2", "s1"}));
}

// A video whose download was refused never reaches the store: the slide keeps its spinner and
// its bar stays empty, however long, until a tap moves on.
TEST_F(StoryExplorerTest, AVideoNeverStoredKeepsItsSpinnerUntilATap) {
    const auto explorer = open({story("s1", json::array({slide("v", "https://cdn.test/gone.mp4", 2),
                                                         slide("w", "https://cdn.test/w.jpg", 5)}))},
                               0);
    prefetched.onNext({*Foundation::URL::make("https://cdn.test/other.mp4")});
    advance(15);
    const auto running = card(explorer, 0);
    const auto cell = std::dynamic_pointer_cast<VideoSlideCell>(running->currentCell());
    ASSERT_NE(cell, nullptr);
    EXPECT_FALSE(cell->spinner->isHidden());
    EXPECT_EQ(running->currentIndex(), 0);
    EXPECT_EQ(running->controlView->bars().front()->progress(), 0);
    UIInput::tap(window, {300, 400});
    advance(0.5);
    EXPECT_EQ(running->currentIndex(), 1);
}

// A finger that drags the pager part of the way and lifts: the story pauses while it is down and
// resumes once the pager settles back on the same page; dragged past half, the next story runs
// instead and the first stays reset.
TEST_F(StoryExplorerTest, AReleaseBetweenPagesResumesOnlyOnTheSamePage) {
    for (const bool pastHalf : {false, true}) {
        SCOPED_TRACE(pastHalf ? "past half" : "a quarter");
        recorder = Foundation::makeShared<Recorder>();
        const auto explorer =
            open({story("s1", json::array({slide("a", "https://cdn.test/a.jpg", 10)})),
                  story("s2", json::array({slide("b", "https://cdn.test/b.jpg", 10)}))},
                 0);
        advance(0.2);
        auto finger = UIInput::touchDown(window, {300, 400});
        finger.hold(0.4);
        EXPECT_EQ(card(explorer, 0)->state(), CardState::pause);
        finger.drag({pastHalf ? -260.0 : -100.0, 0}, 0.6, 12);
        finger.hold(0.2);
        finger.lift();
        EXPECT_EQ(card(explorer, 0)->state(), CardState::pause) << "not while the pager moves";
        advance(1.5);
        EXPECT_EQ(card(explorer, 0)->state(), pastHalf ? CardState::prepare : CardState::resume);
        EXPECT_EQ(card(explorer, 1)->state(), pastHalf ? CardState::resume : CardState::prepare);
        EXPECT_EQ(recorder->opened, pastHalf ? (std::vector<std::string>{"s1", "s2"})
                                             : std::vector<std::string>{"s1"});
        explorer->dismiss(false);
        advance(1);
    }
}

} // namespace storyExplorer
