// The podcast source sheet through touches on the simulated clock: its height fits the list
// (list + 96, at most 0.9 of the screen), a drag past half its height closes it while a shorter
// one springs back, every way out fades the backdrop before the dismissal, equal sources are
// listed once, and only web addresses open the in-app browser.

#include "../../Reusable/ToolkitTestSupport.hpp"
#include "Foundation/Shared.hpp"
#include "Support/TestPaths.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/PodcastSource/PodcastSourceViewController.hpp"

#include "Foundation/Console.hpp"
#include "SafariServices/SFSafariViewController.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UIScreen.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Tests share `root`, which `open` replaces with a fresh controller on every call, so a sheet left
// presented by an earlier call can't be mistaken for the new one. Time passes only through
// `advance`, which is why the checks of half-finished fades can be exact about when they look.
class PodcastSourceSheetTest : public ToolkitViewTest {
protected:
    // Presents a sheet over a new root and runs the clock one second, so the caller gets it with
    // its opening animation done. The result is null when nothing, or another kind of controller,
    // was presented; callers assert on it before reading the views.
    std::shared_ptr<PodcastSourceViewController> open(std::vector<std::string> sources) {
        root = Foundation::makeShared<UIViewController>();
        window->setRootViewController(root);
        show();
        PodcastSourceViewController::open(*root, std::move(sources), nullptr);
        advance(1);
        show();
        return std::dynamic_pointer_cast<PodcastSourceViewController>(root->presentedViewController());
    }
    static CGFloat screenHeight() { return UIScreen::mainScreen()->bounds().size.height; }
    static CGFloat sheetHeight(PodcastSourceViewController& sheet) {
        return sheet.rootView()->containerView->frame().height();
    }
    // Reads the data source rather than the cells, so rows scrolled out of sight are included too,
    // in list order.
    std::vector<std::string> rowTexts(PodcastSourceViewController& sheet) {
        std::vector<std::string> texts;
        auto& table = *sheet.rootView()->tableView();
        for (int i = 0; i < table.numberOfRows(0); ++i)
            texts.push_back(sheet.rootView()->dataSource()->itemIdentifier({0, i})->source);
        return texts;
    }

    std::shared_ptr<UIViewController> root;
};

TEST_F(PodcastSourceSheetTest, TheSheetFitsItsListUpToNineTenthsOfTheScreen) {
    const auto empty = open({});
    ASSERT_TRUE(empty);
    // With no rows the list adds 0, so only the fixed 96 points remain.
    EXPECT_DOUBLE_EQ(sheetHeight(*empty), 96) << "the title and no rows";
    EXPECT_DOUBLE_EQ(empty->rootView()->backgroundView->alpha(), 1) << "faded in once shown";
    EXPECT_EQ(empty->rootView()->titleLabel->text(), "Sources");

    const auto three = open({"https://a.test/study", "https://b.test/study", "https://c.test/study"});
    const auto& table = *three->rootView()->tableView();
    EXPECT_DOUBLE_EQ(sheetHeight(*three), table.contentSize().height + 96);
    // Keeps the check above meaningful: a sheet below half the screen is far from the 0.9 limit,
    // so its height comes from the list and not from the cap.
    EXPECT_LT(sheetHeight(*three), screenHeight() / 2);
    // The sheet's lower edge meets the bottom of the screen, so a height that changes moves only
    // the top edge.
    EXPECT_DOUBLE_EQ(three->rootView()->containerView->frame().maxY(), screenHeight());
    UIViewRendering::writePNG(*window, TestPaths::picture("PodcastSourceSheet.png"), 2);

    std::vector<std::string> many;
    // The number makes each address different; equal ones would be merged into a single row and
    // the list would never reach the cap.
    for (int i = 0; i < 60; ++i) many.push_back("https://source.test/study-number-" + std::to_string(i));
    const auto tall = open(many);
    EXPECT_DOUBLE_EQ(sheetHeight(*tall), 0.9 * screenHeight());
    EXPECT_GT(tall->rootView()->tableView()->contentSize().height,
              tall->rootView()->tableView()->bounds().height()) << "the list scrolls";
}

