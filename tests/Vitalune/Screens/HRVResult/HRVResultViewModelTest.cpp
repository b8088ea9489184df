// The result screen's model over a container of the services it reads: the retake banner, saving
// a fresh measurement, the profile, the trend and the recommended stories.

#include "../ScreenHostTestSupport.hpp"
#include "ResultHostTestSupport.hpp"
#include "ResultMeasurementTestSupport.hpp"

#include "Foundation/Shared.hpp"
#include "Support/InsightsRecords.hpp"

#include "Vitalune/Models/User/VitaluneUser.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/HRVResultViewModel.hpp"
#include "Vitalune/Services/InstaContent/InstaContentService.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"
#include "Vitalune/Services/User/UserService.hpp"
#include "Backend/Analytics.hpp"
#include "Foundation/RandomSource.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <limits>
#include <set>

namespace hrv_result_view_model_test {

using result_harness::measurement;

namespace {

using Launch = screen_host::ScreenServices;

// The number of analytics events whose line contains `part`.
int events(const std::string& part) { return screen_host::trackedEvents(part); }
bool logged(const std::string& part) { return screen_host::consoleContains(part); }

// A fresh process with the result model's services, the engine set up.
class ResultModelServices : public screen_host::ScreenServices {
public:
    explicit ResultModelServices(nlohmann::json organic = nlohmann::json::object())
        : ScreenServices(result_host::resultServices(std::move(organic)),
                         screen_host::engineService) {}
};

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Builds a new model on each call over the same container, so models made one after another see
// the same store, defaults and user.
std::shared_ptr<HRVResultViewModel> model(const ResultModelServices& app, const HealthVariability& item,
                                          HRVResultSpot spot = HRVResultSpot::afterMeasure) {
    return HRVResultViewModel::make(app.container(), item, spot);
}

// Only the total differs from an ordinary measurement, so the retake decision can depend on
// nothing else here.
HealthVariability withTotalPower(double total) {
    auto item = measurement("power");
    item.spectral.frequency.absolute.total = total;
    return item;
}

// Compares the whole event name in the list kept by Backend::Analytics, while events() above
// matches part of a line. The two are needed side by side because an event may reach one and not
// the other.
int hostedEvents(const std::string& name) {
    const auto all = Backend::Analytics::shared()->events();
    return static_cast<int>(std::count_if(all.begin(), all.end(),
                                          [&](const auto& event) { return event.name == name; }));
}

// Makes every later write of the measurement store fail.
void makeMeasurementWritesFail(const StorageService& storage) {
    // The path comes from the storage's own configuration, so the connection opened here works on
    // the same database file as the app.
    const auto path = storage.configuration(StorageService::Kind::hrvHealthVariability).fileURL->string();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // Both kinds of write are blocked, so it does not matter whether a save inserts a row or
    // updates one.
    for (const char* event : {"INSERT", "UPDATE"}) {
        // RAISE(ABORT) cancels the statement and hands an error to the writer. The trigger is
        // stored in the database file, so it also binds the app's connection and stays after this
        // one is closed. The table has to exist already, or the trigger cannot be created.
        const std::string sql = std::string("CREATE TRIGGER fail_") + event + " BEFORE " + event +
                                " ON \"HealthVariabilityDB\" BEGIN SELECT RAISE(ABORT, 'disk full'); END;";
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(db);
    }
    sqlite3_close(db);
}

TEST(HRVResultViewModelTest, TheRetakeBannerFollowsTheWholeTotalPowerAfterAMeasurement) {
    // The total is cut to its whole part before it is compared with 15000: 15000.9 counts as 15000
    // and passes, while 15001 is over. Values that are not finite have no whole part and ask for a
    // retake. The last two rows exceed the limit but do not come from a measurement just made, so
    // no banner is due.
    const struct {
        const char* name;
        double total;
        HRVResultSpot spot;
        bool expected;
    } cases[] = {
        {"at the limit", 15000, HRVResultSpot::afterMeasure, false},
        {"fraction above the limit", 15000.9, HRVResultSpot::afterMeasure, false},
        {"one above the limit", 15001, HRVResultSpot::afterMeasure, true},
        {"not a number", nan, HRVResultSpot::afterMeasure, true},
        {"infinite", std::numeric_limits<double>::infinity(), HRVResultSpot::afterMeasure, true},
        {"from the dashboard", 16000, HRVResultSpot::dashboard, false},
        {"after onboarding", 16000, HRVResultSpot::afterOnboarding, false},
    };
    const ResultModelServices app;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(model(app, withTotalPower(c.total), c.spot)->isRetakeBannerNeeded(), c.expected);
    }
}

TEST(HRVResultViewModelTest, ARemoteLimitMovesTheRetakeBoundary) {
    // 16000 would raise the banner under the default limit of 15000, so its absence shows that the
    // remote value replaces the default. 20001 shows that the new limit still applies.
    const ResultModelServices app(nlohmann::json{{"hrv_max_frequency_absolute_total", 20000}});
    EXPECT_FALSE(model(app, withTotalPower(16000))->isRetakeBannerNeeded());
    EXPECT_TRUE(model(app, withTotalPower(20001))->isRetakeBannerNeeded());
}

TEST(HRVResultViewModelTest, SavingAFreshMeasurementWritesAndReportsItOnce) {
    const ResultModelServices app;
    const auto item = measurement("fresh");
    // The test sets the count by hand: the event for a second measurement goes out when a save
    // finds 2 here.
    Foundation::UserDefaults::standard()->set(2, "didMeasurementCount");
    const auto fresh = model(app, item);
    fresh->saveIfNeeded();
    // The save finishes later on the run loop, so the store and the events are read after
    // everything pending has run.
    Launch::runUntilIdle();
    const auto stored = app.storage()->healthVariabilityItems();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored.front().id, "fresh");
    EXPECT_EQ(events("HRV_new_result_saved"), 1);
    // The parameters are checked in the recorded events, where the source must be exactly "camera"
    // and the date merely has to be present.
    for (const auto& event : Backend::Analytics::shared()->events()) {
        if (event.name != "HRV_new_result_saved") continue;
        EXPECT_EQ(event.parameters.at("source"), Backend::AnalyticsValue(std::string("camera")));
        EXPECT_EQ(event.parameters.count("date"), 1u);
    }
    EXPECT_EQ(hostedEvents("Second_measurement"), 1) << "the second analysed measurement";
    EXPECT_EQ(events("Second_measurement"), 0) << "only the hosted kit hears of it";

