// The share targets on the share screen's controller, and the tag-us line's handle: Instagram
// Stories through the general pasteboard (without the app only a debug line, with it exactly one
// item of three keys that lives 300 s and then the stories address), the share dialog shown even
// when it does not validate, the system sheet with the card's picture alone, every share tracked
// with the centred card's name before it is tried, and the handle opening the app or the page.

#include "ShareScreenTestSupport.hpp"

#include "Backend/Analytics.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Shared.hpp"
#include "SocialKits/SocialKits.hpp"
#include "UIKit/UIActivityViewController.hpp"
#include "UIKit/UIApplication.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UIPageControl.hpp"
#include "UIKit/UIPasteboard.hpp"
#include "UIKit/UISwipeGestureRecognizer.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Share/ChildViews/Cells/ShareView+InfoView+Cells.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Share/ChildViews/ShareView+InfoView+CardView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Share/ShareCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Share/ShareViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Share/ShareViewModel.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace share_targets_test {

using namespace share_test_support;

// Drives the share targets of a share screen controller and checks what leaves it: analytics
// events, console lines, pasteboard items, opened addresses and presented sheets. A typical test
// opens the screen with a fixed app ID, handle and page, chooses which URL schemes can be opened,
// triggers a share or a tap, and reads the results back through small static helpers. The
// pasteboard, the application and the analytics log are reached as shared objects, so a test
// expecting no write takes the pasteboard's change count before the share and compares it
// afterwards. Expiry, presentation and dismissal are reached by moving time with advance().
const char* const appID = "100000000000000";
const char* const page = "https://instagram.example.com/vitalune";

