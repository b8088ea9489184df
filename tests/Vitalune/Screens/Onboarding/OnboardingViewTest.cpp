// The regular onboarding's pager: the cards of each variant with and without the welcome card,
// the page indicator's bars, the continue rule over (card, tracking answer, switch), the quarter
// second without touches after a scroll, each card's event and the last-card signal once, the
// video cards' layers, a card without a video, the welcome video resting on its last frame, and
// the marked phrases of the titles.

#include "Vitalune/Screens/Entry/Onboarding/Regular/OnboardingView.hpp"
#include "../ScreenResourcesTestSupport.hpp"
#include "../StressTest/StressTestWindowTest.hpp"
#include "Foundation/Shared.hpp"
#include "Vitalune/Components/Controls/KXHyperLabel.hpp"
#include "Vitalune/Extensions/UIKit/BouncingButton.hpp"
#include "Vitalune/Reusable/OneTouchCollectionView.hpp"
#include "Vitalune/Screens/Entry/Onboarding/Regular/ChildViews/Cell/Onboarding+Cell.hpp"
#include "Vitalune/Screens/Entry/Onboarding/Regular/ChildViews/Cell/OnboardingView+Title.hpp"

#include "AVFoundation/AVAsset.hpp"
#include "Foundation/Bundle.hpp"
#include "AVFoundation/AVPlayer.hpp"
#include "AVFoundation/AVPlayerItem.hpp"
#include "AVFoundation/AVPlayerLayer.hpp"
#include "AppTrackingTransparency/ATTrackingManager.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIInput.hpp"

#include <optional>
#include <string>
#include <vector>

namespace onboarding_view_test {

using Page = OnboardingView::Page;
using Status = ATTrackingManagerAuthorizationStatus;

// Base for the pager tests. A test builds a laid-out view with configured, jumps between cards
// with goTo, and counts logged analytics lines with events.
class OnboardingViewTest : public StressTestWindowTest {
protected:
    // The view goes into the window and is laid out before configure, so the configuration meets
    // real bounds rather than a zero size. The second layout and the run loop drain let the cells
    // and queued work settle, so tests can read the view's state straight after the call.
    std::shared_ptr<OnboardingView> configured(OnboardingType type, bool welcome, bool att) {
        auto view = make<OnboardingView>();
        show(view);
        window->layoutIfNeeded();
        view->configure(type, welcome, att);
        window->layoutIfNeeded();
        Foundation::RunLoop::main().runUntilIdle();
        return view;
    }
    // "[TRACK EVENT]: " lines naming `name`.
    static int events(const std::string& name) {
        // rfind with position 0 can match only at the start of a line, so it acts as a prefix
        // test. The name is looked for anywhere in the line, so a name that is part of a longer
        // event name counts too, and a line holding it twice counts once. The count covers the
        // whole console log, not just what was added since the last call.
        int count = 0;
        for (const auto& line : Foundation::Console::shared().lines())
            count += line.rfind("[TRACK EVENT]: ", 0) == 0 && line.find(name) != std::string::npos;
        return count;
    }
    // Sets the offset directly, without a scroll animation: card 2 on a view 390 points wide is
    // offset 780. The layout that follows makes the collection view bring up the cells for that
    // offset, so a test may ask for the cell at once.
    static void goTo(OnboardingView& view, int index) {
        view.collectionView()->setContentOffset({view.bounds().size.width * index, 0});
        view.window()->layoutIfNeeded();
    }
};

TEST_F(OnboardingViewTest, EachVariantShowsItsCardsAndTheWelcomeCardGoesFirst) {
    // items is the full card order, while dots leaves out the welcome card: new3 with welcome has
    // four cards and three dots.
    struct Case {
        OnboardingType type;
        bool welcome;
        std::vector<Page> items;
        int dots;
    };
    // The last row has no cards at all and welcome off. It pins that an empty variant gets zero
    // dots while the dots view and scrolling stay as on an ordinary card.
    const Case cases[] = {
        {OnboardingType::old, false, {Page::heartRate, Page::sync, Page::sharePdf}, 3},
        {OnboardingType::new3, true,
         {Page::welcome, Page::heartRateNew, Page::findOutMore, Page::healthyLiving}, 3},
        {OnboardingType::new4, false,
         {Page::heartRateNew, Page::findOutMore, Page::healthyLiving, Page::sharePdfNew}, 4},
        {OnboardingType::new5, false,
         {Page::heartRateNew, Page::findOutMore, Page::aiCoach, Page::sharePdfNew}, 4},
        {OnboardingType::new7, true,
         {Page::welcome, Page::heartRateNew, Page::findOutMore, Page::healthyLiving,
          Page::sharePdfNew},
         4},
        {OnboardingType::personalization, false, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(rawValue(c.type)) + (c.welcome ? " with welcome" : ""));
        const auto view = configured(c.type, c.welcome, false);
        EXPECT_EQ(view->items, c.items);
        EXPECT_EQ(view->pageControl()->numberOfPages(), c.dots);
        // No scrolling has happened yet, so the card showing is the welcome card exactly when
        // welcome is on. The dots, the description line and the scroll lock can therefore all be
        // checked against that one flag.
        EXPECT_EQ(view->pageControl()->isHidden(), c.welcome) << "no dots on the welcome card";
        EXPECT_EQ(view->descriptionLabel->isHidden(), !c.welcome);
        EXPECT_EQ(view->collectionView()->isScrollEnabled(), !c.welcome);
        // Takes the view out so the next case starts without the previous pager in the window.
        view->removeFromSuperview();
    }
}

TEST_F(OnboardingViewTest, EachIllustratedCardsTitleEndsAboveThePageDots) {
    const auto view = configured(OnboardingType::old, false, false);
    const auto& dots = view->pageControl();
    // Dots and titles sit in different parents, so both are converted to window coordinates before
    // their edges are compared.
    const CGFloat dotsTop = dots->convert(dots->bounds(), window.get()).minY();
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE(page);
        goTo(*view, page);
        // cellForItem gives a cell only for an item the collection view currently holds, so goTo
        // has to come first. A null or differently typed cell stops the test here, before the
        // title is read.
        const auto cell =
            std::dynamic_pointer_cast<OnboardingViewCell>(view->collectionView()->cellForItem({0, page}));
        ASSERT_TRUE(cell);
        const auto& title = cell->titleLabel;
        EXPECT_LE(title->convert(title->bounds(), window.get()).maxY(), dotsTop) << title->text();
    }
}

