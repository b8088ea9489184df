// Every image, animation, colour and text the HealthKit connect, tutorial and device-list screens
// name loads from the resources.

#include "../../Reusable/ToolkitTestSupport.hpp"
#include "../ScreenResourcesTestSupport.hpp"
#include "Foundation/Bundle.hpp"
#include "VectorAnimation/Animation.hpp"
#include "VectorAnimation/AnimationView.hpp"

namespace {

// Loads by name the images, animations, colours and texts of the HealthKit screens, so that a
// renamed or lost resource fails here and not as a blank spot on a screen. The fixture adds
// nothing to its parent and only gives the suite its name. The lists are kept by hand: a name that
// a screen starts to use is covered only once it is added here. Beyond loading, animations must
// have a least duration and the step texts must carry their markup.
class HealthKitScreenResourcesTest : public ToolkitViewTest {};

TEST_F(HealthKitScreenResourcesTest, EveryNamedImageAnimationColourAndTextLoads) {
    // The folder is part of an image's name, so moving an image to another folder breaks it as a
    // new name would. The last five are device icons; the card test loads the Polar one by this
    // same name.
    const char* const images[] = {"HealthKit/img_connect_device",
                                  "HealthKit/img_determined",
                                  "NavigationItem/ico_settings",
                                  "Dashboard/HealthKit/ico_healthkit_sync",
                                  "Dashboard/HealthKit/ico_healthkit_view_all",
                                  "Dashboard/HealthKit/Tutorial/ico_refresh",
                                  "Dashboard/HealthKit/Tutorial/ico_sync",
                                  "HRVResult/Tutorial/img_picker",
                                  "Dashboard/ico_view_all_arrow",
                                  "Measure/ico_close",
                                  "Dashboard/Insights/ico_appleWatch",
                                  "Dashboard/Insights/ico_polar",
                                  "Dashboard/Insights/ico_garmin",
                                  "Dashboard/Insights/ico_fitbit",
                                  "Dashboard/Insights/ico_oura"};
    expectImagesLoad(images);

    struct Animation {
        const char* name;
        // A lower bound and not the exact length, so an animation may be retimed, while one that
        // loads with almost no content still fails.
        double seconds; // at least
    };
    for (const auto& [name, seconds] :
         {Animation{"Connect_health_kit", 1}, Animation{"HealthKit_refresh", 0.5}}) {
        const auto view = VectorAnimation::AnimationView::make(name);
        // A fatal check, because the next line reads through the animation. If it fails the test
        // ends here, and the colours and texts below are not checked in that run.
        ASSERT_TRUE(view->animation()) << name;
        EXPECT_GE(view->animation()->duration(), seconds) << name;
    }

    const char* const colours[] = {
        "onboarding_bg",       "primary_medium_black", "primary_gray",  "secondary_light_green",
        "secondary_light_red", "secondary_green",      "secondary_red", "secondary_medium_orange",
        "secondary_orange",    "secondary_bg_gray"};
    expectColoursLoad(colours);

    // Keys are matched letter by letter, so they must be spelled as in the text resources,
    // health_kit_appers_while_looking included. Correcting a key here alone would make the lookup
    // miss.
    const char* const keys[] = {"health_kit_connect_health",
                                "health_kit_connect_to_personalize",
                                "health_kit_connect_device",
                                "health_kit_vitalune_improve_and_analyze",
                                "health_kit_how_to_connect",
                                "health_kit_tap_connect_button",
                                "health_kit_tap_turn_on_all",
                                "health_kit_tap_allow_button",
                                "health_kit_open_settings",
                                "health_kit_select_health",
                                "health_kit_tap_data_access",
                                "health_kit_select_vitalune",
                                "health_kit_connected",
                                "health_kit_not_connected",
                                "health_kit_later",
                                "health_kit_sync_measurements",
                                "health_kit_appers_while_looking",
                                "health_kit_data_synced",
                                "health_kit_appears_when_up_to_date",
                                "health_kit_new_measurements",
                                "health_kit_icon_appears_when",
                                "health_kit_devices_support_hrv",
                                "health_kit_devices_not_supported",
                                "health_kit_watch3_and_newer",
                                "health_kit_which_devices_work",
                                "dashboard_view_all_measurements",
                                "common_words_continue",
                                "camera_open_settings"};
    const auto bundle = Foundation::Bundle::main();
    expectKeysHaveTexts(keys);
    // These seven texts are the numbered steps of connecting, and each marks its stressed words
    // with tags. A translation that lost its tags would still load and pass the check above, but
    // the step would show without emphasis, so an opening bracket is looked for as well.
    for (const auto* key :
         {"health_kit_tap_connect_button", "health_kit_tap_turn_on_all",
          "health_kit_tap_allow_button", "health_kit_open_settings", "health_kit_select_health",
          "health_kit_tap_data_access", "health_kit_select_vitalune"}) {
        const auto text = bundle->localizedString(key, "", "Localization");
        // Only the presence of a bracket is checked, not which tag it opens or whether the tag is
        // closed.
        EXPECT_NE(text.find('<'), std::string::npos) << key << " marks its emphasis";
    }
}

} // namespace
