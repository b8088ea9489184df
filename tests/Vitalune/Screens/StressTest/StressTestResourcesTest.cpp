// Every picture and the clip the stress-test screens name are in the app's resources.

#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/StressTestExercise.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/StressTestViewModel.hpp"

#include "Foundation/Bundle.hpp"
#include "Foundation/Process.hpp"
#include "UIKit/UIImage.hpp"

#include <gtest/gtest.h>

namespace {

// Each test runs inside its own launched process, which is ended afterwards, so the lookups work
// on a running app.
class StressTestResourcesTest : public ::testing::Test {
protected:
    void SetUp() override { Foundation::Process::launch(); }
    void TearDown() override { Foundation::Process::terminate(); }
};

TEST_F(StressTestResourcesTest, EveryNamedPictureLoads) {
    // The list is kept by hand: a picture that a screen starts to use is covered only once its
    // name is added here.
    const char* const names[] = {
        "Stress/img_main",
        "Stress/ico_close",
        "Stress/Exercise/ico_active",
        "Stress/Exercise/ico_active_completed",
        "Stress/Exercise/ico_cool_down",
        "Stress/Exercise/ico_cool_down_completed",
        "Stress/Exercise/ico_equipment",
        "Stress/Exercise/ico_pause",
        "Stress/Exercise/ico_play",
        "Stress/Exercise/ico_recovery",
        "Stress/Exercise/ico_timer",
        "Stress/Exercise/img_cool_down",
        "Stress/Result/ico_about",
        "Stress/Result/ico_drop",
        "Stress/Result/ico_heart",
        "Stress/Result/ico_info",
        "Stress/Result/ico_matters",
        "Measure/img_iphone_back",
        "Measure/img_finger_to_camera",
        "Measure/ico_heart",
        "Measure/ico_close",
    };
    for (const auto* name : names) {
        SCOPED_TRACE(name);
        const auto image = UIImage::named(name);
        // Must be an assertion, because the size checks go through the image. The first missing
        // picture therefore ends the test, and the trace gives its name; the ones after it are not
        // tried in that run.
        ASSERT_TRUE(image);
        EXPECT_GT(image->size().width, 0);
        EXPECT_GT(image->size().height, 0);
    }
}

TEST_F(StressTestResourcesTest, TheExerciseClipIsBundled) {
    // Checks only that the bundle finds the clip under the name the view model uses; the clip is
    // neither opened nor played.
    EXPECT_TRUE(Foundation::Bundle::main()->url(StressTestViewModel::videoResource, ""));
}

} // namespace