    // The count is still 2 here, so a repeated write would also repeat the second-measurement
    // event. Both counts staying at 1 show that the model stops before the write.
    fresh->saveIfNeeded();
    Launch::runUntilIdle();
    EXPECT_EQ(app.storage()->healthVariabilityItems().size(), 1u);
    EXPECT_EQ(events("HRV_new_result_saved"), 1) << "a stored measurement is not written again";
    EXPECT_EQ(hostedEvents("Second_measurement"), 1);

    // With the count at 3 the measurement is stored and reported as saved, but the
    // second-measurement event stays at its single occurrence.
    Foundation::UserDefaults::standard()->set(3, "didMeasurementCount");
    model(app, measurement("third"))->saveIfNeeded();
    Launch::runUntilIdle();
    EXPECT_EQ(app.storage()->healthVariabilityItems().size(), 2u);
    EXPECT_EQ(hostedEvents("Second_measurement"), 1) << "not after the third";

    // This measurement is not in the store either, so it is the dashboard spot alone that prevents
    // the save.
    model(app, measurement("old"), HRVResultSpot::dashboard)->saveIfNeeded();
    Launch::runUntilIdle();
    EXPECT_EQ(app.storage()->healthVariabilityItems().size(), 2u) << "a shown result is not saved";
    // One report for "fresh" and one for "third", with none for "old".
    EXPECT_EQ(events("HRV_new_result_saved"), 2);
}