class ShareTargetsTest : public ShareScreenTest {
protected:
    // Puts the screen in the window the way the tests need it: settings first, then the view
    // model, then bind(), and the window's root last. The second of advance() lets the first
    // appearance finish before a test acts. Without an argument the card shows a score of 40.
    std::shared_ptr<ShareViewController> open(std::optional<HealthVariability> item = shared(40)) {
        auto controller = make<ShareViewController>();
        controller->settings = {appID, "vitalune.app", page};
        controller->setViewModel(
            Foundation::makeShared<ShareViewModel>(nullptr, false, std::move(item)));
        controller->bind();
        window->setRootViewController(controller);
        show();
        advance(1);
        return controller;
    }
    // The web schemes are added to whatever a test passes, so an empty set means "no Instagram
    // app" while the page can still be opened.
    static void setOpenable(std::set<std::string> schemes) {
        schemes.insert({"http", "https"});
        UIApplication::shared()->setOpenableSchemes(std::move(schemes));
    }
    // The share events sent, as "name card".
    static std::vector<std::string> shareEvents() {
        // Events keep the order in which they were sent, so comparing the whole vector also checks
        // order and that no extra share was tracked.
        std::vector<std::string> events;
        for (const auto& event : Backend::Analytics::shared()->events()) {
            // rfind with position 0 can match at the very start alone, which makes this a prefix
            // test; events of other kinds are skipped.
            if (event.name.rfind("Share_", 0) != 0) continue;
            const auto card = event.parameters.find("card");
            // A missing card shows up as "-", so the comparison fails with a readable text; a card
            // that is not a string makes std::get throw.
            events.push_back(event.name + " " +
                             (card == event.parameters.end()
                                  ? std::string("-")
                                  : std::get<std::string>(card->second)));
        }
        return events;
    }
    // Compares whole lines, so a message with a prefix or suffix around the expected text does not
    // count.
    static bool logged(const std::string& line) {
        const auto lines = Foundation::Console::shared().lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    static std::vector<std::string> openedURLs() {
        std::vector<std::string> opened;
        for (const auto& url : UIApplication::shared()->openedURLs())
            opened.push_back(url.absoluteString());
        return opened;
    }
};

TEST_F(ShareTargetsTest, WithoutTheStickerAppOnlyTheDebugLineFollowsTheTrackedTap) {
    const auto controller = open();
    setOpenable({});
    UIPasteboard::general()->setString("kept");
    // Taken after the string is set, so that this test's own write is not counted and any write by
    // the share would raise it.
    const auto changes = UIPasteboard::general()->changeCount();
    controller->shareToInstagramStories();
    EXPECT_EQ(shareEvents(), (std::vector<std::string>{"Share_Instagram_tapped summary"}));
    EXPECT_TRUE(logged("Error on sharing to Instagram: can't open URL."));
    EXPECT_EQ(UIPasteboard::general()->changeCount(), changes);
    EXPECT_EQ(UIPasteboard::general()->string(), "kept");
    EXPECT_TRUE(openedURLs().empty());
}

TEST_F(ShareTargetsTest, WithTheStickerAppOneItemOfThreeKeysLivesFiveMinutesThenStoriesOpen) {
    const auto controller = open();
    setOpenable({"instagram", "instagram-stories"});
    // Read before the share and compared for equality below, which holds because the test does not
    // move the clock between the two.
    const auto tapped = Foundation::Date::now();
    controller->shareToInstagramStories();
    const auto items = UIPasteboard::general()->items();
    ASSERT_EQ(items.size(), 1u);
    const auto& item = items.front();
    std::vector<std::string> keys;
    // The keys are compared in the item's own iteration order, with the bottom colour ahead of the
    // top one; a fourth key would fail as well.
    for (const auto& [key, value] : item) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"com.instagram.sharedSticker.backgroundBottomColor",
                                              "com.instagram.sharedSticker.backgroundTopColor",
                                              "com.instagram.sharedSticker.stickerImage"}));
    EXPECT_EQ(*item.at("com.instagram.sharedSticker.backgroundTopColor").getIf<std::string>(),
              "#FFFFFF");
    EXPECT_EQ(*item.at("com.instagram.sharedSticker.backgroundBottomColor").getIf<std::string>(),
              "#FFFFFF");
    const auto* png = item.at("com.instagram.sharedSticker.stickerImage").getIf<Foundation::Data>();
    ASSERT_TRUE(png);
    // Decoding at scale 3 turns pixels back into points: 326 x 311 points stand for a picture of
    // 978 x 933 pixels.
    const auto sticker = UIImage::make(*png, 3);
    ASSERT_TRUE(sticker);
    EXPECT_EQ(sticker->size(), (CGSize{326, 311})) << "the whole card at the screen's scale";
    // Frame 0 of the band's banner fills the card (aspect fill of 240 x 240), darkened by a fifth
    // under the logo bar; the health score is drawn in white.
    const auto banner = UIImage::named("HRVResult/Banner/BelowNormal/img_belowNormal_0");
    ASSERT_TRUE(banner);
    // The 240-point banner is scaled to the card's width, 326 / 240 = 1.358, and becomes 326 high
    // on a card of 311. The 15 points too many are cut evenly, 7.5 at the top and 7.5 at the
    // bottom.
    const CGFloat fill = 326.0 / 240;
    // Maps a card point back to the banner: {5, 100} gives x = 5 / 1.358 = 3.7 and y = 107.5 /
    // 1.358 = 79.1.
    const auto bannerAt = [&](CGPoint p) { return *banner->pixelColor({p.x / fill, (p.y + 7.5) / fill}); };
    for (const CGPoint p : {CGPoint{5, 100}, CGPoint{320, 200}, CGPoint{160, 245}})
        EXPECT_TRUE(pixelIs(*sticker, p, bannerAt(p)));
    // {20, 300} lies under the logo bar, where each colour channel is expected at 0.8 of the
    // banner's own value with full opacity.
    const auto bar = bannerAt({20, 300});
    EXPECT_TRUE(pixelIs(*sticker, {20, 300},
                        UIColor(bar.red() * 0.8, bar.green() * 0.8, bar.blue() * 0.8, 1)));
    // The first card's cell tells where the score is drawn, so the pixel search below follows the
    // layout instead of fixed coordinates.
    const auto cell = std::dynamic_pointer_cast<ShareView::InfoView::ScoreCollectionViewCell>(
        controller->rootView()->infoView->cardsCollectionView()->cellForItem({0, 0}));
    ASSERT_TRUE(cell);
    const auto& value = *cell->cardView->scoreView->valueLabel;
    EXPECT_EQ(value.text(), "40%");
    // The label's box is taken in the cell's coordinates and then used directly on the sticker,
    // which relies on the picture covering the card from the same origin.
    const auto box = value.convert(value.bounds(), cell.get());
    // Samples one colour per point, not per pixel, and adds 1 for each that is within 0.02 of
    // white.
    int white = 0;
    for (CGFloat y = box.minY(); y < box.maxY(); y += 1)
        for (CGFloat x = box.minX(); x < box.maxX(); x += 1)
            white += colorNear(*sticker->pixelColor({x, y}), UIColor::whiteColor(), 0.02);
    EXPECT_GT(white, 200) << "the value's glyphs";
    // The lifetime is an absolute date, so it is checked against the time of the tap plus 300 s.
    EXPECT_EQ(UIPasteboard::general()->options().expirationDate, tapped.addingTimeInterval(300));
    EXPECT_EQ(openedURLs(),
              (std::vector<std::string>{
                  std::string("instagram-stories://share?source_application=") + appID}));
    // One second past the 300, so the result does not hang on what happens at the exact moment of
    // expiry.
    advance(301);
    EXPECT_TRUE(UIPasteboard::general()->items().empty()) << "expired";
}