TEST_F(OnboardingViewTest, ThePageControlFitsItsBarsAndWidensTheCurrentOne) {
    const auto control = make<OnboardingView::PageControl>();
    control->setNumberOfPages(3);
    // The same count is set twice on purpose: bars added on top of the old ones would make six
    // subviews.
    control->setNumberOfPages(3);
    EXPECT_EQ(control->subviews().size(), 3u) << "a rebuild leaves no bar behind";
    // One wide bar of 24, two of 8 and two gaps of 5.5 add up to 24 + 16 + 11 = 51.
    EXPECT_EQ(control->fittingSize(), (CGSize{51, 8}));
    // The current page is set before layoutDots, and the frames are read after it. The wide bar
    // moves to index 1: the first ends at 8, a 5.5 gap puts the second at 13.5, it ends at 37.5,
    // and the third starts at 43. The total stays 51, so changing page does not change the fitting
    // size.
    control->currentPage = 1;
    control->layoutDots();
    EXPECT_EQ(control->pageViews()[0]->frame(), (CGRect{{0, 0}, {8, 8}}));
    EXPECT_EQ(control->pageViews()[1]->frame(), (CGRect{{13.5, 0}, {24, 8}}));
    EXPECT_EQ(control->pageViews()[2]->frame(), (CGRect{{43, 0}, {8, 8}}));
    // With no bars the width must be 0, without a leftover wide bar or a negative gap, while the
    // height stays 8.
    control->setNumberOfPages(0);
    EXPECT_EQ(control->fittingSize(), (CGSize{0, 8}));
    EXPECT_TRUE(control->subviews().empty());
}

