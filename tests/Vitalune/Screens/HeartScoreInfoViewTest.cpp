// The heart-score info card filled from a score history (bands and marker from the score clamped
// to 0-100, the number as it is, the date month first in every locale), and the goal legend
// rebuilt.

#include "Foundation/Bundle.hpp"
#include "Foundation/Date.hpp"
#include "Foundation/Locale.hpp"
#include "Foundation/Process.hpp"
#include "UIKit/NSAttributedString.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaire/OnboardingQuestionnaireView+GoalPageView+LegendView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/HeartAge/Dashboard+DetailView+HeartAge+Info.hpp"
#include "../Reusable/ToolkitTestSupport.hpp"

#include <filesystem>
#include <fstream>

namespace {

using InfoView = DashboardView::DetailView::HeartScoreView::InfoView;
using OnboardingQuestionnaireView::LegendView;

// Reads an expected text from the main bundle's Localization table, so the case that configures
// the panel compares its labels with the table and not with wording repeated here. The scoring
// rules are checked apart from the labels, through verdict alone, while the date cases spell out
// the whole sentence because the format is what they test.
std::string text(std::string_view key) {
    return Foundation::Bundle::main()->localizedString(key, "", "Localization");
}

// day(0) is 1 January, so day(2) is 3 January and day(33) is 3 February. Noon UTC keeps the
// calendar day the same in time zones less than twelve hours away from UTC.
Foundation::Date day(int n) {
    // Noon of 1 January 2001 plus n days.
    return Foundation::Date::fromTimeIntervalSince1970(978307200.0 + 43200 + 86400.0 * n);
}

// Adds nothing to the toolkit fixture; it gives these cases a suite name of their own.
class HeartScoreInfoViewTest : public ToolkitViewTest {};

TEST_F(HeartScoreInfoViewTest, BandTrendAndMarkerFollowTheHistory) {
    auto panel = make<InfoView>();
    struct Case {
        const char* name;
        std::vector<InfoView::Score> scores;
        int shown;
        const char* band;
        // Compares the last score with the one before it: 50 then 70 is positive, 90 then 41
        // negative. A single score or an empty history has nothing to compare with and is neutral.
        const char* trend;
        double marker;
    };
    // Each band covers a quarter of the scale, although the first spans 40 points and the others
    // 20. A score of 10 sits at 10/40 of the first quarter, 0.0625; 70 is halfway from 60 to 80,
    // so 0.5 + 0.125 = 0.625. The upper limit belongs to the lower band: 40 is low and 41
    // borderline, 60 borderline and 61 good, 80 good and 81 excellent. An empty history is treated
    // as a score of 40.
    const Case cases[] = {
        {"50 then 70", {{day(1), 50}, {day(2), 70}}, 70, "good", "positive", 0.625},
        {"exactly 40", {{day(1), 40}}, 40, "low", "neutral", 0.25},
        {"41, down from 90", {{day(1), 90}, {day(2), 41}}, 41, "borderline", "negative", 0.2625},
        {"100", {{day(1), 100}}, 100, "excellent", "neutral", 1.0},
        {"0", {{day(1), 0}}, 0, "low", "neutral", 0.0},
        {"above the range", {{day(1), 90}, {day(2), 130}}, 130, "excellent", "positive", 1.0},
        {"101", {{day(1), 101}}, 101, "excellent", "neutral", 1.0},
        {"-5", {{day(1), -5}}, -5, "low", "neutral", 0.0},
        {"41", {{day(1), 41}}, 41, "borderline", "neutral", 0.2625},
        {"60", {{day(1), 60}}, 60, "borderline", "neutral", 0.5},
        {"61", {{day(1), 61}}, 61, "good", "neutral", 0.5125},
        {"80", {{day(1), 80}}, 80, "good", "neutral", 0.75},
        {"81", {{day(1), 81}}, 81, "excellent", "neutral", 0.7625},
        {"50", {{day(1), 50}}, 50, "borderline", "neutral", 0.375},
        {"below the range", {{day(1), -20}, {day(2), 10}}, 10, "low", "positive", 0.0625},
        {"no history", {}, 40, "low", "neutral", 0.25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto v = panel->verdict(c.scores);
        EXPECT_EQ(v.score, c.shown);
        EXPECT_EQ(v.bandName, c.band);
        EXPECT_EQ(v.trend, c.trend);
        // The positions are floating-point results, so they are compared within a tiny tolerance
        // and not for equality.
        EXPECT_NEAR(v.markerPosition, c.marker, 1e-12);
    }
}

TEST_F(HeartScoreInfoViewTest, ConfigureFillsTheTextsAndPlacesTheMarker) {
    auto panel = place(make<InfoView>(), {0, 0, 332, 400});
    panel->configure({{day(1), 50}, {day(2), 70}});
    show();
    show(); // the marker's constraint, updated while the scale draws, is laid out next time

    EXPECT_EQ(panel->heartScoreLabel->text(), "70");
    const std::string band = text("energy_good");
    EXPECT_EQ(panel->titleLabel->text(), text("heart_score_your_score_is") + " " + band);
    const auto title = panel->titleLabel->attributedText();
    ASSERT_TRUE(title);
    // The band name closes the title, so the search runs from the end; a search from the front
    // could stop at the same letters earlier in the sentence and read the color there.
    const auto at = title->string().rfind(band);
    const auto color = title->attribute(NSAttributedString::Key::foregroundColor, at);
    ASSERT_TRUE(color);
    EXPECT_TRUE(colorNear(std::get<UIColor>(*color), *UIColor::make("#94BD3B")));
    // The latest score is from day(2), 3 January, which reads 01.03.2001 with the month first.
    EXPECT_NE(panel->descriptionLabel->text().find("01.03.2001"), std::string::npos)
        << panel->descriptionLabel->text();
    // The text keys join band and trend: 70 is good, and the rise from 50 makes it positive.
    EXPECT_EQ(panel->resultTitleLabel->text(), text("heart_score_good_positive_title"));
    EXPECT_EQ(panel->resultDescriptionLabel->text(), text("heart_score_good_positive_description"));

    const auto scale = panel->scaleView->frame();
    // The position is a fraction of the scale's width, counted from its left edge and not from the
    // panel's, and it is the marker's center that lands there.
    EXPECT_NEAR(panel->markerView->frame().midX(), scale.minX() + 0.625 * scale.size.width, 1e-9);
    EXPECT_EQ(panel->scaleView->colorLabels().front(), "Very Low");
}

// The date under the score is month, day and year with two, two and four digits, month first,
// whatever the locale's own order.
TEST_F(HeartScoreInfoViewTest, TheDateOfTheLatestScoreReadsMonthDayYearInEveryLocale) {
    auto panel = place(make<InfoView>(), {0, 0, 332, 400});
    for (const char* locale : {"en_US", "de_DE", "fr_FR", "ja_JP", "en_GB"}) {
        SCOPED_TRACE(locale);
        Foundation::Locale::setCurrent(Foundation::Locale(locale));
        // The latest score falls on 3 February. Month and day differ, so a day-first order would
        // give 03.02.2001 and fail. The earlier score, from 21 January, must not supply the date.
        panel->configure({{day(20), 50}, {day(33), 60}});
        EXPECT_EQ(panel->descriptionLabel->text(), "Based on your measurements up to 02.03.2001");
    }
}

TEST_F(HeartScoreInfoViewTest, EveryDatePlaceholderOfTheTextIsFilled) {
    const auto resources = Foundation::Process::current().sandboxRoot() / "Resources";
    std::filesystem::create_directories(resources / "en.lproj");
    // The stream is a temporary that closes at the end of this statement, so the table is
    // completely on disk before the bundle is pointed at the folder.
    std::ofstream(resources / "en.lproj" / "Localization.json")
        << R"json({"heart_score_based_on_measurements_date": "From {date}, scored {date}"})json";
    Foundation::Bundle::main()->setResourcePath(resources);
    auto panel = place(make<InfoView>(), {0, 0, 332, 400});
    panel->configure({{day(33), 60}});
    // Replacing just the first placeholder would leave a literal {date} at the end of the
    // sentence.
    EXPECT_EQ(panel->descriptionLabel->text(), "From 02.03.2001, scored 02.03.2001");
}

TEST_F(HeartScoreInfoViewTest, SettingLegendsReplacesTheItems) {
    auto legend = place(make<LegendView>(), {0, 0, 200, 200});
    legend->setLegends({{"one", UIColor::redColor()}, {"two", std::nullopt}});
    // The second call passes fewer items than the first, so anything left over from "one" and
    // "two" would show in the count below.
    legend->setLegends({{"three", UIColor::blueColor()}});
    ASSERT_EQ(legend->stackView->arrangedSubviews().size(), 1u);
    const auto item = std::dynamic_pointer_cast<ImageLabelView>(legend->stackView->arrangedSubviews()[0]);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->titleLabel->text(), "three");
    // Lays the legend out; the image's frame is read after this.
    show();
    EXPECT_EQ(item->imageView->frame().size, (CGSize{8, 8}));
    EXPECT_EQ(item->imageView->backgroundColor(), UIColor::blueColor());
}

} // namespace
