// The dashboard's information sheets over a table of devices (small screens, a tablet, notched
// and not): the header, step and row sizes and the close button's place; the header stretch; the
// measuring-device sheet's device list and connect taps; the steps' highlights; the insight
// sheet's favourites; and each sheet drawn small and regular to PNG, with known pixels probed.

#include "../../Reusable/ToolkitTestSupport.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/NSAttributedString.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UINavigationController.hpp"
#include "UIKit/UIView+Rendering.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Info/HowToMeasureWatch/Dashboard+HowToMeasureWatchInfoView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/InsightsInfo/Dashboard+InsightsInfoViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Info/MeasuringDevice/ChildViewControllers/HealthKitDeviceListView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Info/MeasuringDevice/DashboardView+MesuringDeviceInfoViewController.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace dashboard_info_sheets_test {

using namespace DashboardView;
using DashboardView::PanelText::localized;

// Opens the information sheets on simulated devices and checks their frames, highlights, taps and
// drawn pixels. A test relaunches on a device profile where size matters, presents a sheet from a
// plain root through the fixture, acts on the live views and lets the run loop or the clock settle
// before reading. Relaunching has to come before a sheet is made, since the sizes follow the
// device. What a sheet reports outward is caught by small recorders set as its delegate.
UIDeviceProfile phone(const char* identifier, bool notch) {
    auto profile = notch ? UIDeviceProfile::iPhone13Pro() : UIDeviceProfile::iPhoneSE2();
    profile.machineIdentifier = identifier;
    return profile;
}

// The size class and the notch are written out by hand for each row, so the expected sizes do not
// come from the code being tested.
struct Device {
    const char* name;
    UIDeviceProfile profile;
    bool small;
    bool notch;
};

std::vector<Device> devices() {
    // The first two rows share the profile of the third and differ from it in the machine
    // identifier alone. The tablet counts as small despite its large screen.
    return {{"iPhone 8", phone("iPhone10,1", false), true, false},
            {"iPhone SE", phone("iPhone8,4", false), true, false},
            {"iPhone SE (2nd)", UIDeviceProfile::iPhoneSE2(), true, false},
            {"iPad", UIDeviceProfile::iPad9(), true, false},
            {"iPhone 12", phone("iPhone13,2", true), false, true}};
}

// Semibold runs of a label's text, as (start, length) in UTF-16 units.
std::vector<std::pair<std::size_t, std::size_t>> semiboldRuns(const UILabel& label) {
    std::vector<std::pair<std::size_t, std::size_t>> runs;
    const auto text = label.attributedText();
    // A label without attributed text has no runs, which is not a failure.
    if (!text) return runs;
    for (std::size_t i = 0; i < text->length(); ++i) {
        const auto font = text->attribute<UIFont>(NSAttributedString::Key::font, i);
        const bool semibold = font && font->fontName() == "SFProDisplay-Semibold";
        if (!semibold) continue;
        // A unit directly after the last run extends it; any gap starts a new one. Semibold units
        // 4 to 8 begin as (4, 1) and grow to (4, 5).
        if (!runs.empty() && runs.back().first + runs.back().second == i)
            ++runs.back().second;
        else
            runs.push_back({i, 1});
    }
    return runs;
}

// Attributed text is indexed in UTF-16 units while the strings here hold UTF-8 bytes, and the two
// part ways outside ASCII: "é" is two bytes but one unit.
std::size_t utf16(const std::string& text) {
    return NSAttributedString::make(text)->length();
}

class DashboardInfoSheetsTest : public ToolkitViewTest {
protected:
    // `controller` presented over the full screen from a plain root, laid out and drawn.
    void present(const std::shared_ptr<UIViewController>& controller) {
        // A new root for every call, so a sheet is never presented on top of what an earlier one
        // left behind.
        root = Foundation::makeShared<UIViewController>();
        window->setRootViewController(root);
        // Covers the whole window; a page sheet would be inset, and the frames measured from the
        // screen's edges would no longer hold.
        controller->setModalPresentationStyle(UIModalPresentationStyle::overFullScreen);
        root->present(controller, false);
        run();
        show();
    }
    // Kept so that tests can dismiss through it and ask whether anything is still presented.
    std::shared_ptr<UIViewController> root;
};