TEST_F(PodcastSourceSheetTest, ADragPastHalfTheHeightClosesAndAShorterOneSpringsBack) {
    const auto sheet = open({"https://a.test", "https://b.test", "https://c.test", "https://d.test"});
    ASSERT_TRUE(sheet);
    const auto container = sheet->rootView()->containerView;
    const auto resting = sheetHeight(*sheet);
    // In the container's own coordinates: centred, 8 points below its top edge. The drags below
    // start here and move only vertically.
    const CGPoint grip{container->bounds().midX(), 8};

    // Stops short of the half-height threshold: a sheet 300 points high would move 120, and
    // closing takes more than 150.
    UIInput::pan(container, grip, {grip.x, grip.y + 0.4 * resting}, 0.3);
    advance(0.5);
    show();
    EXPECT_DOUBLE_EQ(sheetHeight(*sheet), resting) << "40 % springs back";
    EXPECT_EQ(root->presentedViewController(), sheet);

    // Far more than the sheet could ever grow, so an upward drag that stretched it for good would
    // show in the height afterwards.
    UIInput::pan(container, grip, {grip.x, grip.y - 2 * screenHeight()}, 0.3);
    advance(0.5);
    show();
    EXPECT_DOUBLE_EQ(sheetHeight(*sheet), resting) << "pulled up, it returns to its height";

    // Past the threshold: 180 of 300 points in the same example.
    UIInput::pan(container, grip, {grip.x, grip.y + 0.6 * resting}, 0.3);
    // A short step that lands inside the fade: the backdrop is already below full alpha while the
    // controller is still presented. A longer step would miss this order.
    advance(0.05);
    EXPECT_LT(sheet->rootView()->backgroundView->alpha(), 1) << "the backdrop fades first";
    EXPECT_EQ(root->presentedViewController(), sheet);
    advance(1);
    EXPECT_FALSE(root->presentedViewController()) << "60 % closes";
}

TEST_F(PodcastSourceSheetTest, TheBackdropAndTheCrossCloseAfterTheFade) {
    // Both ways out must behave alike. Each pass opens its own sheet, so the second doesn't depend
    // on how the first one closed.
    for (const bool byBackdrop : {true, false}) {
        SCOPED_TRACE(byBackdrop ? "backdrop" : "cross");
        const auto sheet = open({"https://a.test"});
        ASSERT_TRUE(sheet);
        if (byBackdrop) {
            // A window point near the top left corner. A sheet with one row stays low on the
            // screen, so the touch lands on the backdrop and not on the container.
            UIInput::tap(window, {20, 40});
        } else {
            UIInput::tap(sheet->rootView()->closeButton);
        }
        advance(0.05);
        EXPECT_EQ(root->presentedViewController(), sheet) << "not before the fade has ended";
        advance(1);
        EXPECT_FALSE(root->presentedViewController());
    }
}

TEST_F(PodcastSourceSheetTest, OnlyWebAddressesOpenAndEqualSourcesAreListedOnce) {
    const auto sheet = open({"javascript:alert(1)", "https://a.test/study", "not an address at all",
                             "https://a.test/study", "mailto:someone@a.test"});
    ASSERT_TRUE(sheet);
    EXPECT_EQ(rowTexts(*sheet), (std::vector<std::string>{"javascript:alert(1)", "https://a.test/study",
                                                          "not an address at all",
                                                          "mailto:someone@a.test"}));
    // ASSERT_TRUE returns only from this lambda, so after a missing cell the test goes on with the
    // checks that follow the call.
    const auto tapRow = [&](int row) {
        const auto cell = sheet->rootView()->tableView()->cellForRow({0, row});
        ASSERT_TRUE(cell);
        UIInput::tap(cell);
        advance(1);
    };
    // The script, the plain text and the mail address. They are tapped before row 1, because a
    // browser left open by that row would make the check for no presented controller fail.
    for (const int row : {0, 2, 3}) {
        SCOPED_TRACE(row);
        tapRow(row);
        EXPECT_FALSE(sheet->presentedViewController()) << "nothing opens";
    }
    tapRow(1);
    // The cast gives null for any other controller, so the type of what opened is checked together
    // with its presence.
    const auto browser = std::dynamic_pointer_cast<SFSafariViewController>(sheet->presentedViewController());
    ASSERT_TRUE(browser);
    EXPECT_EQ(browser->url().absoluteString(), "https://a.test/study");
    EXPECT_EQ(root->presentedViewController(), sheet) << "the sheet stays under the browser";
}

} // namespace
