// The dashboard's model: the content stream and the heart-age start rule on history changes, the
// device-interest flag, the personalised story cards and the derived flags.

#include "DashboardModelTestSupport.hpp"
#include "Foundation/Shared.hpp"
#include "Support/InsightsRecords.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/Measurements/Measurements/Dashboard+DetailView+Overview+Measurements+Content.hpp"

#include "Foundation/Calendar.hpp"
#include "Foundation/RandomSource.hpp"

#include <set>

namespace dashboard_view_model_test {

using namespace dashboard_model_harness;

// Follows a single model through changes in storage and defaults and checks what it publishes and
// what it writes back. Saving goes through the fixture, and the content stream, the heart-age
// dates and the device-interest flag react to the new history. The period depends on two defaults,
// an end date and a completed flag, so tests clear or set both before the change they look at. The
// personalised cards and the day counts are worked out when asked for, from the measurement passed
// in or from what is stored.
constexpr const char* endDateKey = "heartAgeCalculatingEndDate";
// False is written while too few measurements are stored, and true keeps a new period from
// starting.
constexpr const char* completedKey = "didHeartAgeScreenCompleted";

TEST(DashboardViewModelTest, ContentCarriesTheNewestMeasurementsAndWhetherTheCountChanged) {
    DashboardModel fixture;
    fixture.make();
    ASSERT_EQ(fixture.contents.size(), 1U) << "the history's replay gives the content at once";
    EXPECT_FALSE(std::get<0>(fixture.contents[0]));
    EXPECT_TRUE(std::get<1>(fixture.contents[0]).empty());
    EXPECT_FALSE(std::get<3>(fixture.contents[0])) << "no measurements: the count stays 0";

    fixture.saveMany(9);
    // This reference is used before the next change. After that the newest content is fetched
    // again, because adding one may move the stored contents.
    const auto& latest = fixture.contents.back();
    ASSERT_TRUE(std::get<0>(latest));
    EXPECT_EQ(std::get<0>(latest)->id, "m8");
    ASSERT_EQ(std::get<1>(latest).size(), 7U);
    EXPECT_EQ(std::get<1>(latest).front().id, "m8") << "newest first";
    EXPECT_EQ(std::get<1>(latest).back().id, "m2");
    EXPECT_TRUE(std::get<3>(latest));
    // The count covers all nine stored measurements, while the list beside it stops at seven.
    EXPECT_EQ(fixture.model->lastMeasurementsCount(), 9U);
    EXPECT_EQ(fixture.model->last7Measurements().size(), 7U);

    const auto before = fixture.contents.size();
    // This changes the history but not the number of measurements, which separates a new content
    // from a moved count.
    EXPECT_TRUE(fixture.app.storage()->saveBloodPressure(Foundation::Date::now(), 120, 80));
    Launch::runUntilIdle();
    ASSERT_GT(fixture.contents.size(), before);
    EXPECT_FALSE(std::get<3>(fixture.contents.back())) << "same count: false in the fourth place";
    ASSERT_TRUE(std::get<2>(fixture.contents.back()));
    EXPECT_EQ(std::get<2>(fixture.contents.back())->systolic, 120);
}

// Two measurements of one date keep the order they were stored in: the content's last
// measurement is the later stored, the newest few and the history page list the earlier first.
TEST(DashboardViewModelTest, MeasurementsOfOneDateKeepTheStoredOrderOnEveryPage) {
    DashboardModel fixture;
    fixture.make();
    // The date is taken once so that both measurements get exactly the same one, leaving storage
    // order to decide between them.
    const auto at = Foundation::Date::now();
    auto older = measurement("older");
    older.date = at.addingTimeInterval(-3600);
    fixture.save(older);
    for (const char* id : {"first", "second"}) {
        auto item = measurement(id);
        item.date = at;
        fixture.save(item);
    }
    // In this test the local name hides the helper that reads ids from cards.
    const auto ids = [](const std::vector<HealthVariability>& items) {
        std::vector<std::string> result;
        for (const auto& item : items)
            result.push_back(item.id);
        return result;
    };
    const std::vector<std::string> newestFirst{"first", "second", "older"};
    const auto& latest = fixture.contents.back();
    ASSERT_TRUE(std::get<0>(latest));
    // The last measurement is therefore not the front of the recent list, which is "first". Code
    // that needs one of them must not swap in the other.
    EXPECT_EQ(std::get<0>(latest)->id, "second") << "the last stored of the newest date";
    EXPECT_EQ(ids(std::get<1>(latest)), newestFirst);
    EXPECT_EQ(ids(fixture.model->measurementsNewestFirst()), newestFirst);
    std::vector<HealthVariability> listed;
    // Joining the months in the order they are returned rebuilds the page from top to bottom, so
    // grouping must not reorder equal dates.
    for (const auto& month : DashboardView::DetailView::MeasurementsContentView::sections(
             fixture.model->measurementsNewestFirst()))
        listed.insert(listed.end(), month.items.begin(), month.items.end());
    EXPECT_EQ(ids(listed), newestFirst) << "the history page, month by month";
}

// The period starts when the stored count reaches the required one, and its end is the current
// time plus the configured minutes. Below that count the end date stays absent and the completed
// flag is written as false.
TEST(DashboardViewModelTest, TheHeartAgePeriodStartsAtTheRequiredCountOfAllStoredMeasurements) {
    struct Case {
        const char* name;
        std::optional<std::int64_t> required;
        // An empty value removes the setting, and the period then has no length: its end date
        // equals its start.
        std::optional<std::int64_t> minutes;
        int measurements;
        bool starts;
    };
    const Case cases[] = {
        {"default three, none stored", std::nullopt, std::nullopt, 0, false},
        {"default three, two stored", std::nullopt, std::nullopt, 2, false},
        {"default three reached, no period length", std::nullopt, std::nullopt, 3, true},
        {"three reached with 30 minutes", 3, 30, 3, true},
        // More than the seven newest the content carries: all stored measurements count.
        {"eight required, nine stored", 8, 10, 9, true},
        {"eight required, seven stored", 8, 10, 7, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DashboardModel fixture;
        fixture.saveMany(c.measurements);
        for (const auto& [key, value] : {std::pair{"heartAgeMeasurementCount", c.required},
                                         std::pair{"heartAgeCalculationTime", c.minutes}}) {
            // Both settings are written or removed before the model is made, because making it is
            // what applies the rule.
            if (value)
                standard()->set(*value, key);
            else
                standard()->removeObject(key);
        }
        // Clearing both keys after saving and before make means that whatever is found later was
        // written by this model.
        standard()->removeObject(endDateKey);
        standard()->removeObject(completedKey);
        // The exact comparison below needs the clock to stand still between this reading and make.
        const auto start = Foundation::Date::now();
        fixture.make();
        const auto end = standard()->optionalDate(endDateKey);
        EXPECT_EQ(end.has_value(), c.starts);
        if (end) {
            // With 30 minutes the difference is 1800 seconds, and with no length set it is 0.
            EXPECT_DOUBLE_EQ(end->timeIntervalSince(start), 60.0 * c.minutes.value_or(0));
        } else {
            // The flag must be stored as false. A missing key would not pass.
            EXPECT_EQ(standard()->optionalBool(completedKey), std::optional<bool>(false));
        }
        EXPECT_EQ(fixture.model->storedMeasurementCount(),
                  static_cast<std::size_t>(c.measurements));
    }
}

// The end date is fixed when the period starts. Further measurements leave it alone, falling below
// the required count removes it, and a completed flag blocks a new one.
TEST(DashboardViewModelTest, ARunningPeriodSurvivesAndFallingBelowTheCountEndsIt) {
    DashboardModel fixture;
    standard()->set(std::int64_t{3}, "heartAgeMeasurementCount");
    standard()->set(std::int64_t{60}, "heartAgeCalculationTime");
    fixture.make();
    fixture.saveMany(3);
    const auto end = standard()->optionalDate(endDateKey);
    ASSERT_TRUE(end);
    // Time moves by 120 seconds, so a period that restarted on the next save would show a
    // different end date.
    Launch::advance(120);
    fixture.save(measurement("later"));
    EXPECT_EQ(standard()->optionalDate(endDateKey), end) << "a later change keeps the end date";

    // Four are stored. The first deletion leaves three, which is still enough, and the second
    // leaves two and ends the period.
    for (const char* id : {"later", "m0"}) {
        EXPECT_TRUE(fixture.app.storage()->deleteHealthVariability(id));
        Launch::runUntilIdle();
    }
    EXPECT_FALSE(standard()->optionalDate(endDateKey)) << "two left: back to not started";
    EXPECT_EQ(standard()->optionalBool(completedKey), std::optional<bool>(false));

    // This brings the count back to three and may start a period, so the end date is then removed
    // and the flag set by hand to imitate a completed one.
    fixture.save(measurement("again"));
    standard()->removeObject(endDateKey);
    standard()->set(true, completedKey);
    // Four measurements meet the requirement, so the completed flag is what prevents a start.
    fixture.save(measurement("fourth"));
    EXPECT_FALSE(standard()->optionalDate(endDateKey)) << "completed: no new period";
}

TEST(DashboardViewModelTest, TheDeviceInterestCardHidesOnceAnImportedMeasurementIsStored) {
    struct Case {
        const char* name;
        std::optional<bool> stored;
        bool imported;
        bool expected;
    };
    // The flag moves one way. An imported measurement sets it even over a stored false, and a
    // camera measurement does not take back a stored true.
    const Case cases[] = {
        {"camera only", std::nullopt, false, false},
        {"an imported measurement", std::nullopt, true, true},
        {"already hidden, none imported", true, false, true},
        {"shown before, one imported now", false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DashboardModel fixture;
        if (c.stored)
            standard()->set(*c.stored, "isFakedoorHidden");
        else
            standard()->removeObject("isFakedoorHidden");
        auto item = measurement("a");
        // The source is the sole difference between an imported and a plain row, so it alone
        // decides the result.
        if (c.imported) item.source.monitor = HMHealthVariability::Source::Monitor::healthKit;
        fixture.make();
        fixture.save(measurement("camera", 60));
        fixture.save(item);
        // A missing key reads as false, so the camera row passes whether or not the model stored
        // anything.
        EXPECT_EQ(standard()->boolForKey("isFakedoorHidden"), c.expected);
    }
}

TEST(DashboardViewModelTest, PersonalizedCardsPutTitledThenWelcomeThenGeneralAndStopAtSix) {
    DashboardModel fixture;
    // The source is seeded once and not renewed between rows. Order inside a bucket is therefore
    // not compared, only which cards are in it.
    Foundation::RandomSource::setShared(Foundation::makeShared<Foundation::RandomSource>(7));
    auto& content = *fixture.app.dependencies().instaContentService;
    content.categoryService->categoriesSlot = std::vector<InstaCategory>{insightsCategory("c", "C", 1), insightsCategory("d", "D", 0)};
    // The tag would give this story a title in the first row. It is dropped for its action all the
    // same, and the same holds for the course with its stress tag.
    auto heartRisk = story("risk", {"high_heart_rate"});
    heartRisk.item._slides =
        std::vector<InstaStory::Item::Slide>{insightsSlide(InstaStory::Item::Slide::SwipeAction::openASCVD())};
    auto course = story("course", {"stress"});
    course.item._slides.reset();
    course.item._action = "open_course_12";
    // Eight stories remain after the two are dropped, so the cut to six removes two in every row.
    content.storyService->storiesSlot = std::vector<InstaStory>{story("g1", {}),
                                    story("g2", {"energy"}),
                                    story("hr", {"high_heart_rate", "stress"}),
                                    story("w", {"welcome"}),
                                    story("g3", {}),
                                    story("st", {"stress"}),
                                    heartRisk,
                                    course,
                                    story("g4", {}),
                                    story("g5", {}, {{"d", 0}})};
    fixture.make();

    struct Case {
        const char* name;
        double meanBpm, energy, stress;
        std::int64_t session;
        std::vector<std::string> titled;
        std::vector<std::string> titles;
        bool welcomeFirstAfterTitled;
    };
    // In the first row two titled cards and the welcome card leave room for three of the five
    // general ones. In the second nothing is titled and session 2 makes the welcome story general.
    // In the third, energy 29 is below 30 and titles g2.
    const Case cases[] = {
        {"high rate and stress",
         95,
         50,
         80,
         1,
         {"hr", "st"},
         {"High heart rate", "High stress"},
         true},
        {"limits themselves do not count", 90, 30, 70, 2, {}, {}, false},
        {"low energy, later session", 72, 29, 40, 3, {"g2"}, {"Low energy"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        standard()->set(c.session, "sessionNumber");
        auto last = measurement("last");
        last.bpm.mean = c.meanBpm;
        last.bio.energy = c.energy;
        last.bio.stress = c.stress;
        const auto cards = fixture.model->personalizedInsights(last);
        ASSERT_EQ(cards.size(), 6U);
        const auto got = ids(cards);
        // Six distinct ids show that no story was dealt twice.
        EXPECT_EQ(std::set(got.begin(), got.end()).size(), 6U);
        for (const char* dropped : {"risk", "course"})
            EXPECT_EQ(std::count(got.begin(), got.end(), dropped), 0) << dropped;
        const std::set<std::string> titled(c.titled.begin(), c.titled.end());
        // Titled cards must fill the first places, but their order among themselves is left open,
        // hence the sets.
        EXPECT_EQ(std::set(got.begin(), got.begin() + c.titled.size()), titled);
        std::set<std::string> titles;
        for (std::size_t i = 0; i < cards.size(); ++i) {
            if (i < c.titled.size()) {
                // A card without a title in this range adds "none", which makes the comparison
                // below fail.
                titles.insert(cards[i].title.value_or("none"));
            } else {
                EXPECT_FALSE(cards[i].title) << got[i];
            }
        }
        EXPECT_EQ(titles, std::set<std::string>(c.titles.begin(), c.titles.end()));
        if (c.welcomeFirstAfterTitled) {
            // With two titled cards the welcome story must be at position 2, ahead of the general
            // ones.
            EXPECT_EQ(got[c.titled.size()], "w");
        }
    }
    for (const auto& card : fixture.model->personalizedInsights(std::nullopt))
        EXPECT_FALSE(card.title) << "no measurement: nothing is titled";
}

TEST(DashboardViewModelTest, ChallengeDaysAndMeasurementDaysCountCalendarDays) {
    DashboardModel fixture;
    fixture.make();
    // With no start date stored, the challenge day is 0 and not an error.
    standard()->removeObject("challengeStartDate");
    EXPECT_EQ(fixture.model->challengeDay(), 0) << "no start date";
    const auto calendar = Foundation::Calendar::current();
    const auto today = calendar.startOfDay(Foundation::Date::now());
    for (const int days : {0, 1, 4, 9}) {
        SCOPED_TRACE(days);
        const auto start = calendar.date(Foundation::Calendar::Component::day, -days, today);
        ASSERT_TRUE(start);
        // The start is put at 23 hours into its day. Counting full spans of 24 hours would usually
        // give one day too few, while calendar days give the exact number.
        standard()->set(start->addingTimeInterval(23 * 3600), "challengeStartDate");
        EXPECT_EQ(fixture.model->challengeDay(), days);
    }

    // Used as an age, this places a measurement at noon today. It is negative before noon, which
    // puts the measurement in the future but on the right day.
    const auto sinceNoon =
        Foundation::Date::now().timeIntervalSince(today.addingTimeInterval(12 * 3600));
    fixture.save(measurement("a", sinceNoon));
    // An hour more gives 11:00 today, still the same day. The next one is at noon yesterday, so
    // three measurements cover two days.
    fixture.save(measurement("b", sinceNoon + 3600));
    fixture.save(measurement("c", sinceNoon + 86400));
    EXPECT_FALSE(fixture.model->hasMeasurementsOnThreeDays()) << "two days";
    // Noon two days back adds the third calendar day, and the answer turns true.
    fixture.save(measurement("d", sinceNoon + 2 * 86400));
    EXPECT_TRUE(fixture.model->hasMeasurementsOnThreeDays());
}

} // namespace dashboard_view_model_test