// Stores the navigation controller passed with each call, so a test can check both the number of
// calls and that the right controller came along.
struct ConnectRecorder : MesuringDeviceInfoViewControllerDelegate {
    std::vector<std::shared_ptr<UINavigationController>> received;
    void
    didTapHealthKitConnect(const std::shared_ptr<UINavigationController>& navigation) override {
        received.push_back(navigation);
    }
};

// One inner list per call, which keeps "never called" apart from "called with no favourites".
struct FavoritesRecorder : InsightsInfoViewControllerDelegate {
    std::vector<std::vector<std::string>> received;
    void insightsInfoDidClose(const std::vector<std::string>& favorites) override {
        received.push_back(favorites);
    }
};

// The screen size class sets the header, row and spacing values, while the notch sets how far down
// the buttons sit. The two are separate inputs, so both are listed per device.
TEST_F(DashboardInfoSheetsTest, SizesFollowTheDeviceAndTheNotch) {
    for (const auto& device : devices()) {
        SCOPED_TRACE(device.name);
        relaunchOn(device.profile);
        // A window over the whole screen, with the device's safe area.
        window = Foundation::makeShared<UIWindow>();
        window->makeKeyAndVisible();
        EXPECT_EQ(InfoSheetMetrics::isSmallScreen(), device.small);

        const auto info = make<MesuringDeviceInfoViewController>();
        const auto navigation = make<UINavigationController>(info);
        present(navigation);
        const auto sheet = info->rootView();
        const CGFloat header = device.small ? 300 : 345;
        const CGFloat row = device.small ? 25 : 30;
        EXPECT_EQ(sheet->headerView->frame().size.height, header);
        // The button is 36 points wide with 20 points to its right, hence 56 from the edge: on a
        // 375-point screen it starts at 319.
        EXPECT_EQ(sheet->closeButton->frame(),
                  (CGRect{sheet->bounds().size.width - 56, device.notch ? 50.0 : 30.0, 36, 36}));
        const auto& steps = *sheet->howToConnectView;
        EXPECT_EQ(steps.stackView->spacing(), device.small ? 5 : 8);
        EXPECT_EQ(steps.stackView->frame().minY() - steps.titleLabel->frame().maxY(),
                  device.small ? 11 : 15);
        // The third step is measured because its text fits on one line; a wrapped text would make
        // the row taller than its base height.
        EXPECT_EQ(steps.steps[2]->frame().size.height, row) << "a one-line step";
        EXPECT_EQ(sheet->supportedDeviceList->step1View->frame().size.height, row);
        // This sheet adds 20 to the device's safe area, so a bottom inset of 34 would give 54. The
        // watch sheet below has fixed values of 30 and 15 instead.
        EXPECT_EQ(sheet->scrollView->contentInset().bottom,
                  device.profile.safeAreaInsets.bottom + 20);
        EXPECT_TRUE(info->rootView()->headerView->clipsToBounds());

        const auto watch = make<HowToMeasureWatchInfoViewController>();
        // The sheet on screen is dismissed before the next call swaps the window's root, and the
        // run loop gets a turn to finish the dismissal.
        root->dismiss(false);
        run();
        present(watch);
        const auto watchSheet = watch->rootView();
        EXPECT_EQ(watchSheet->headerView->frame().size.height, header);
        EXPECT_EQ(watchSheet->howToMeasureView->stackView->spacing(), device.small ? 5 : 8);
        EXPECT_EQ(watchSheet->howToMeasureView->steps[2]->frame().size.height, row);
        EXPECT_EQ(watchSheet->closeButton->frame().minY(), device.notch ? 50 : 30);
        EXPECT_EQ(watchSheet->scrollView->contentInset().bottom, device.notch ? 30 : 15);
        EXPECT_EQ(watchSheet->imageView->imageView->frame().size.height, 333);

        const auto insights =
            make<InsightsInfoViewController>(std::string("b"), std::vector<std::string>{"b"});
        root->dismiss(false);
        run();
        present(insights);
        const auto& insightsHeader = insights->rootView()->headerView;
        EXPECT_EQ(insightsHeader->frame().size.height, header);
        // Mirrors the close button on the left: the same top, but 40 points square and 20 from the
        // edge.
        EXPECT_EQ(insightsHeader->favoritesButton->frame(),
                  (CGRect{20, device.notch ? 50.0 : 30.0, 40, 40}));
        root->dismiss(false);
        run();
    }
    // Each sheet let go says so.
    EXPECT_TRUE(Foundation::Console::shared().contains(
        "Deinit DashboardView.MesuringDeviceInfo ViewController"));
    // The controllers are locals of the loop body, so they should be gone by now; one kept alive
    // by a reference cycle would never write its line.
    EXPECT_TRUE(Foundation::Console::shared().contains(
        "Deinit DashboardView.HowToMeasureWatchInfoView ViewController"));
}

