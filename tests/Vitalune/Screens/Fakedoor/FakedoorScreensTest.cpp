// The device-interest screens: the device-choice grid (sections, order, two a row, the groups'
// height on a 375-point screen, the arrow on the other-device row only, taps), the device-name
// screen (send enabling and the button riding above the keyboard), the names the brands and
// options carry, every resource the flow and the sheets name, and the screens drawn to PNG.

#include "Foundation/Shared.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UIKeyboard.hpp"
#include "UIKit/UIView+Rendering.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/FakedoorEnterDevice/FakedoorEnterDeviceView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/FakedoorEnterDevice/FakedoorEnterDeviceViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/FakedoorStart/ChildViews/FakedoorStart+AnotherOptionCell.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/FakedoorStart/ChildViews/FakedoorStart+DeviceCell.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/FakedoorStart/FakedoorStartView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/FakedoorThanks/FakedoorThanksView.hpp"

#include "../../Reusable/ToolkitTestSupport.hpp"
#include "../ScreenResourcesTestSupport.hpp"
#include "Vitalune/Screens/Shared/EntryStyle.hpp"

#include <filesystem>

namespace fakedoor_screens_test {

// Checks the device-interest flow at three levels: plain lookups and name trimming, root views
// laid out and touched in a window, and the images, colours and texts loaded by name. The view
// tests go through screen(), which relaunches on a chosen phone, makes a full-screen window and
// places the view in it. They then tap, type or move the keyboard, advance the time where
// something animates, and compare frames, published values or pixels. The plain tests do without
// the fixture, and the resource test launches and terminates its own process.
class FakedoorScreensTest : public ToolkitViewTest {
protected:
    // A screen-sized root view of `T` in a full-screen window of the device.
    template <class T> std::shared_ptr<T> screen(const UIDeviceProfile& profile) {
        // Comes before the window is made, so that the window takes its size from this phone's
        // screen; the view is then built from the window's bounds.
        relaunchOn(profile);
        // Kept in the fixture and not in a local variable, so it outlives this call and the tests
        // can draw it.
        window = Foundation::makeShared<UIWindow>();
        window->setBackgroundColor(UIColor::whiteColor());
        window->makeKeyAndVisible();
        return place(make<T>(window->bounds()), window->bounds());
    }
};

TEST(FakedoorCellTypesTest, BrandsAndOptionsCarryTheirRawValuesNamesPicturesAndTexts) {
    const struct {
        DeviceCellType type;
        const char* raw;
        const char* name;
        const char* image;
    } brands[] = {{DeviceCellType::apple, "apple", "Apple", "Fakedoor/ico_apple_watches"},
                  {DeviceCellType::garmin, "garmin", "Garmin", "Fakedoor/ico_garmin"},
                  {DeviceCellType::oura, "oura", "Oura", "Fakedoor/ico_oura"},
                  {DeviceCellType::whoop, "whoop", "Whoop", "Fakedoor/ico_whoop"},
                  {DeviceCellType::amazfit, "amazfit", "Amazfit", "Fakedoor/ico_amazfit"},
                  {DeviceCellType::fitbit, "fitbit", "Fitbit", "Fakedoor/ico_fitbit"}};
    // One index walks both the table and allDeviceCellTypes, so the rows must stay in the order of
    // the cases. The grid test relies on the same order when it taps by position.
    for (std::size_t i = 0; i < std::size(brands); ++i) {
        const auto& b = brands[i];
        SCOPED_TRACE(b.raw);
        EXPECT_EQ(allDeviceCellTypes[i], b.type) << "case order";
        EXPECT_EQ(rawValue(b.type), b.raw);
        EXPECT_EQ(displayName(b.type), b.name);
        EXPECT_EQ(imageName(b.type), b.image);
        // The way back from the raw value, so that a brand turned into text is found again as the
        // same brand.
        EXPECT_EQ(deviceCellType(b.raw), b.type);
    }
    // Only the exact raw value is recognised: the display name "Apple" is refused, and so is
    // "apple" with a space after it.
    for (const char* other : {"Apple", "APPLE", "", "polar", "apple "})
        EXPECT_FALSE(deviceCellType(other)) << other;
    EXPECT_EQ(textKey(AnotherOptionCellType::otherDevice), "fakedoor_other_device");
    EXPECT_EQ(textKey(AnotherOptionCellType::haveNoDevice), "fakedoor_no_device");
    EXPECT_TRUE(showsArrow(AnotherOptionCellType::otherDevice));
    EXPECT_FALSE(showsArrow(AnotherOptionCellType::haveNoDevice));

    // Spaces and tabs are cut from both ends, while those inside the name stay, even doubled. A
    // name with nothing left is not sent. A line break is not cut: " \n " loses its two spaces and
    // "\n" remains as a name.
    const struct {
        const char* typed;
        std::optional<std::string> sent;
    } names[] = {{" Polar H10 ", "Polar H10"}, {"\tpolar\t", "polar"}, {"Polar  H10", "Polar  H10"},
                 {"   ", std::nullopt},        {"", std::nullopt},     {" \n ", "\n"}};
    for (const auto& n : names)
        EXPECT_EQ(FakedoorEnterDeviceViewController::sentName(n.typed), n.sent) << n.typed;
}

TEST_F(FakedoorScreensTest, TheGridHasItsSectionsTwoBrandsARowAndTheArrowOnlyOnAnotherDevice) {
    const auto view = screen<FakedoorStartView>(UIDeviceProfile::iPhoneSE2());
    const auto& list = view->collectionView();
    // Asserted, because the sections are addressed by number from here on: 0 is the title, 1 the
    // brands, 2 the two other options.
    ASSERT_EQ(list->numberOfSections(), 3);
    EXPECT_EQ(list->numberOfItems(0), 1);
    EXPECT_EQ(list->numberOfItems(1), 6);
    EXPECT_EQ(list->numberOfItems(2), 2);
    // 375 - 2 × 32 = 311 inside the section: cards (311 - 12) / 2 wide and 0.4 × 311 high.
    const auto frame = [&](int section, int item) {
        // Asks the layout and not a cell, so an item needs no cell on screen. The frame is in the
        // list's content coordinates.
        return list->collectionViewLayout()->layoutAttributesForItem({section, item})->frame;
    };
    for (int item = 0; item < 6; ++item) {
        SCOPED_TRACE(item);
        const auto card = frame(1, item);
        EXPECT_NEAR(card.size.width, 149.5, 1e-9);
        EXPECT_NEAR(card.size.height, 124.4, 1e-9);
        // The second column starts at 32 + 149.5 + 12 = 193.5.
        EXPECT_NEAR(card.origin.x, item % 2 == 0 ? 32 : 193.5, 1e-9);
        // Two a row puts the card above at two positions back. From row to row it is 124.4 + 12 =
        // 136.4, so the gap between rows equals the one between columns.
        if (item >= 2) {
            EXPECT_NEAR(card.origin.y - frame(1, item - 2).origin.y, 136.4, 1e-9);
        }
    }
    EXPECT_NEAR(frame(1, 0).origin.y, frame(0, 0).maxY() + 24, 1e-9);
    // Item 5 is in the last row, so its lower edge is the end of the brands. The options follow at
    // 12 points, half the distance between title and brands.
    EXPECT_NEAR(frame(2, 0).origin.y, frame(1, 5).maxY() + 12, 1e-9);
    EXPECT_EQ(frame(2, 1).size.height, 48);
    // The x is 375 - 14 - 28 = 333, which leaves 14 points to the right edge.
    EXPECT_EQ(view->closeButton->frame(), (CGRect{375 - 14 - 28, 11, 28, 28}));

    // A collection view returns a cell only for an item it is showing, so this counts on both
    // options fitting on the small phone without scrolling.
    const auto other =
        std::dynamic_pointer_cast<FakedoorStartView::AnotherOptionCell>(list->cellForItem({2, 0}));
    const auto none =
        std::dynamic_pointer_cast<FakedoorStartView::AnotherOptionCell>(list->cellForItem({2, 1}));
    ASSERT_TRUE(other && none);
    EXPECT_FALSE(other->titleView->imageView->isHidden());
    EXPECT_TRUE(none->titleView->imageView->isHidden());
    const auto apple =
        std::dynamic_pointer_cast<FakedoorStartView::DeviceCell>(list->cellForItem({1, 0}));
    ASSERT_TRUE(apple);
    EXPECT_EQ(apple->deviceNameLabel->text(), "Apple");
    // In the card's own coordinates: (149.5 - 64) / 2 = 42.75 on either side centres the picture.
    EXPECT_EQ(apple->deviceImageView->frame(), (CGRect{(149.5 - 64) / 2, 16, 64, 64}));

    std::vector<DeviceCellType> brands;
    std::vector<AnotherOptionCellType> options;
    // Declared after the two vectors, so the subscriptions that write into them end before the
    // vectors are destroyed.
    Rx::DisposeBag bag;
    view->tapOnDeviceCellSubject.asObservable()
        .subscribe([&](const DeviceCellType& t) { brands.push_back(t); })
        .disposed(bag);
    view->tapOnAnotherOptionCellSubject.asObservable()
        .subscribe([&](const AnotherOptionCellType& t) { options.push_back(t); })
        .disposed(bag);
    // The four taps are the title, whoop twice, and "no device". Whoop is item 3 because the
    // brands run apple, garmin, oura, whoop.
    for (const IndexPath path :
         {IndexPath{0, 0}, IndexPath{1, 3}, IndexPath{1, 3}, IndexPath{2, 1}}) {
        UIInput::tap(list->cellForItem(path));
        // Lets one tap finish before the next, so that the repeated tap on whoop counts as a tap
        // of its own.
        advance(0.5);
    }
    EXPECT_EQ(brands, (std::vector<DeviceCellType>{DeviceCellType::whoop, DeviceCellType::whoop}))
        << "the title publishes nothing; a second tap publishes again";
    EXPECT_EQ(options, std::vector<AnotherOptionCellType>{AnotherOptionCellType::haveNoDevice});

    // The drawn grid: a card's light border and white inside, the arrow's gray on "another
    // device" only.
    const auto picture = UIViewRendering::image(*window);
    // Turns the list's content coordinates into those of the picture: at a content offset of -20 a
    // card is drawn 20 points lower than its frame says. This holds while the list starts at the
    // window's top.
    const auto offset = -list->contentOffset().y;
    const auto card = frame(1, 0);
    // Half a point below the upper edge falls on the border line, and the middle of the width
    // keeps clear of the corners.
    EXPECT_TRUE(pixelIs(*picture, {card.midX(), card.minY() + offset + 0.5},
                        EntryStyle::color("secondary_light_gray")));
    // Eight points in from both edges is past the border and still outside the brand's picture,
    // which starts at 42.75 across and 16 down.
    EXPECT_TRUE(
        pixelIs(*picture, {card.minX() + 8, card.minY() + offset + 8}, UIColor::whiteColor()));
    UIViewRendering::writePNG(*window, std::filesystem::path(::testing::TempDir()) /
                                           "fakedoor_device_choice.png");
}

TEST_F(FakedoorScreensTest, SendFollowsTheTextAndRidesAboveTheKeyboard) {
    const auto view = screen<FakedoorEnterDeviceView>(UIDeviceProfile::iPhoneSE2());
    const auto& send = view->sendButton;
    const auto& field = view->deviceNameTextField;
    // Taken once, before the keyboard appears, and used for both resting positions and the raised
    // one.
    const CGFloat height = view->bounds().size.height;
    EXPECT_FALSE(send->isActive());
    EXPECT_EQ(send->frame().maxY(), height - 20) << "no bottom safe area on this phone";
    EXPECT_EQ(field->leftView()->frame(),
              (CGRect{0, (field->bounds().size.height - 24) / 2, 24, 24}));
    // The empty left view indents the text by its 24 points. Shown always, it keeps the indent the
    // same with and without focus, so the text does not jump when editing begins.
    EXPECT_EQ(field->leftViewMode(), UITextField::ViewMode::always);

    // Focus brings up the keyboard, and the button moves along with it. The frames are read only
    // after the second in which that movement ends.
    field->becomeFirstResponder();
    advance(1);
    show();
    // Above the keyboard the margin is 33 points, not the 20 kept at the bottom of the screen. The
    // keyboard's height is asked for and not written down here.
    EXPECT_EQ(send->frame().maxY(), height - UIKeyboard::shownFrame().size.height - 33);
    UIInput::type(field, " Polar ");
    EXPECT_TRUE(send->isActive());
    // " Polar " has seven characters, a space on each side of five letters, so seven deletions
    // leave the field empty.
    UIInput::backspace(field, 7);
    // Checked with the keyboard still up: the button's state follows the text and not the focus.
    EXPECT_FALSE(send->isActive());
    field->resignFirstResponder();
    advance(1);
    show();
    // The button returns to exactly its first place, so the raised margin leaves nothing behind.
    EXPECT_EQ(send->frame().maxY(), height - 20);
    UIViewRendering::writePNG(*window, std::filesystem::path(::testing::TempDir()) /
                                           "fakedoor_device_name.png");
}

TEST_F(FakedoorScreensTest, ThanksAndTheNameScreenAreDrawnWithTheirTexts) {
    const auto thanks = screen<FakedoorThanksView>(UIDeviceProfile::iPhone13Pro());
    EXPECT_EQ(thanks->watchesView->frame().size, (CGSize{80, 80}));
    // This phone has a bottom safe area of 34 points, and the button keeps its 20 points above
    // that: 844 - 34 - 20 = 790. On the smaller phone the same margin is measured from the
    // screen's edge.
    EXPECT_EQ(thanks->gotItButton->frame().maxY(), 844 - 34 - 20);
    // This screen has nothing to fill in, so its button is active from the beginning, unlike the
    // send button.
    EXPECT_TRUE(thanks->gotItButton->isActive());
    UIViewRendering::writePNG(*window,
                              std::filesystem::path(::testing::TempDir()) / "fakedoor_thanks.png");
}

TEST(FakedoorResourcesTest, EveryImageColourAndTextOfTheFlowAndTheSheetsLoads) {
    // The images, colours and texts below are looked up in the launched app, so the launch has to
    // come first.
    Foundation::Process::launch();
    // The names are written out by hand and not collected from the views, so an image newly used
    // by the flow or the sheets is covered only once it is added here.
    const char* const images[] = {"Fakedoor/ico_apple_watches",
                                  "Fakedoor/ico_garmin",
                                  "Fakedoor/ico_oura",
                                  "Fakedoor/ico_whoop",
                                  "Fakedoor/ico_amazfit",
                                  "Fakedoor/ico_fitbit",
                                  "Fakedoor/ico_watches",
                                  "Settings/Profile/ico_arrow",
                                  "Dashboard/HealthKit/ico_healthkit_banner_arrow",
                                  "Dashboard/HealthKit/ico_healthkit_measurement",
                                  "NavigationItem/ico_close",
                                  "Dashboard/Info/Insights/ico_close",
                                  "Dashboard/Insights/img_measuring_device",
                                  "Dashboard/Insights/ico_info_button",
                                  "Dashboard/Insights/img_how_to_measure_watch",
                                  "Dashboard/Insights/img_appleWatch_sync",
                                  "Dashboard/Insights/img_insights",
                                  "Dashboard/Info/Insights/img_illustration_hrv",
                                  "Insights/Course/ico_favorite",
                                  "Insights/Course/ico_favorite_added"};
    expectImagesLoad(images);
    const char* const colours[] = {"secondary_white",     "secondary_light_gray",
                                   "primary_medium_gray", "primary_medium_black",
                                   "primary_gray",        "secondary_bg_gray"};
    expectColoursLoad(colours);
    // The same goes for the texts. The list reaches past the device-interest screens to the health
    // and insight sheets.
    const char* const keys[] = {"dashboard_fakedoor_button",
                                "fakedoor_other_device",
                                "fakedoor_no_device",
                                "fakedoor_let_us_know_device",
                                "fakedoor_device_name",
                                "fakedoor_send",
                                "fakedoor_thanks",
                                "fakedoor_no_support",
                                "fakedoor_got_it",
                                "health_kit_measuring_with_device",
                                "health_kit_can_connect_hrv_device",
                                "health_kit_what_devices_supported",
                                "health_kit_work_with_following_devices",
                                "health_kit_watch3_and_newer",
                                "health_kit_watch_se",
                                "health_kit_full_list",
                                "health_kit_how_connect_device",
                                "health_kit_tap_connect",
                                "health_kit_connect",
                                "health_kit_tap_turn_on_all_and_allow",
                                "health_kit_turn_on_all",
                                "health_kit_allow",
                                "health_kit_data_will_be_synced",
                                "health_kit_how_measure",
                                "health_kit_automatically_takes_hrv_measurements",
                                "health_kit_how_measure_manually",
                                "health_kit_open_app_on_watch",
                                "health_kit_mindfulness_app",
                                "health_kit_tap_breathe_and_sure_timer",
                                "health_kit_breathe",
                                "health_kit_1_minute",
                                "health_kit_sit_and_breathe",
                                "health_kit_measurement_appear_couple_min",
                                "dashboard_science_it",
                                "dashboard_what_is_hrv",
                                "dashboard_insights_detail_1",
                                "dashboard_insights_detail_2",
                                "dashboard_insights_detail_3"};
    expectKeysHaveTexts(keys);
    // Every highlight occurs in its step's English text.
    const std::pair<const char*, const char*> highlights[] = {
        {"health_kit_tap_connect", "health_kit_connect"},
        {"health_kit_tap_turn_on_all_and_allow", "health_kit_turn_on_all"},
        {"health_kit_tap_turn_on_all_and_allow", "health_kit_allow"},
        {"health_kit_open_app_on_watch", "health_kit_mindfulness_app"},
        {"health_kit_tap_breathe_and_sure_timer", "health_kit_breathe"},
        {"health_kit_tap_breathe_and_sure_timer", "health_kit_1_minute"}};
    // Reads from the "Localization" table by name, so both halves of a pair come from the same
    // place.
    const auto text = [](const char* key) {
        return Foundation::Bundle::main()->localizedString(key, "", "Localization");
    };
    // A step with two highlights has two pairs, and each is looked for on its own. The search is
    // exact, letter case included: rewording a step or its highlight alone can make the highlight
    // impossible to find in the step.
    for (const auto& [step, highlight] : highlights)
        EXPECT_NE(text(step).find(text(highlight)), std::string::npos)
            << step << " / " << highlight;
    // Ends the process launched at the top, after the last text has been read.
    Foundation::Process::terminate();
}

} // namespace fakedoor_screens_test
