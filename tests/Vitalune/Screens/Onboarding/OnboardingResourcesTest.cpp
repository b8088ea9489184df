// Every image, video and animation the personalised onboarding and the quiz name loads from the
// app's resources, and the two animations that end a flow are real animations of about two
// seconds.

#include "../ScreenResourcesTestSupport.hpp"

#include "Foundation/Bundle.hpp"
#include "Foundation/Process.hpp"
#include "VectorAnimation/Animation.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace onboarding_resources_test {

// Looks up by name the resources the onboarding screens use, so a missing file fails here with its
// name instead of leaving an empty view on screen. The process is launched before the test and
// terminated after it, so the lookups run against a started app.
class OnboardingResourcesTest : public ::testing::Test {
protected:
    void SetUp() override { Foundation::Process::launch(); }
    void TearDown() override { Foundation::Process::terminate(); }
};

TEST_F(OnboardingResourcesTest, EveryNamedImageVideoAndAnimationLoads) {
    expectImagesLoad({"OnboardingPersonalized/ico_gender", "OnboardingPersonalized/ico_age",
                      "OnboardingPersonalized/ico_height", "OnboardingPersonalized/ico_weight",
                      "OnboardingPersonalized/ico_personalization", "OnboardingWelcome/ico_appicon",
                      "OnboardingWelcome/img_laurel_left", "OnboardingWelcome/img_laurel_right"});
    expectColoursLoad({"onboarding_bg", "secondary_gray", "secondary_white", "secondary_green",
                       "secondary_light_gray", "primary_medium_gray", "primary_medium_black",
                       "secondary_rudedov_pink", "primary_gray"});
    expectKeysHaveTexts({"quiz_disclaimer", "welcome-sign-in", "profile_lb", "profile_kg",
                         "profile_ft", "profile_m", "profile_inch", "profile_cm"});
    const auto bundle = Foundation::Bundle::main();
    for (const char* video :
         {"onboarding_welcome", "onboarding_heart_rate", "onboarding_find_out_more",
          "onboarding_stress_levels", "onboarding_watch_activity", "onboarding_personalization"}) {
        // The extension is part of the name looked up, for example Quiz_step_4.json.
        const auto url = bundle->url(std::string(video) + ".mp4", "");
        // Asserted because the path is read from it next; the first missing video therefore ends
        // the test, and later names go unchecked.
        ASSERT_TRUE(url) << video;
        // Checks just that the file has content; the video is not decoded.
        EXPECT_GT(std::filesystem::file_size(url->path()), 0u) << video;
    }
    for (const char* name :
         {"Quiz_step_4", "Quiz_step_8", "Quiz_step_10", "Onboarding_personalization"}) {
        const auto url = bundle->url(std::string(name) + ".json", "");
        ASSERT_TRUE(url) << name;
        const auto animation = VectorAnimation::Animation::make(url->path());
        // A file that exists but cannot be parsed is caught here, before its duration is read.
        ASSERT_NE(animation, nullptr) << name << " is an animation";
        // Accepts 1.9 to 2.1 s for all four names. The quiz's closing page test relies on such a
        // length when it expects the end within 3.8 s of the tap.
        EXPECT_NEAR(animation->duration(), 2, 0.1) << name;
    }
}

} // namespace onboarding_resources_test