TEST_F(DashboardInfoSheetsTest, PullingDownStretchesTheHeaderAndKeepsItsTopInPlace) {
    // Pulling a 300-point header down by 60 scales it by 1 + 60 / 300 = 1.2. Scaling about the
    // centre pushes both edges out by 30, to -30 and 330, and the shift of -30 brings them to -60
    // and 300. The bottom stays where it was, and the top meets the scroll view's visible top at
    // that offset.
    const auto pulled = HeaderStretch::at(-60, 300);
    EXPECT_DOUBLE_EQ(pulled.scale, 1.2);
    EXPECT_DOUBLE_EQ(pulled.translation, -30);
    // At rest and when scrolled up there must be no transform at all, or the header would shrink
    // as the content moves.
    for (const CGFloat y : {0.0, 40.0}) {
        const auto still = HeaderStretch::at(y, 300);
        EXPECT_EQ(still.transform(), CGAffineTransform::identity()) << y;
    }

    // The header is 300 points high on this device, so the live view has to give the same numbers
    // as the calculation above.
    relaunchOn(UIDeviceProfile::iPhoneSE2());
    const auto watch = make<HowToMeasureWatchInfoViewController>();
    present(watch);
    const auto sheet = watch->rootView();
    sheet->scrollView->setContentOffset({0, -60});
    show();
    const auto transform = sheet->headerView->transform();
    EXPECT_DOUBLE_EQ(transform.a, 1.2);
    EXPECT_DOUBLE_EQ(transform.d, 1.2);
    EXPECT_DOUBLE_EQ(transform.ty, -30);
    // Letting go must clear the stretch from the pull; a handler that reacted to negative offsets
    // alone would leave the header enlarged.
    sheet->scrollView->setContentOffset({0, 0});
    show();
    EXPECT_EQ(sheet->headerView->transform(), CGAffineTransform::identity());
    sheet->scrollView->setContentOffset({0, 120});
    show();
    EXPECT_EQ(sheet->headerView->transform(), CGAffineTransform::identity());
}

TEST_F(DashboardInfoSheetsTest,
       OnlyTheThirdLineOpensTheDeviceListAndEachConnectTapReachesTheDelegate) {
    const auto info = make<MesuringDeviceInfoViewController>();
    const auto recorder = Foundation::makeShared<ConnectRecorder>();
    info->delegate = recorder;
    const auto navigation = make<UINavigationController>(info);
    present(navigation);
    const auto sheet = info->rootView();
    // The sheet sits in a navigation controller but has its own close button, so the bar must not
    // show.
    EXPECT_TRUE(navigation->isNavigationBarHidden());

    for (const auto& line :
         {sheet->supportedDeviceList->step1View, sheet->supportedDeviceList->step2View}) {
        line->button->sendActions(UIControlEvents::touchUpInside);
        run();
        EXPECT_FALSE(navigation->presentedViewController());
    }
    // No superview means the info icon was never put into a line that opens nothing; the third
    // line has it as a direct subview.
    EXPECT_FALSE(sheet->supportedDeviceList->step1View->infoImageView->superview());
    EXPECT_EQ(sheet->supportedDeviceList->step3View->infoImageView->superview(),
              sheet->supportedDeviceList->step3View);
    sheet->supportedDeviceList->step3View->button->sendActions(UIControlEvents::touchUpInside);
    // Presenting the list may take time, so the clock is advanced rather than the run loop turned
    // once.
    advance(1);
    EXPECT_TRUE(std::dynamic_pointer_cast<HealthKitDeviceListViewController>(
        navigation->presentedViewController()));
    // The list has to be gone before the sheet's own buttons are tried again.
    navigation->dismiss(false);
    advance(1);

    for (int tap = 0; tap < 2; ++tap) {
        sheet->connectView->connectButton->sendActions(UIControlEvents::touchUpInside);
        run();
    }
    ASSERT_EQ(recorder->received.size(), 2u) << "every tap, no guard";
    EXPECT_EQ(recorder->received[0], navigation);
    EXPECT_EQ(recorder->received[1], navigation);

    // Dropping the delegate checks that a tap without one is ignored; the count stays at the two
    // earlier taps.
    info->delegate.reset();
    sheet->connectView->connectButton->sendActions(UIControlEvents::touchUpInside);
    run();
    EXPECT_EQ(recorder->received.size(), 2u) << "without a delegate nothing happens";

    sheet->closeButton->sendActions(UIControlEvents::touchUpInside);
    advance(1);
    // The close button takes down the whole navigation controller, not just the sheet inside it.
    EXPECT_FALSE(root->presentedViewController());
}