// The store's list holds its measurements without their interval lists; a stored one opened from
// it shows its whole record, the intervals read from the store, and a fresh one stays as given.
TEST(HRVResultViewModelTest, AStoredMeasurementOpensWithItsIntervals) {
    const ResultModelServices app;
    auto stored = measurement("stored", 3600);
    // The last two arguments are the interval lists that the list query leaves out. They are set
    // here so that there is something to read back.
    stored.bpm = HMHealthVariability::Bpm(71, HMHealthVariability::Bpm::Uniformity(98),
                                          {820, 810, 830, 800}, {820, 810, 830, 800});
    ASSERT_TRUE(app.storage()->save(stored));
    Launch::runUntilIdle();
    const auto listed = app.storage()->newestHealthVariabilityItems(1);
    ASSERT_EQ(listed.size(), 1u);
    // The precondition of this test: if the listed item already carried its intervals, the checks
    // below would pass without the model reading anything.
    ASSERT_TRUE(listed.front().bpm.rrIntervals.empty());

    // The model is given the item without intervals, so those it shows can only have come from the
    // store.
    const auto shown = model(app, listed.front(), HRVResultSpot::dashboard);
    EXPECT_EQ(shown->item.bpm.rrIntervals, (std::vector<double>{820, 810, 830, 800}));
    EXPECT_EQ(shown->item.bpm.rrBpmIntervals, (std::vector<double>{820, 810, 830, 800}));
    EXPECT_EQ(shown->item.bpm.mean, listed.front().bpm.mean);
    EXPECT_EQ(shown->item.id, "stored");

    const auto fresh = measurement("fresh");
    // This one was never stored, so there is no record to load, and the item must come through
    // equal in every compared field.
    EXPECT_EQ(model(app, fresh)->item, fresh);
}

TEST(HRVResultViewModelTest, AFailedWriteOrAFailedMeasurementIsNeverReportedAsSaved) {
    const ResultModelServices app;
    auto failed = measurement("failed");
    // A mean that is not a number is turned down before any write, which leaves the store empty
    // and a line in the console.
    failed.bpm.mean = nan;
    model(app, failed)->saveIfNeeded();
    Launch::runUntilIdle();
    EXPECT_TRUE(app.storage()->healthVariabilityItems().empty());
    EXPECT_EQ(events("HRV_new_result_saved"), 0);
    EXPECT_TRUE(logged("not saved: a key value is not finite"));

    // A good save comes first. It creates the table that the triggers need, and gives a row and an
    // event to count against.
    model(app, measurement("kept"))->saveIfNeeded();
    Launch::runUntilIdle();
    // The temporary StorageService serves only to supply the file's path. From here on the
    // database refuses writes, so "lost" reaches the write and fails there, unlike "failed" above.
    makeMeasurementWritesFail(StorageService());
    model(app, measurement("lost"))->saveIfNeeded();
    Launch::runUntilIdle();
    EXPECT_EQ(events("HRV_new_result_saved"), 1) << "only the write that committed";
    ASSERT_EQ(app.storage()->healthVariabilityItems().size(), 1u);
    EXPECT_EQ(app.storage()->healthVariabilityItems().front().id, "kept");
}

