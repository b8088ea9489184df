// Screens as a person meets them, driven through the app as a person drives it: the
// blood-pressure calendar leaves the screen when it closes; the dashboard's heart-score
// comparison takes the age band the profile questions gave right after the first measurement (a
// measurement of the bundled sample, so seconds of CPU).

#include "AppDriver/AppDriver.hpp"
#include "AppDriver/AppScript.hpp"
#include "ScriptedScreens.hpp"
#include "Support/TestPaths.hpp"
#include "TestFolder.hpp"

#include "Vitalune/Screens/Main/ChildCoordinators/Other/AddBloodPressure/ChildViews/AddBloodPressure+Calendar.hpp"

#include "CoreGraphics/CGImage.hpp"
#include "Foundation/Bundle.hpp"
#include "UIKit/UIWindow.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace screens_end_to_end {

namespace fs = std::filesystem;

using scripted_screens::findView;
using scripted_screens::pixelAt;
using scripted_screens::run;
using scripted_screens::scriptOptions;
using scripted_screens::scriptUpTo;

// The darkest pixel of the picture in the band of rows from `top` to `bottom` (points).
double darkestIn(const CGImage& image, double scale, CGFloat width, CGFloat top, CGFloat bottom) {
    double darkest = 1;
    for (CGFloat y = top; y < bottom; y += 1)
        for (CGFloat x = 0; x < width; x += 1)
            darkest = std::min(darkest, pixelAt(image, scale, {x, y}).brightness());
    return darkest;
}

// Saved or closed, the sheet goes down by its own height, also once the focused systolic field's
// keyboard has raised the entry's safe area (which lengthens the sheet): nothing of it is left
// over the form below the entry's "Save".
TEST(ScreensEndToEnd, TheBloodPressureCalendarLeavesTheScreenWhenItCloses) {
    for (const char* closing : {"#calendar.save", "#calendar.close"}) {
        SCOPED_TRACE(closing);
        const fs::path folder = testFolder("screens-bp-calendar");
        const auto options = scriptOptions(folder, {{"startup_measurement", "none"}});
        AppDriver driver(options);
        run(driver, scriptUpTo("blood-pressure-calendar.steps", "wait 1") +
                        "tap #bloodPressure.date\nwait 1\ntap " + closing + "\nwait 1\n");
        const auto window = UIWindow::keyWindow();
        const auto calendar = findView<AddBloodPressureView::CalendarView>(window);
        ASSERT_TRUE(calendar) << "the closed calendar stays, inert";
        const auto sheet = calendar->menuView->convert(calendar->menuView->bounds(), nullptr);
        EXPECT_GE(sheet.minY(), window->bounds().maxY()) << "the sheet is below the screen";
        const auto image = shoot(driver, folder / "closed.png");
        ASSERT_TRUE(image);
        EXPECT_GT(darkestIn(*image, options.device.scale, window->bounds().size.width, 520,
                            window->bounds().maxY()),
                  0.8)
            << "no close icon or day of the calendar below the form: " << (folder / "closed.png");
    }
}

TEST(ScreensEndToEnd, TheComparisonFollowsTheAgeTheFirstMeasurementsQuestionsGave) {
    const fs::path folder = testFolder("screens-comparison-age");
    AppDriver driver(scriptOptions(folder, nlohmann::json::object()));
    // The result script answers the profile questions for a man of 35.
    run(driver, scriptUpTo("result.steps", "wait 3") +
                    "tap #result.close\nwait 2\nanswer notifications allow\n"
                    "scroll to \"HEART SCORE COMPARISON\"\n");
    const auto report = driver.report();
    EXPECT_NE(report.find("of all users aged 35 - 39\""), std::string::npos) << report;
    EXPECT_EQ(report.find("aged 40 - 44"), std::string::npos) << "the band of no age";
}

} // namespace screens_end_to_end