TEST_F(DashboardInfoSheetsTest, StepsHighlightTheFirstOccurrenceOfEachTextAndSkipOneThatIsMissing) {
    const auto info = make<MesuringDeviceInfoViewController>();
    present(make<UINavigationController>(info));
    const auto& steps = info->rootView()->howToConnectView->steps;
    ASSERT_EQ(steps.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(steps[i]->indexLabel->text(), std::to_string(i + 1) + ".");
    const auto step2 = localized("health_kit_tap_turn_on_all_and_allow");
    // Takes the text before the piece and counts its UTF-16 units, which gives the start in the
    // same units as the runs. If the piece were missing, the whole text would be counted and the
    // comparison would fail.
    const auto at = [&](const std::string& piece) {
        return utf16(step2.substr(0, step2.find(piece)));
    };
    // Runs are collected from left to right, so this order also requires the first text to come
    // before the second in the step.
    const std::vector<std::pair<std::size_t, std::size_t>> both = {
        {at(localized("health_kit_turn_on_all")), utf16(localized("health_kit_turn_on_all"))},
        {at(localized("health_kit_allow")), utf16(localized("health_kit_allow"))}};
    EXPECT_EQ(semiboldRuns(*steps[1]->titleLabel), both);
    EXPECT_TRUE(semiboldRuns(*steps[2]->titleLabel).empty()) << "step 3 is plain";

    // "Tap " takes units 0 to 3, so the first "Allow" is (4, 5). The second one stays regular, and
    // the text that does not occur leaves the other highlight untouched.
    const auto repeated = make<InfoSheetStepView>(1, "Tap Allow, then Allow again.",
                                                  std::vector<std::string>{"Allow", "Missing"});
    EXPECT_EQ(semiboldRuns(*repeated->titleLabel),
              (std::vector<std::pair<std::size_t, std::size_t>>{{4, 5}}));
    // A translation may not contain the highlighted word at all; the step must then show its text
    // whole and unmarked.
    const auto translated =
        make<InfoSheetStepView>(2, "Appuyez sur Relier.", std::vector<std::string>{"Connect"});
    EXPECT_TRUE(semiboldRuns(*translated->titleLabel).empty()) << "a missing highlight is skipped";
    EXPECT_EQ(translated->titleLabel->text(), "Appuyez sur Relier.");
}

// A tap flips the story in or out of the list, and closing reports the result sorted: "d" and "a"
// with "c" saved come back as "a", "c", "d". Removal takes out one entry, so a story listed twice
// is still there once after being unsaved. Without a story the button is hidden and closing
// reports nothing.
TEST_F(DashboardInfoSheetsTest, FavouritesFollowTheButtonAndGoBackSortedOnClose) {
    const struct Case {
        const char* name;
        std::optional<std::string> story;
        std::vector<std::string> favorites;
        int taps;
        bool selectedAtOpening;
        std::vector<std::string> actions;
        std::vector<std::vector<std::string>> reported;
    } cases[] = {
        {"a favourite unsaved", "b", {"a", "b"}, 1, true, {"unsave"}, {{"a"}}},
        {"a story saved", "c", {"d", "a"}, 1, false, {"save"}, {{"a", "c", "d"}}},
        {"two taps", "c", {"d", "a"}, 2, false, {"save", "unsave"}, {{"a", "d"}}},
        {"a duplicate", "b", {"b", "a", "b"}, 1, true, {"unsave"}, {{"a", "b"}}},
        {"no story", std::nullopt, {}, 0, false, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The console is shared by the whole process, so lines from an earlier row would otherwise
        // be counted here.
        Foundation::Console::shared().clear();
        const auto sheet = make<InsightsInfoViewController>(c.story, c.favorites);
        const auto recorder = Foundation::makeShared<FavoritesRecorder>();
        sheet->delegate = recorder;
        present(sheet);
        const auto& button = sheet->rootView()->headerView->favoritesButton;
        EXPECT_EQ(button->isHidden(), !c.story);
        EXPECT_EQ(button->isSelected(), c.selectedAtOpening);
        for (int i = 0; i < c.taps; ++i) {
            UIInput::tap(button);
            run();
        }
        std::vector<std::string> actions;
        // The taps are read back from the logged events. The check looks for the quoted "unsave"
        // and takes any other event of this name as a save.
        for (const auto& line : Foundation::Console::shared().lines())
            if (line.find("Insights_insta_favorites_tapped") != std::string::npos)
                actions.push_back(line.find("\"unsave\"") != std::string::npos ? "unsave" : "save");
        EXPECT_EQ(actions, c.actions);
        UIInput::tap(sheet->rootView()->closeButton);
        advance(1);
        // Compares the whole record, so a second report for one close would fail as well.
        EXPECT_EQ(recorder->received, c.reported);
        EXPECT_FALSE(root->presentedViewController()) << "closed";
    }
}

// The checks probe a few pixels of each picture; the PNG files are written to the test's temporary
// directory and not compared with anything.
TEST_F(DashboardInfoSheetsTest, EachSheetIsDrawnSmallAndRegular) {
    const auto dir = std::filesystem::path(::testing::TempDir());
    const struct {
        const char* name;
        UIDeviceProfile profile;
    } screens[] = {{"small", UIDeviceProfile::iPhoneSE2()},
                   {"regular", UIDeviceProfile::iPhone13Pro()}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.name);
        // Has to come before the metrics are read below, as the header height and the close
        // button's place depend on the device.
        relaunchOn(screen.profile);
        const auto width = screen.profile.screenSize.width;
        const auto header = InfoSheetMetrics::headerHeight();
        // Functions rather than finished controllers, so a sheet is built just before it is
        // presented and the three do not exist side by side.
        const std::vector<
            std::pair<std::string, std::function<std::shared_ptr<UIViewController>()>>>
            sheets = {{"measuring_device",
                       [] {
                           return make<UINavigationController>(
                               make<MesuringDeviceInfoViewController>());
                       }},
                      {"watch", [] { return make<HowToMeasureWatchInfoViewController>(); }},
                      {"insights", [] {
                           return make<InsightsInfoViewController>(std::string("s1"),
                                                                   std::vector<std::string>{"s1"});
                       }}};
        for (const auto& [name, makeSheet] : sheets) {
            SCOPED_TRACE(name);
            present(makeSheet());
            const auto picture = UIViewRendering::image(*window);
            // The header's dark ground below its picture's middle, white just under the header,
            // and the close button's dark disc.
            EXPECT_TRUE(pixelIs(*picture, {4, header - 4}, *UIColor::make("#213242")) ||
                        picture->pixelColor({4, header - 4})->red() < 0.3);
            // With the check 4 points above, this pins the header's lower edge to within 8 points.
            EXPECT_TRUE(pixelIs(*picture, {4, header + 4}, UIColor::whiteColor()));
            // The disc's centre is 38 points from the right edge, so this point lies 11 to its
            // right, inside the radius of 18 and level with its middle.
            EXPECT_LT(
                picture->pixelColor({width - 27, InfoSheetMetrics::closeButtonTop() + 18})->red(),
                0.3);
            // Sheet and screen are both part of the name, as in dashboard_info_watch_small.png, so
            // the six pictures do not overwrite each other.
            UIViewRendering::writePNG(
                *window, dir / ("dashboard_info_" + name + "_" + screen.name + ".png"));
            root->dismiss(false);
            run();
        }
    }
}

} // namespace dashboard_info_sheets_test