TEST_F(ShareTargetsTest, EveryShareNamesTheCentredCardAndAnEmptyPictureSharesNothing) {
    const auto controller = open();
    // Both schemes can be opened here, so the missing app cannot be what stops the second share.
    setOpenable({"instagram", "instagram-stories"});
    const auto pager = controller->rootView()->infoView->cardsCollectionView();
    // Pages are 390 wide; offset 342 is 48 short of the second page, yet that card is the one
    // nearest the centre and must be named "circles".
    pager->setContentOffset({390 - 48, 0});
    show();
    controller->shareWithActivitySheet();
    // Offset 1950 is the page at index 5, "heart_age", whose card yields no picture data in this
    // setup.
    pager->setContentOffset({5 * 390.0, 0});
    show();
    const auto changes = UIPasteboard::general()->changeCount();
    controller->shareToInstagramStories();
    // The second event is present although that share fails, since the tap is tracked before the
    // picture is converted.
    EXPECT_EQ(shareEvents(), (std::vector<std::string>{"Share_more_tapped circles",
                                                       "Share_Instagram_tapped heart_age"}));
    EXPECT_TRUE(logged("Cannot convert image to data."));
    EXPECT_EQ(UIPasteboard::general()->changeCount(), changes);
    EXPECT_TRUE(openedURLs().empty());
}

TEST_F(ShareTargetsTest, TheShareDialogIsShownAfterAFailedValidationAndItsFailureIsPrinted) {
    const auto controller = open();
    const auto kit = SocialKits::SocialNetworkKit::shared();
    // Has to be set before the share, because validation runs as part of it.
    kit->setValidationFailure("The app is not registered.");
    controller->shareToFacebook();
    EXPECT_EQ(shareEvents(), (std::vector<std::string>{"Share_Facebook_tapped summary"}));
    EXPECT_TRUE(logged("Error validating the Facebook sharing dialog: The app is not registered."));
    // The dialog must exist despite the failed validation: the error is printed and the flow
    // carries on to show it.
    const auto dialog = kit->presentedShareDialog();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isShown());
    ASSERT_EQ(dialog->content().photos.size(), 1u);
    EXPECT_TRUE(dialog->content().photos.front().isUserGenerated);
    // Plays a failure reported after the dialog is up; its text is looked for in the console once
    // run() has let pending work finish.
    EXPECT_TRUE(dialog->fail("The network is down."));
    run();
    EXPECT_TRUE(logged("The network is down."));
    EXPECT_EQ(shareEvents().size(), 1u) << "no outcome is tracked";
}

TEST_F(ShareTargetsTest, TheSystemSheetOffersTheCardPictureAlone) {
    const auto controller = open();
    controller->shareWithActivitySheet();
    // Gives the presentation time to complete before the presented controller is read.
    advance(1);
    const auto sheet =
        std::dynamic_pointer_cast<UIActivityViewController>(controller->presentedViewController());
    ASSERT_TRUE(sheet);
    ASSERT_EQ(sheet->activityItems().size(), 1u);
    const auto* image = std::get_if<std::shared_ptr<UIImage>>(&sheet->activityItems().front());
    // Checked from left to right: the item holds an image, the pointer is set, and the image has
    // bitmap data; the size is read after all three hold.
    ASSERT_TRUE(image && *image && (*image)->cgImage());
    EXPECT_EQ((*image)->size(), (CGSize{326, 311}));
    EXPECT_TRUE(sheet->applicationActivities().empty());
    EXPECT_EQ(shareEvents(), (std::vector<std::string>{"Share_more_tapped summary"}));
}