TEST(HRVResultViewModelTest, TheProfileDefaultsToAFortyYearOldMan) {
    const ResultModelServices app;
    const auto item = measurement("profile");
    // The second member is true for a man, so {40, true} is the default, used both without a
    // stored user and for a user with empty fields.
    EXPECT_EQ(model(app, item)->userProfile(), (HRVResultViewModel::UserProfile{40, true}))
        << "no stored user";
    VitaluneUser user;
    ASSERT_TRUE(app.dependencies().userService->save(user));
    EXPECT_EQ(model(app, item)->userProfile(), (HRVResultViewModel::UserProfile{40, true}))
        << "no gender and no age";
    // With both fields set, neither default may show through: the age becomes 35 and the flag
    // false.
    user.gender = Gender::female;
    user.age = 35;
    ASSERT_TRUE(app.dependencies().userService->save(user));
    const auto woman = model(app, item);
    EXPECT_EQ(woman->userProfile(), (HRVResultViewModel::UserProfile{35, false}));
    // profile() keeps the gender as an enum value, while userProfile() reduces it to a flag. Both
    // must describe the same stored user.
    EXPECT_EQ(woman->profile(), (HealthVariability::Profile{35, Gender::female}));
    user.gender = Gender::male;
    ASSERT_TRUE(app.dependencies().userService->save(user));
    EXPECT_EQ(model(app, item)->userProfile(), (HRVResultViewModel::UserProfile{35, true}));
}

