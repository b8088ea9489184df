// The blood-pressure status item configured twice (the second reading's category replaces the
// first's text and colour), the history's months around midnight at the end of March, and the
// English texts behind the history, entry, trends and heart-score keys.

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/BloodPressures/Dashboard+DetailView+BloodPressures+Section.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/BloodPressure/Dashboard+BloodPressure+Info.hpp"

#include "../../../Reusable/ToolkitTestSupport.hpp"

#include "Foundation/Bundle.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Extensions/Localized.hpp"

#include <string>

namespace detail_blood_pressure_category_test {

using Foundation::Date;

// Checks a single status view, the function that groups readings into months, and the bundle's
// texts and images, without building a page. The tests share no fixture, so each one calls launch
// before it touches views, calendars or resources and terminate at its end. The first configures
// one view twice, so its later checks hold only if the second call overwrites what the first one
// set. The others pass in fixed dates or key names and check what comes back.
TEST(DetailBloodPressureCategoryTest, ASecondReadingReplacesTheFirstsCategory) {
    Foundation::Process::launch();
    const auto status = make<DashboardView::BloodPressureView::InfoView::StatusView>();
    status->configure(118, 75);
    EXPECT_EQ(status->valueLabel->text(), localized("dashboard_optimal"));
    status->configure(150, 95);
    EXPECT_EQ(status->valueLabel->text(), localized("dashboard_hypertension"));
    EXPECT_TRUE(colorNear(status->valueLabel->textColor(), *UIColor::named("secondary_red")));
    // The font is read from the attributed text at index 0, so the second configure has to leave a
    // text that still carries its font attribute.
    const auto text = status->valueLabel->attributedText();
    ASSERT_TRUE(text);
    const auto font = text->attribute<UIFont>(NSAttributedString::Key::font, 0);
    ASSERT_TRUE(font);
    EXPECT_EQ(font->pointSize(), 15);
    Foundation::Process::terminate();
}

// The two readings are only 40 minutes apart, so they split by calendar month and not by the time
// between them. They go in oldest first and the sections come out newest first, which puts April
// at index 0.
TEST(DetailBloodPressureCategoryTest, TheLastEveningOfMarchAndTheFirstMinutesOfAprilAreTwoMonths) {
    Foundation::Process::launch();
    // The month depends on the calendar's time zone. Four hours behind UTC the readings would fall
    // at 19:30 and 20:10 on 31 March and share one section, so the zone is fixed here.
    const Foundation::Calendar utc(Foundation::TimeZone::utc(), Foundation::Locale("en_US"));
    const auto evening = *utc.date(Foundation::DateComponents{2024, 3, 31, 23, 30, 0});
    const auto night = *utc.date(Foundation::DateComponents{2024, 4, 1, 0, 10, 0});
    const auto sections = DashboardView::DetailView::makeBloodPressureSections(
        {{"march", evening, 120, 80}, {"april", night, 120, 80}}, utc);
    // The size is asserted, not just expected, because the lines below index both sections.
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_EQ(sections[0].title, "APRIL 2024");
    EXPECT_EQ(sections[1].title, "MARCH 2024");
    EXPECT_EQ(sections[1].items.front().id, "march");
    Foundation::Process::terminate();
}

// The keys are looked up in the bundle itself, in the "Localization" table, and not through a
// view, so a missing text shows up here even if no other test draws it.
TEST(DetailBloodPressureCategoryTest, EveryKeyTheHistoryPagesShowHasAnEnglishText) {
    Foundation::Process::launch();
    const auto bundle = Foundation::Bundle::main();
    for (const char* key : {"dashboard_no_measurements",
                            "dashboard_take_daily_measurement",
                            "dashboard_take_measurement",
                            "measurement_delete_title",
                            "measurement_delete_message",
                            "common_words_delete",
                            "common_words_cancel",
                            "dashboard_no_readings",
                            "dashboard_can_use_bp_montor",
                            "dashboard_add_bp",
                            "statistics_save",
                            "dashboard_low",
                            "dashboard_optimal",
                            "dashboard_normal",
                            "dashboard_high_normal",
                            "dashboard_hypertension",
                            "harmony_title",
                            "result_heart_rate",
                            "stress_title",
                            "dashboard_take_measurements",
                            "dashboard_latest",
                            "dashboard_days",
                            "dashboard_weeks",
                            "dashboard_months",
                            "heart_score_heart_score",
                            "heart_score_comparison",
                            "heart_score_see_how_score_compares_to_other",
                            "heart_score_higher_than",
                            "heart_score_of_all_males",
                            "heart_score_of_all_females",
                            "heart_score_other_users",
                            "heart_score_you",
                            "bpm_unit"}) {
        // Names the key in a failure message, since the checks below are the same for each pass of
        // the loop.
        SCOPED_TRACE(key);
        const auto text = bundle->localizedString(key, "", "Localization");
        EXPECT_FALSE(text.empty());
        // A lookup that hands back the key itself counts as a missing text, although it is not
        // empty.
        EXPECT_NE(text, key);
    }
    // The two placeholders are filled in by code, so a translation that drops one would lose the
    // number or the percent sign without any lookup failing.
    const auto higher = bundle->localizedString("heart_score_higher_than", "", "Localization");
    EXPECT_NE(higher.find("{value}"), std::string::npos);
    EXPECT_NE(higher.find("{percent}"), std::string::npos);
    for (const char* image :
         {"Dashboard/Measurements/ico_trash", "Dashboard/BloodPressure/ico_plus",
          "Stats/AddBloodPressure/ico_close", "Dashboard/Trends/ico_help",
          "Dashboard/Trends/ico_pulse_new", "HRVResult/Tile/ico_stress_new",
          "HRVResult/HalfPie/ico_harmony_new", "Dashboard/Comparison/ico_comparison"}) {
        SCOPED_TRACE(image);
        // A name that finds no image gives a null result, which fails here under the traced name.
        EXPECT_TRUE(UIImage::named(image));
    }
    Foundation::Process::terminate();
}

} // namespace detail_blood_pressure_category_test