TEST_F(ShareTargetsTest, TheHandleOpensTheAppWhenItCanAndThePageOtherwiseTheRestNothing) {
    const auto controller = open();
    const auto& label = *controller->rootView()->infoView->bottomLabel;
    const auto text = label.text();
    // find() counts UTF-8 bytes while text positions in the label count UTF-16 units, so the
    // offset is converted; the two differ as soon as a non-ASCII character stands before the
    // handle.
    const auto handleAt = NSString::utf16Offset(text, text.find("@vitalune.app"));
    // One past the handle's last character, so handleEnd - 1 is the last one that still belongs to
    // it.
    const auto handleEnd = handleAt + NSString::length("@vitalune.app");
    // A failed ASSERT in here leaves the lambda alone; the test goes on with the next tap and is
    // reported as failed.
    const auto tapAt = [&](std::size_t index) {
        const auto point = pointOfCharacter(label, index);
        ASSERT_TRUE(point) << index;
        UIInput::tap(window, *point);
        advance(0.5);
    };
    setOpenable({"instagram"});
    tapAt(handleAt);
    setOpenable({});
    tapAt(handleEnd - 1);
    // These three taps miss the handle. The page could be opened at this point, so a hit area that
    // is too wide would add a third address to the list.
    tapAt(0);
    tapAt(handleAt - 2);
    tapAt(handleEnd + 1);
    EXPECT_EQ(openedURLs(), (std::vector<std::string>{"instagram://user?username=vitalune.app", page}));
}

TEST_F(ShareTargetsTest, ASwipeToTheStressCardMakesTheNextShareACirclesShare) {
    const auto controller = open();
    auto& sheet = *controller->rootView()->infoView;
    UIInput::swipe(sheet.cardsCollectionView(), UISwipeGestureRecognizer::Direction::left);
    // Lets the swipe's paging come to rest before the page and the centred card are read.
    advance(2);
    EXPECT_EQ(sheet.cardsPageControl->currentPage(), 1);
    controller->shareWithActivitySheet();
    EXPECT_EQ(shareEvents(), (std::vector<std::string>{"Share_more_tapped circles"}));
}

TEST_F(ShareTargetsTest, TheFlowShowsOverItsCallerAndEndsOnceTheSheetHasSlidAway) {
    const auto caller = Foundation::makeShared<UIViewController>();
    window->setRootViewController(caller);
    show();
    auto flow = make<ShareCoordinator>(caller, nullptr, ModalTransition::none(), false, shared(60));
    // Weak references, so that the test itself does not keep the flow or its screen alive when
    // their release is checked at the end.
    const std::weak_ptr<ShareCoordinator> weakFlow = flow;
    const std::weak_ptr<ShareViewController> screen = flow->viewController;
    int events = 0;
    flow->start().subscribe([&](const auto&) { ++events; }).disposed(bag);
    advance(1);
    ASSERT_EQ(caller->presentedViewController(), screen.lock());
    // With this style the caller's view stays in the hierarchy underneath, so it remains visible
    // behind the sheet.
    EXPECT_EQ(screen.lock()->modalPresentationStyle(), UIModalPresentationStyle::overFullScreen);
    EXPECT_EQ(flow->viewModel->healthVariability->id, "shared");
    EXPECT_EQ(events, 1) << "the first appearance";
    UIInput::tap(screen.lock()->rootView()->infoView->closeButton);
    // The slide lasts between 0.2 and 0.3 s: after 0.2 s the screen is still presented, after 0.1
    // s more it is gone.
    advance(0.2);
    EXPECT_EQ(caller->presentedViewController(), screen.lock()) << "still sliding away";
    advance(0.1);
    run();
    EXPECT_FALSE(caller->presentedViewController()) << "dismissed without animation";
    EXPECT_EQ(events, 2) << "the dismissal ends the flow";
    // Both owners on the test's side are dropped, the flow pointer and the subscription in the
    // bag; if either object survives, something else, such as a reference cycle, holds it.
    flow.reset();
    bag = Rx::DisposeBag();
    run();
    EXPECT_TRUE(weakFlow.expired());
    EXPECT_TRUE(screen.expired());
}

} // namespace share_targets_test