TEST_F(OnboardingViewTest, ContinueScrollsAsksForTheTrackingAnswerOrCloses) {
    // An empty emitted means the tap just scrolls and the observer hears nothing; cardAfter is the
    // index once the scroll has ended.
    struct Case {
        const char* name;
        int card;
        Status status;
        bool att;
        std::optional<OnboardingBehavior> emitted;
        int cardAfter;
    };
    // The first row is the one combination that asks: first card, undecided status, switch on.
    // Each of the next three rows changes one of those conditions and expects a plain scroll by
    // one. new4 with the welcome card has five cards, so index 4 is the last and the tap closes
    // instead of scrolling.
    const Case cases[] = {
        {"first card, undecided, asking", 0, Status::notDetermined, true,
         OnboardingBehavior::attRequest, 0},
        {"first card, decided", 0, Status::denied, true, std::nullopt, 1},
        {"first card, not asking", 0, Status::notDetermined, false, std::nullopt, 1},
        {"second card, undecided", 1, Status::notDetermined, true, std::nullopt, 2},
        {"last card", 4, Status::authorized, true, OnboardingBehavior::close, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The status is static state shared by all cases, so each case sets its own before the
        // view is built.
        ATTrackingManager::setTrackingAuthorizationStatus(c.status);
        const auto view = configured(OnboardingType::new4, true, c.att);
        goTo(*view, c.card);
        std::vector<OnboardingBehavior> seen;
        // Declared after seen, so it is destroyed first and ends the subscription before the
        // vector the handler writes to goes away.
        Rx::DisposeBag bag;
        view->continueBehavior()
            .subscribe([&seen](const OnboardingBehavior& b) { seen.push_back(b); })
            .disposed(bag);
        UIInput::tap(view->continueButton);
        // Gives the scroll animation time to finish, since currentIndex is compared with the card
        // where the pager comes to rest.
        advance(1);
        // Compares the first emission, or none, with the expected one; the size check below then
        // rules out a second emission from the same tap.
        EXPECT_EQ(seen.empty() ? std::nullopt : std::optional(seen.front()), c.emitted);
        EXPECT_LE(seen.size(), 1u);
        EXPECT_EQ(view->currentIndex(), c.cardAfter);
        view->removeFromSuperview();
    }
}

TEST_F(OnboardingViewTest, ASecondTapWithinAQuarterSecondDoesNothing) {
    const auto view = configured(OnboardingType::new3, false, false);
    int behaviours = 0;
    Rx::DisposeBag bag;
    view->continueBehavior()
        .subscribe([&behaviours](const OnboardingBehavior&) { ++behaviours; })
        .disposed(bag);
    // The button's centre is taken in window coordinates because hitTest on the window expects a
    // point in its own space.
    const auto size = view->continueButton->bounds().size;
    const auto centre = view->continueButton->convert(CGPoint{size.width / 2, size.height / 2},
                                                      window.get());
    // The block on touches is probed with hit tests at the button's centre: 0.1 s after this tap
    // falls inside the quarter second, and 0.3 s after it falls outside. The later tap then has to
    // work again, taking the pager from card 1 to card 2, the last of the three.
    UIInput::tap(view->continueButton);
    advance(0.1);
    // A finger there now does not reach the button.
    EXPECT_NE(window->hitTest(centre, nullptr), view->continueButton);
    advance(0.2);
    EXPECT_EQ(window->hitTest(centre, nullptr), view->continueButton);
    advance(1);
    EXPECT_EQ(view->currentIndex(), 1);
    UIInput::tap(view->continueButton);
    advance(1);
    EXPECT_EQ(view->currentIndex(), 2);
    EXPECT_EQ(behaviours, 0) << "taps that scroll emit nothing";
}

TEST_F(OnboardingViewTest, EachCardSendsItsEventOnceAndTheLastCardSignalsOnce) {
    const auto view = configured(OnboardingType::new4, true, false);
    int last = 0;
    Rx::DisposeBag bag;
    view->lastPageAppearedSubject.asObservable()
        .subscribe([&last](const std::monostate&) { ++last; })
        .disposed(bag);
    // No goTo has run yet, so this event can come only from configuring the view.
    EXPECT_EQ(events("onb_welcome"), 1) << "the first card's event comes with the configuration";
    // Cards 2, 3 and 4 are visited twice, with a jump back from 4 to 2. An event sent on each
    // appearance would count 2 for those cards, and the last-card signal would fire twice.
    for (const int card : {1, 2, 3, 4, 2, 3, 4}) goTo(*view, card);
    for (const char* name : {"onb_take_your_pulse_shown", "onb_find_out_more_shown",
                             "onb_learn_about", "onb_share_doctor"})
        EXPECT_EQ(events(name), 1) << name;
    EXPECT_EQ(last, 1);
    // The pager stands on card 4, but the welcome card has no dot, so the dot index is one less.
    EXPECT_EQ(view->pageControl()->currentPage, 3);
    // Going back to the welcome card must restore its look, with the dots hidden and the consent
    // line shown, without sending its event again.
    goTo(*view, 0);
    EXPECT_TRUE(view->pageControl()->isHidden());
    EXPECT_FALSE(view->descriptionLabel->isHidden()) << "the consent line shows on the welcome card";
    EXPECT_EQ(events("onb_welcome"), 1);
}

TEST_F(OnboardingViewTest, VideoCardsPlaceTheirLayersAndACardWithoutVideoShowsItsTitle) {
    const CGRect cell{{0, 0}, {390, 844}};
    struct Case {
        Page page;
        CGRect layer;
    };
    // Expected layers for a 390 by 844 cell. Both are 780 wide, twice the cell. The second is
    // centred, (390 - 780) / 2 = -195, and 844 * 0.9 = 759.6 high; the first starts 39 points
    // further left and keeps the full height.
    const Case cases[] = {{Page::heartRateNew, {{-234, 0}, {780, 844}}},
                          {Page::findOutMore, {{-195, 0}, {780, 759.6}}}};
    // One cell takes all the pages in turn, as a reused collection cell would, so anything left
    // over from the previous page would show up in the checks.
    const auto video = Foundation::makeShared<OnboardingView::NewCell>(cell);
    for (const auto& c : cases) {
        video->configure(c.page);
        const auto frame = video->playerLayer()->frame();
        // The origin and height come from fractional factors, so they are compared with a tiny
        // tolerance, while the width must match exactly.
        EXPECT_NEAR(frame.origin.x, c.layer.origin.x, 1e-9);
        EXPECT_NEAR(frame.size.height, c.layer.size.height, 1e-9);
        EXPECT_EQ(frame.size.width, c.layer.size.width);
        ASSERT_TRUE(video->videoPlayer->currentItem());
        EXPECT_EQ(video->videoPlayer->rate(), 1);
    }
    // A page without a video: its title, no item, nothing stops.
    video->configure(Page::heartRate);
    // The player still held the item of the last video page, so a null item shows that configure
    // removes it for a page without a video.
    EXPECT_EQ(video->videoPlayer->currentItem(), nullptr);
    EXPECT_EQ(video->titleLabel->text(), "Check your heart health");
}

TEST_F(OnboardingViewTest, TheWelcomeVideoPlaysOnceAndStaysOnItsLastFrame) {
    const auto welcome =
        Foundation::makeShared<OnboardingView::WelcomeCell>(CGRect{{0, 0}, {390, 844}});
    welcome->configure(Page::welcome);
    const auto item = welcome->videoPlayer->currentItem();
    ASSERT_TRUE(item);
    const auto tracks = item->asset()->tracks(AVMediaType::video);
    // With a single video track starting at zero, the track's duration is also the time at which
    // it ends. The position check at the end of the test relies on that.
    ASSERT_EQ(tracks.size(), 1u);
    EXPECT_EQ(tracks.front().timeRange.start, kCMTimeZero);
    // One second past the end: a looping player would be running again with rate 1 by now.
    advance(CMTimeGetSeconds(tracks.front().timeRange.duration) + 1);
    EXPECT_EQ(welcome->videoPlayer->rate(), 0) << "no loop for the welcome video";
    // The player is sent back to the start before resumeVideo, so a resume that played again would
    // show a rate of 1, and one that did nothing would leave the time at zero. The expected result
    // is a stopped player at the end of the track.
    welcome->videoPlayer->seek(kCMTimeZero);
    welcome->resumeVideo();
    EXPECT_EQ(welcome->videoPlayer->rate(), 0);
    EXPECT_EQ(welcome->videoPlayer->currentTime(), tracks.front().timeRange.duration);
    EXPECT_EQ(welcome->titleLabel->text(), "Welcome to Vitalune");
}

TEST_F(OnboardingViewTest, MarkedPhrasesLoseTheirMarksAndAreColouredWhereverTheyOccur) {
    EXPECT_EQ(OnboardingTitle::withoutMarks("Take your <pulse>"), "Take your pulse");
    EXPECT_EQ(OnboardingTitle::markedPhrases("a <b c> d <e>"), (std::vector<std::string>{"b c", "e"}));
    EXPECT_TRUE(OnboardingTitle::markedPhrases("no marks").empty());
    const auto title = OnboardingTitle::videoTitle("pulse and <pulse>", "pulse and <pulse>",
                                                   "primary_gray");
    const auto pink = UIColor::named("secondary_rudedov_pink");
    const auto gray = UIColor::named("primary_gray");
    // Both colours are dereferenced below, so a missing one has to stop the test here.
    ASSERT_TRUE(pink && gray);
    EXPECT_EQ(title->string(), "pulse and pulse");
    // In "pulse and pulse" the offsets 0, 6 and 10 fall on the first word, on "and" and on the
    // second word. Only the second word carries marks in the source, yet both turn pink, because
    // the colouring follows the phrase's text and not the place of the marks.
    EXPECT_EQ(title->attribute<UIColor>(NSAttributedString::Key::foregroundColor, 0), *pink);
    EXPECT_EQ(title->attribute<UIColor>(NSAttributedString::Key::foregroundColor, 6), *gray);
    EXPECT_EQ(title->attribute<UIColor>(NSAttributedString::Key::foregroundColor, 10), *pink);
    // The letter right after an opening mark is capitalised as well, and the marks survive, so the
    // phrase can still be found afterwards.
    EXPECT_EQ(OnboardingView::Cell::titleCased("check your <heart health>"),
              "Check Your <Heart Health>");
}

TEST_F(OnboardingViewTest, EveryImageVideoColourAndTextTheCardsNameLoads) {
    std::vector<std::string> images{"OnboardingWelcome/ico_appicon",
                                    "OnboardingWelcome/img_laurel_left",
                                    "OnboardingWelcome/img_laurel_right"};
    // last is the highest frame number and is included, with frames counted from 0: 53 for the
    // pulse and 76 for each of the other two.
    const struct {
        const char* stem;
        int last;
    } frames[] = {{"Onboarding/Pulse/img_pulse", 52},
                  {"Onboarding/Sync/img_sync", 75},
                  {"Onboarding/Pdf/img_pdf", 75}};
    for (const auto& f : frames)
        for (int i = 0; i <= f.last; ++i) images.push_back(std::string(f.stem) + "_" + std::to_string(i));
    // 53 + 76 + 76 = 205 frames plus the three welcome images. Checking the total first catches a
    // slip in the table before the loading check runs on a list that is too short.
    EXPECT_EQ(images.size(), 3u + 205u);
    expectImagesLoad(images);
    expectColoursLoad({"onboarding_bg", "secondary_rudedov_pink", "primary_gray",
                       "primary_medium_gray", "primary_medium_black", "secondary_bg_gray"});
    std::vector<std::string> keys{"common_words_continue", "onboarding_consent",
                                  "onboarding_consent_privacy", "onboarding_consent_terms",
                                  "welcome-sign-in", "welcome_achivement_first",
                                  "welcome_achivement_second", "welcome_achivement_third"};
    for (const auto page : {Page::welcome, Page::heartRateNew, Page::findOutMore,
                            Page::healthyLiving, Page::sharePdfNew, Page::aiCoach, Page::heartRate,
                            Page::sync, Page::sharePdf}) {
        keys.emplace_back(textKey(page));
        // Cards without a video give an empty optional and are skipped here; their text key has
        // already been added to the list.
        if (videoResource(page)) {
            EXPECT_TRUE(videoURL(page)) << *videoResource(page);
        }
    }
    expectKeysHaveTexts(keys);
    const auto consent = text(Page::welcome);
    EXPECT_NE(consent.find('\n'), std::string::npos) << "the welcome text has a title and a subtitle";
    // Both link phrases must occur word for word inside the consent line, so rewording one of
    // these texts without the others breaks this check.
    const auto line = Foundation::Bundle::main()->localizedString("onboarding_consent", "", "Localization");
    for (const char* link : {"onboarding_consent_privacy", "onboarding_consent_terms"})
        EXPECT_NE(line.find(Foundation::Bundle::main()->localizedString(link, "", "Localization")),
                  std::string::npos)
            << link;
}

} // namespace onboarding_view_test
