// Every image, colour, text, animation, table and clip the dashboard screen itself names (its
// header and sync button, title, podcasts, survey, comparison, report tile, trend help and the
// explainer video) loads from the resources.

#include "AVFoundation/AVAsset.hpp"
#include "Foundation/Bundle.hpp"
#include "UIKit/UIImage.hpp"
#include "VectorAnimation/Animation.hpp"
#include "VectorAnimation/AnimationView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Comparison/CSVParser.hpp"

#include "../../Reusable/ToolkitTestSupport.hpp"
#include "../ScreenResourcesTestSupport.hpp"

#include <string>
#include <vector>

namespace {

// Loads the resources that the dashboard screen asks for by name, without building the screen. The
// first test covers images, colours and texts, with numbered or patterned names put together in
// loops; the second opens the animation, the comparison table and the video far enough to show
// that they hold usable content. The names are repeated here by hand, so a new one used by the
// screen has to be added to be covered.
class DashboardScreenResourcesTest : public ToolkitViewTest {};

TEST_F(DashboardScreenResourcesTest, EveryNamedImageColourAndTextLoads) {
    const char* const images[] = {
        "NavigationItem/ico_settings",        "NavigationItem/ico_close",
        "Dashboard/HealthKit/ico_healthkit_sync", "Dashboard/Survey/ico_close",
        "Dashboard/Comparison/ico_comparison", "Dashboard/HeartHealthReport/ico_report",
        "Dashboard/ico_view_all_arrow",        "Podcast/blue_type_image",
        "Podcast/yellow_type_image",           "Podcast/play_button"};
    expectImagesLoad(images);
    // The frames are numbered from 0 to 37. Each failure prints its own name, so a single gap in
    // the sequence can be found at once.
    for (int frame = 0; frame < 38; ++frame) {
        const auto name = "HRVResult/Processing/img_heart_loading_" + std::to_string(frame);
        EXPECT_TRUE(UIImage::named(name)) << name;
    }
    // This fixes the upper end too: if a frame is added, the test fails until the count is brought
    // up to date.
    EXPECT_FALSE(UIImage::named("HRVResult/Processing/img_heart_loading_38"))
        << "the heart has 38 frames, not more";

    const char* const colours[] = {"primary_medium_black",      "primary_black",
                                   "primary_gray",              "primary_light_button_blue",
                                   "secondary_light_orange",    "secondary_orange",
                                   "secondary_light_green",     "secondary_green",
                                   "secondary_red"};
    expectColoursLoad(colours);

    std::vector<std::string> keys = {"common_words_female",
                                     "common_words_male",
                                     "common_words_normal",
                                     "tab_bar_dashboard",
                                     "dashboard_survey_title",
                                     "dashboard_survey_description",
                                     "dashboard_survey_start",
                                     "heart_score_comparison",
                                     "heart_score_of_all_users",
                                     "heart_score_higher_than",
                                     "dashboard_export_report",
                                     "dashboard_trend_summary",
                                     "result_heart_rate",
                                     "comparison_take_measurement",
                                     "dashboard_data_shows_normal_range",
                                     "dashboard_trends_help_checking_feelings"};
    // Each measure gives a title and a standard range, which adds 12 keys for the six.
    for (const char* measure : {"stress", "energy", "tension", "health_balance", "hrv", "harmony"}) {
        keys.push_back(std::string(measure) + "_title");
        keys.push_back(std::string(measure) + "_standard_range");
    }
    for (const char* time : {"morning", "afternoon"}) {
        // The push texts are numbered from 1, unlike the image frames. Two times of day with seven
        // titles and seven descriptions each add 28 keys.
        for (int i = 1; i <= 7; ++i) {
            keys.push_back(std::string(time) + "_measurement_push_title" + std::to_string(i));
            keys.push_back(std::string(time) + "_measurement_push_description" +
                           std::to_string(i));
        }
    }
    expectKeysHaveTexts(keys);
    const auto bundle = Foundation::Bundle::main();
    const auto higher = bundle->localizedString("heart_score_higher_than", "", "Localization");
    // Having a text is not enough for this key, since the numbers are put in where the
    // placeholders stand. A translation that drops or renames one of them would pass the check
    // above and fail here. The whole text is printed to show what it holds instead.
    EXPECT_NE(higher.find("{value}"), std::string::npos) << higher;
    EXPECT_NE(higher.find("{percent}"), std::string::npos) << higher;
}

TEST_F(DashboardScreenResourcesTest, TheSyncAnimationTheComparisonTableAndTheExplainerLoad) {
    const auto refresh = VectorAnimation::AnimationView::make("HealthKit_refresh");
    // The animation is asserted before its duration is read, because a failed load would leave
    // nothing to read from.
    ASSERT_TRUE(refresh->animation());
    EXPECT_GT(refresh->animation()->duration(), 0) << "it loops while refreshing";

    const CSVParser table("ComparisonScoreAll");
    EXPECT_FALSE(table.csvData.empty());
    // A table can load and still have no rows for a given age, so one band, 35 to 39, is queried
    // as a sample.
    EXPECT_FALSE(table.rows({35, 39}).empty()) << "an age band has counts";

    // The explainer is looked up by its whole file name with an empty extension.
    const auto bundle = Foundation::Bundle::main();
    const auto url = bundle->url("video_about_vitalune.mp4", "");
    ASSERT_TRUE(url);
    const auto media = AVAsset(*url).media();
    ASSERT_TRUE(media) << "the clip decodes";
    // These limits are deliberately loose: they rule out a clip that opens but holds little more
    // than a still, without tying the test to the exact length of the video.
    EXPECT_GT(media->duration, 1);
    EXPECT_GT(media->frameCount(), 10u);
    // Asking for a frame at half the duration shows that the content decodes beyond the start of
    // the clip.
    EXPECT_TRUE(media->frame(media->duration / 2)) << "a frame decodes mid-clip";
}

} // namespace