TEST(HRVResultViewModelTest, TheTrendRoundsTheSlopeToATenthWithTheOldestValueFirst) {
    const ResultModelServices app;
    const auto& service = *app.dependencies().healthMonitorService;
    using Direction = HealthMonitor::TrendDirection;
    // Six values put the points at x = 0 … 5 around 2.5, so one unit at x = 3 is a slope of
    // 0.5 / 17.5 (0.029) and two units 0.057.
    const struct {
        const char* name;
        // The list is turned round before the line is fitted: in a list of six, the first value
        // lands at x = 5 and the last at x = 0.
        std::vector<std::int64_t> values; // the current value first
        // The slope rounded to a tenth. For {10, 0, 0, 0, 0, 0} the ten sits 2.5 to the right of
        // the centre, so the slope is 10 * 2.5 / 17.5 = 1.43, which gives 1.4. With two values it
        // is their plain difference, 72 - 70 = 2.
        double delta;
        // Follows the rounded slope, not the raw one: 0.029 rounds to 0 and counts as no change,
        // although the line does rise a little.
        Direction direction;
    } cases[] = {
        {"the current value is the newest point", {10, 0, 0, 0, 0, 0}, 1.4, Direction::increased},
        {"the oldest value is the first point", {0, 0, 0, 0, 0, 10}, -1.4, Direction::decreased},
        {"a slope below a twentieth", {0, 0, 1, 0, 0, 0}, 0, Direction::noChanged},
        {"a slope above a twentieth", {0, 0, 2, 0, 0, 0}, 0.1, Direction::increased},
        {"a negative slope above a twentieth", {0, 0, 0, 2, 0, 0}, -0.1, Direction::decreased},
        {"two values", {72, 70}, 2, Direction::increased},
        {"flat", {70, 70, 70}, 0, Direction::noChanged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [delta, direction] = resultTrend(service, c.values);
        // Tenths such as 1.4 have no exact binary form, so the rounded value is compared with a
        // tiny tolerance.
        EXPECT_NEAR(delta, c.delta, 1e-12);
        EXPECT_EQ(direction, c.direction);
    }
    EXPECT_EQ(model(app, measurement("t"))->trend({10, 0, 0, 0, 0, 0}).second, Direction::increased)
        << "the model's trend is this one";
}

TEST(HRVResultViewModelTest, TheLiveRateRoundsByTheParityOfTheCount) {
    const struct {
        std::vector<double> bpms;
        // The last value is the one rounded. 71.4 gives 72 when it stands alone and 71 as the
        // second of two, so an odd count rounds it up and an even one does not. A whole 72.0 stays
        // 72 even with an odd count. An empty list and a value that is not a number both give 0.
        std::int64_t expected;
    } cases[] = {
        {{71.4}, 72}, {{70.0, 71.4}, 71}, {{70, 71, 72.0}, 72}, {{}, 0}, {{nan}, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(roundedLastBpm(c.bpms), c.expected);
}

// Gives the story one default slide. Tests that need a story without slides, or with a special
// one, change it afterwards.
InstaStory story(const std::string& id, std::vector<std::string> categories,
                 std::vector<std::string> tags = {}) {
    InstaStory result;
    result.item.id = id;
    result.item._slides = std::vector<InstaStory::Item::Slide>{{}};
    for (const auto& category : categories) result.categories.push_back({category, 0});
    for (const auto& tag : tags) result.tags.push_back({tag, 0});
    return result;
}

// Keeps the order and any repeats, as the tests below rely on both.
std::vector<std::string> ids(const std::vector<RecommendedStory>& stories) {
    std::vector<std::string> result;
    for (const auto& entry : stories) result.push_back(entry.story.item.id);
    return result;
}

TEST(HRVResultViewModelTest, RecommendedStoriesComeLabelledThenWelcomeThenTheRest) {
    const ResultModelServices app(nlohmann::json{{"ab_insights_result", true}});
    auto& content = *app.dependencies().instaContentService;
    // The id "first" stands twice in this list, yet "plain" is expected once for "first" and once
    // for "later", so a repeated category id does not repeat its stories. The category "empty" has
    // no story and adds nothing.
    content.categoryService->categoriesSlot = std::vector<InstaCategory>{insightsCategory("later", "Later", 2), insightsCategory("first", "First", 1),
                                          insightsCategory("empty", "Empty", 0), insightsCategory("first", "Again", 5)};
    auto heartRiskSlide = story("risk", {"first"});
    heartRiskSlide.item._slides = std::vector<InstaStory::Item::Slide>{
        insightsSlide(InstaStory::Item::Slide::SwipeAction::openASCVD())};
    // The course and the article below both have no slides and differ in their action. Only the
    // course is left out, so the action decides and not the missing slides.
    auto course = story("course", {"first"});
    course.item._slides.reset();
    course.item._action = "open_course_12";
    auto article = story("article", {"first"});
    article.item._slides.reset();
    article.item._action = "open_article";
    content.storyService->storiesSlot = std::vector<InstaStory>{
        story("high", {"first"}, {"high_heart_rate"}),
        story("welcome", {"later"}, {"welcome"}),
        story("plain", {"first", "later"}),
        heartRiskSlide,
        course,
        article,
        story("stressed", {"later"}, {"stress"}),
    };
    // The welcome story gets its place ahead of the rest in the first session. The second half of
    // the test moves this number to 2.
    app.dependencies().sessionService->userDefaults->set(1, "sessionNumber");
    auto item = measurement("stories");
    // 95 is above the limit of 90 and earns the heart-rate label, while a stress of 70 sits
    // exactly on its limit and earns none.
    item.bpm.mean = 95;
    item.bio.stress = 70;
    // The unlabelled rest is shuffled with the shared random source, so a known seed has to be in
    // place before the stories are asked for.
    Foundation::RandomSource::setShared(Foundation::makeShared<Foundation::RandomSource>(5));
    const auto viewModel = model(app, item, HRVResultSpot::dashboard);
    ASSERT_TRUE(viewModel->isRecommendedStoriesEnabled());
    const auto stories = viewModel->recommendedStories();
    const auto got = ids(stories);
    // Seven stories less the heart-risk one and the course leave five, and "plain" counts twice,
    // which makes six. The assertion also guards the fixed positions read below.
    ASSERT_EQ(got.size(), 6u) << ::testing::PrintToString(got);
    EXPECT_EQ(got[0], "high");
    EXPECT_EQ(stories[0].label, std::optional<std::string>("High heart rate"));
    EXPECT_EQ(got[1], "welcome");
    EXPECT_FALSE(stories[1].label);
    // A multiset ignores the shuffled order but still counts repeats, so losing one of the two
    // "plain" entries would fail.
    EXPECT_EQ(std::multiset<std::string>(got.begin() + 2, got.end()),
              (std::multiset<std::string>{"plain", "plain", "article", "stressed"}))
        << "a story under two categories comes twice; stress of exactly 70 is not high; the "
           "heart-risk slide and the course are left out";
    for (std::size_t i = 2; i < stories.size(); ++i) EXPECT_FALSE(stories[i].label);

    // The first call has already drawn numbers from the source, so it is seeded anew. Otherwise
    // the second call would go on from a later state and could give another order.
    Foundation::RandomSource::setShared(Foundation::makeShared<Foundation::RandomSource>(5));
    EXPECT_EQ(ids(viewModel->recommendedStories()), got) << "the same seed, the same order";

    app.dependencies().sessionService->userDefaults->set(2, "sessionNumber");
    item.bpm.mean = 90;
    // A new model is built because the item has changed. "high" and "welcome" are still present:
    // without their label or first-session place they join the shuffled rest instead of dropping
    // out.
    const auto later = ids(model(app, item, HRVResultSpot::dashboard)->recommendedStories());
    EXPECT_EQ(std::multiset<std::string>(later.begin(), later.end()),
              (std::multiset<std::string>{"high", "welcome", "plain", "plain", "article", "stressed"}))
        << "no label at a mean of exactly 90, no welcome after the first launch";
}

TEST(HRVResultViewModelTest, AtMostSixStoriesAndOnlyInEnglish) {
    const ResultModelServices app(nlohmann::json{{"ab_insights_result", true}});
    auto& content = *app.dependencies().instaContentService;
    content.categoryService->categoriesSlot = std::vector<InstaCategory>{insightsCategory("c", "C")};
    content.storyService->storiesSlot.emplace();
    // Nine stories in one category are more than the row takes, so the count of six below comes
    // from the cap and not from a shortage.
    for (int i = 0; i < 9; ++i) content.storyService->storiesSlot->push_back(story(std::to_string(i), {"c"}));
    EXPECT_EQ(model(app, measurement("six"))->recommendedStories().size(), 6u);
    // The remote switch stays on throughout, so the locale alone decides. The English one stands
    // between two others, which shows that the answer is worked out afresh for each model. A
    // locale with an empty name does not count as English.
    for (const char* locale : {"fi_FI", "en_US", ""}) {
        SCOPED_TRACE(locale);
        Foundation::Locale::setCurrent(Foundation::Locale(locale));
        EXPECT_EQ(model(app, measurement("lang"))->isRecommendedStoriesEnabled(),
                  std::string(locale) == "en_US");
    }
}

TEST(HRVResultViewModelTest, ADownloadRequestPrefetchesImagesThenVideos) {
    const ResultModelServices app;
    const auto viewModel = model(app, measurement("download"));
    // Takes a copy of the story's item, which then gets one image address and one slide with a
    // video address, so that each list below should receive exactly one entry.
    auto item = story("s1", {}).item;
    item._thumbnail = "https://cdn.test/s1.png";
    item._slides = std::vector<InstaStory::Item::Slide>{insightsSlide(std::nullopt, "https://cdn.test/s1a.mp4")};
    // The request is handled during this call: the lists are read straight afterwards, without
    // running the loop.
    viewModel->requestDownloadStory.onNext(item);
    const auto& content = *app.dependencies().instaContentService;
    // Comparing whole lists also rules out mixing: the video address must not turn up among the
    // images, nor the thumbnail among the videos.
    EXPECT_EQ(content.veryHighStoriesImageRequests,
              (std::vector<Foundation::URL>{*Foundation::URL::make("https://cdn.test/s1.png")}));
    EXPECT_EQ(content.veryHighStoriesVideoRequests,
              (std::vector<Foundation::URL>{*Foundation::URL::make("https://cdn.test/s1a.mp4")}));
}

} // namespace

} // namespace hrv_result_view_model_test
