// The dashboard model's case tables: the content each history change publishes, the bucket every
// kind of story falls into, the order and cut of the personalised cards under a seeded shuffle,
// and when the imported heartbeats count as available.

#include "DashboardModelTestSupport.hpp"
#include "Foundation/Shared.hpp"
#include "Support/InsightsRecords.hpp"

#include "Foundation/Calendar.hpp"
#include "Foundation/RandomSource.hpp"
#include "Foundation/RunLoop.hpp"
#include "Vitalune/Services/HealthKit/HealthKitService.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"
#include "Vitalune/Services/Storage/HealthMonitor+Private+StorageSystemService.hpp"

#include <algorithm>
#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <variant>
#include <vector>

namespace dashboard_view_model_tables_test {

using namespace dashboard_model_harness;

// Checks the dashboard model against tables of cases, mostly with one fixture whose state carries
// over from row to row. A test writes storage, defaults or content slots, triggers the change and
// compares what the model publishes or returns. Random order is made repeatable by installing a
// shared source with this seed and working out the expected order from a second source with the
// same seed. The shared source has to be renewed before a call whose order is compared, because
// shuffling uses it up. The live test at the end runs a reader thread beside the store.
constexpr std::uint64_t seed = 11;

// `ids` in the order a source seeded with `seed` shuffles them.
std::vector<std::string> seededShuffle(std::vector<std::string> ids) {
    // A new source for each call makes the result depend on the seed and the list alone, whatever
    // was shuffled before.
    Foundation::RandomSource(seed).shuffle(ids);
    return ids;
}

// The story is a copy, so the caller's value stays as it was. The given action sits on the first
// of two slides, and the second is left at its defaults.
InstaStory withFirstSlide(InstaStory story, InstaStory::Item::Slide::SwipeAction action) {
    story.item._slides = std::vector<InstaStory::Item::Slide>{insightsSlide(action), {}};
    return story;
}

// With the slides reset, the action text on the item is all that says what the story opens.
InstaStory withoutSlides(InstaStory story, std::string action) {
    story.item._slides.reset();
    story.item._action = std::move(action);
    return story;
}

// The content is a tuple of the last measurement, the recent ones, the blood pressure and whether
// the count moved. The first half checks what a new model publishes for existing data, the second
// what it publishes as the data changes.
TEST(DashboardViewModelTablesTest, EachHistoryChangePublishesTheContentAndWhetherTheCountMoved) {
    // What is stored before the model is made, and the first content it publishes.
    struct Start {
        const char* name;
        int measurements;
        bool bloodPressure;
        std::optional<std::string> last;
        std::vector<std::string> recent;
        // The first content compares with a count of 0, so two stored measurements count as a
        // change and an empty store does not.
        bool countChanged;
    };
    // saveMany names measurements from m0 upwards with the highest number newest. Nine of them end
    // at m8, and the cut to seven leaves out m1 and m0.
    const Start starts[] = {
        {"nothing stored", 0, false, std::nullopt, {}, false},
        {"only a blood-pressure entry", 0, true, std::nullopt, {}, false},
        {"two measurements", 2, false, "m1", {"m1", "m0"}, true},
        {"nine measurements: the seven newest",
         9,
         true,
         "m8",
         {"m8", "m7", "m6", "m5", "m4", "m3", "m2"},
         true},
    };
    for (const auto& c : starts) {
        SCOPED_TRACE(c.name);
        DashboardModel fixture;
        fixture.saveMany(c.measurements);
        // The entry is saved before the model exists, so it has to appear in the first content
        // rather than as a second one.
        if (c.bloodPressure) {
            EXPECT_TRUE(fixture.app.storage()->saveBloodPressure(Foundation::Date::now(), 131, 84));
            Launch::runUntilIdle();
        }
        fixture.make();
        // However much was stored beforehand, making the model publishes a single content.
        ASSERT_EQ(fixture.contents.size(), 1U);
        const auto& [last, recent, pressure, changed] = fixture.contents[0];
        EXPECT_EQ(last ? std::optional(last->id) : std::nullopt, c.last);
        std::vector<std::string> recentIds;
        for (const auto& item : recent)
            recentIds.push_back(item.id);
        EXPECT_EQ(recentIds, c.recent);
        ASSERT_EQ(pressure.has_value(), c.bloodPressure);
        if (pressure) {
            EXPECT_EQ(pressure->systolic, 131);
            EXPECT_EQ(pressure->diastolic, 84);
        }
        EXPECT_EQ(changed, c.countChanged);
    }

    // Later changes from three stored measurements: the fourth place compares with the
    // previous emission only.
    struct Step {
        const char* name;
        std::function<void(DashboardModel&)> change;
        std::string last;
        bool countChanged;
    };
    // The steps build on each other, and the count goes 3, 3, 2, 3, 3. The third step is a change
    // because it compares with 2, although the count is back where it began.
    const Step steps[] = {
        {"a blood-pressure entry",
         [](DashboardModel& f) {
             EXPECT_TRUE(f.app.storage()->saveBloodPressure(Foundation::Date::now(), 118, 76));
         },
         "m2", false},
        {"the newest deleted",
         [](DashboardModel& f) { EXPECT_TRUE(f.app.storage()->deleteHealthVariability("m2")); }, "m1", true},
        {"a new one: three again",
         [](DashboardModel& f) { EXPECT_TRUE(f.app.storage()->save(measurement("n"))); }, "n", true},
        {"another blood-pressure entry",
         [](DashboardModel& f) {
             EXPECT_TRUE(f.app.storage()->saveBloodPressure(Foundation::Date::now(), 125, 80));
         },
         "n", false},
    };
    // One fixture serves every step, since each depends on what the earlier ones left in storage.
    DashboardModel fixture;
    fixture.saveMany(3);
    fixture.make();
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        const auto before = fixture.contents.size();
        step.change(fixture);
        Launch::runUntilIdle();
        // More than one new content would let the checks below read a later state than the one
        // this step caused.
        ASSERT_EQ(fixture.contents.size(), before + 1) << "one content per history change";
        const auto& last = std::get<0>(fixture.contents.back());
        ASSERT_TRUE(last);
        EXPECT_EQ(last->id, step.last);
        EXPECT_EQ(std::get<3>(fixture.contents.back()), step.countChanged);
        // The list read directly from the model must agree with the content it has just published.
        EXPECT_EQ(fixture.model->last7Measurements().front().id, step.last);
    }
}

// A story gets a title when it carries a rule's tag and the measurement is past that rule's limit.
// Rules are tried in a fixed order, not in tag order, and welcome comes after the titled ones.
// What matches nothing is general.
TEST(DashboardViewModelTablesTest, EachStoryFallsIntoTheBucketOfTheFirstMatchingRule) {
    // `bucket`: a title, "welcome", or "general".
    struct Case {
        const char* name;
        std::vector<std::string> tags;
        bool measured;
        // The limits themselves do not match: 90 is not high, 60 is not low, energy 30 is not low
        // and stress 70 is not high.
        double meanBpm, energy, stress;
        // An empty value removes the stored number, and a missing number is not taken for the
        // first session.
        std::optional<std::int64_t> session;
        std::string bucket;
    };
    // Tags and readings are both needed. The last row has readings past three limits but no tags
    // and stays general, while a heart-rate tag without a measurement stays general too.
    const Case cases[] = {
        {"heart rate 95", {"high_heart_rate"}, true, 95, 50, 40, 2, "High heart rate"},
        {"heart rate 90 is not high", {"high_heart_rate"}, true, 90, 50, 40, 2, "general"},
        {"heart rate 59.9", {"low_heart_rate"}, true, 59.9, 50, 40, 2, "Low heart rate"},
        {"heart rate 60 is not low", {"low_heart_rate"}, true, 60, 50, 40, 2, "general"},
        {"energy 29.5", {"energy"}, true, 72, 29.5, 40, 2, "Low energy"},
        {"energy 30 is not low", {"energy"}, true, 72, 30, 40, 2, "general"},
        {"stress 70.5", {"stress"}, true, 72, 50, 70.5, 2, "High stress"},
        {"stress 70 is not high", {"stress"}, true, 72, 50, 70, 2, "general"},
        {"heart rate before stress whatever the tag order",
         {"stress", "high_heart_rate"},
         true,
         95,
         50,
         80,
         2,
         "High heart rate"},
        {"the second rule when the first fails",
         {"high_heart_rate", "stress"},
         true,
         80,
         50,
         80,
         2,
         "High stress"},
        {"a low heart rate tag on a high rate", {"low_heart_rate"}, true, 95, 50, 40, 2, "general"},
        {"no measurement: a heart-rate tag is general",
         {"high_heart_rate"},
         false,
         0,
         0,
         0,
         2,
         "general"},
        {"welcome in the first session", {"welcome"}, true, 72, 50, 40, 1, "welcome"},
        {"welcome without a measurement",
         {"welcome", "high_heart_rate"},
         false,
         0,
         0,
         0,
         1,
         "welcome"},
        {"welcome in session 2", {"welcome"}, true, 72, 50, 40, 2, "general"},
        {"welcome with no session stored", {"welcome"}, true, 72, 50, 40, std::nullopt, "general"},
        {"a titled rule before welcome", {"welcome", "energy"}, true, 72, 20, 40, 1, "Low energy"},
        {"no tags", {}, true, 95, 10, 90, 1, "general"},
    };
    // The story under test sorts before the untagged one, so a general bucket of the two comes
    // out in the seeded order, which must differ from the welcome and titled order.
    const std::vector<std::string> general = seededShuffle({"subject", "plain"});
    // If the seed left the pair in place, a general subject would come out in the same order as a
    // titled one and the rows could not tell them apart.
    ASSERT_EQ(general, (std::vector<std::string>{"plain", "subject"})) << "pick another seed";
    DashboardModel fixture;
    auto& content = *fixture.app.dependencies().instaContentService;
    content.categoryService->categoriesSlot = std::vector<InstaCategory>{insightsCategory("c", "C", 0)};
    fixture.make();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The plain story is listed first but has the higher index, so the subject leads only
        // after sorting by index.
        content.storyService->storiesSlot = std::vector<InstaStory>{story("plain", {}, {{"c", 1}}),
                                        story("subject", c.tags, {{"c", 0}})};
        // Defaults outlast a row, so a row without a session has to remove the number the previous
        // row stored.
        if (c.session)
            standard()->set(*c.session, "sessionNumber");
        else
            standard()->removeObject("sessionNumber");
        std::optional<HealthVariability> last;
        if (c.measured) {
            last = measurement("last");
            last->bpm.mean = c.meanBpm;
            last->bio.energy = c.energy;
            last->bio.stress = c.stress;
        }
        // Each row needs a source at its starting state, otherwise the shuffles of earlier rows
        // would change this one's order.
        Foundation::RandomSource::setShared(Foundation::makeShared<Foundation::RandomSource>(seed));
        const auto cards = fixture.model->personalizedInsights(last);
        ASSERT_EQ(cards.size(), 2U);
        const bool isTitled = c.bucket != "general" && c.bucket != "welcome";
        // A titled or welcome subject goes ahead of the general bucket, which then holds just the
        // plain story and cannot be reordered.
        const std::vector<std::string> firstThenPlain = {"subject", "plain"};
        EXPECT_EQ(ids(cards), c.bucket == "general" ? general : firstThenPlain);
        // The position depends on the bucket, so both cards are looked up by id.
        const auto& subject = cards[0].story.item.id == "subject" ? cards[0] : cards[1];
        EXPECT_EQ(subject.title, isTitled ? std::optional(c.bucket) : std::optional<std::string>());
        const auto& plain = cards[0].story.item.id == "plain" ? cards[0] : cards[1];
        EXPECT_FALSE(plain.title);
    }
    // Removing the seeded source keeps it from reaching tests that run later.
    Foundation::RandomSource::setShared(nullptr);
}

// Cards are collected category by category, then shuffled and cut. With no tags and no measurement
// every story here is general, so one shuffle covers the whole list.
TEST(DashboardViewModelTablesTest, CardsFollowTheCategoryIndexThenTheStoryIndexAndStopAtSix) {
    using Action = InstaStory::Item::Slide::SwipeAction;
    DashboardModel fixture;
    auto& content = *fixture.app.dependencies().instaContentService;
    // The category with index -1 sorts first but has no stories, so it must add nothing and shift
    // nothing.
    content.categoryService->categoriesSlot = std::vector<InstaCategory>{insightsCategory("a", "A", 2),
                                          insightsCategory("empty", "Empty", -1),
                                          insightsCategory("b", "B", 0),
                                          insightsCategory("c", "C", 1)};
    // Three stories drop out for their action: risk, stressTest and course. The one named
    // elsewhere drops out because its category is not in the list. A story in two categories is
    // collected twice, once at each index.
    content.storyService->storiesSlot = std::vector<InstaStory>{
        story("a1", {}, {{"a", 1}}),
        story("a0", {}, {{"a", 0}}),
        story("twice", {}, {{"b", 5}, {"a", 2}}),
        story("c0", {}, {{"c", 0}}),
        story("b3", {}, {{"b", 3}}),
        withFirstSlide(story("risk", {}, {{"b", 1}}), Action::openASCVD()),
        withFirstSlide(story("stressTest", {}, {{"b", 2}}), Action::openStressTest()),
        withoutSlides(story("course", {}, {{"c", 1}}), "open_course_3"),
        withoutSlides(story("article", {}, {{"c", 2}}), "open_article"),
        withFirstSlide(story("lesson", {}, {{"c", 4}}), Action::openLesson("l1", "c1")),
        story("elsewhere", {}, {{"gone", 0}}),
    };
    standard()->set(std::int64_t{2}, "sessionNumber");
    fixture.make();

    // B (0): b3, twice; C (1): c0, article, lesson; A (2): a0, a1, twice.
    const std::vector<std::string> order = {"b3",     "twice", "c0", "article",
                                            "lesson", "a0",    "a1", "twice"};
    // A shuffle moves positions, not names, so the expected list must start in exactly the order
    // the model collects. All eight entries are shuffled before the cut, and cutting first would
    // give a different six.
    auto expected = seededShuffle(order);
    expected.resize(6);
    Foundation::RandomSource::setShared(Foundation::makeShared<Foundation::RandomSource>(seed));
    // Without a measurement no rule can give a title, which the loop below confirms for each card.
    const auto cards = fixture.model->personalizedInsights(std::nullopt);
    EXPECT_EQ(ids(cards), expected);
    for (const auto& card : cards)
        EXPECT_FALSE(card.title) << card.story.item.id;
    Foundation::RandomSource::setShared(nullptr);
}

// Three things are needed: authorized permission, a stored Bool under the accepted key whatever
// its value, and a stored true under the beats key. The model combines them when the permission
// subject emits.
TEST(DashboardViewModelTablesTest, ImportedBeatsAreAvailableOnlyWhenAuthorizedAcceptedAndNotEmpty) {
    using Stored = std::variant<std::monostate, bool, std::string>; // absent, a Bool, a text
    struct Case {
        const char* name;
        HealthKitPermission permission;
        Stored accepted;
        Stored notEmpty;
        bool available;
    };
    // The two flags are read differently. False counts for acceptance because the key is present
    // as a Bool, while false for the beats means there are none. The text "true" counts for
    // neither.
    const Case cases[] = {
        {"authorized, accepted, beats", HealthKitPermission::authorized, true, true, true},
        {"accepted stored false still counts", HealthKitPermission::authorized, false, true, true},
        {"never accepted", HealthKitPermission::authorized, std::monostate{}, true, false},
        {"accepted stored as a text", HealthKitPermission::authorized, std::string("true"), true,
         false},
        {"beats empty", HealthKitPermission::authorized, true, false, false},
        {"beats never read", HealthKitPermission::authorized, true, std::monostate{}, false},
        {"beats stored as a text", HealthKitPermission::authorized, true, std::string("true"),
         false},
        {"denied", HealthKitPermission::denied, true, true, false},
        {"not determined", HealthKitPermission::notDetermined, true, true, false},
    };
    // An absent value removes the key, so nothing stored by an earlier row is left to be read.
    const auto store = [](Foundation::UserDefaults& defaults, const Stored& value,
                          const char* key) {
        if (const auto* flag = std::get_if<bool>(&value))
            defaults.set(*flag, key);
        else if (const auto* text = std::get_if<std::string>(&value))
            defaults.set(*text, key);
        else
            defaults.removeObject(key);
    };
    DashboardModel fixture;
    // This local pointer is a second owner of the model next to the fixture's own, which matters
    // when the model is released at the end.
    auto model = fixture.make();
    auto& healthKit = *fixture.app.dependencies().healthKitService;
    std::vector<bool> seen;
    Rx::DisposeBag bag;
    model->isHealthKitBeatsAvailable()
        .subscribe([&seen](bool available) { seen.push_back(available); })
        .disposed(bag);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The flags are read at each permission change.
        store(*healthKit.userDefaults, c.accepted, "acceptedPermission");
        store(*healthKit.userDefaults, c.notEmpty, "isNotBeatsToBeatsEmpty");
        // Values from subscribing or from the previous row are dropped, so the comparison sees
        // what this permission change produced.
        seen.clear();
        healthKit.permissionSubject.onNext(c.permission);
        // Comparing whole vectors also proves that one permission change gives exactly one value.
        EXPECT_EQ(seen, std::vector<bool>{c.available});
    }

    // Nothing is available once the model is gone.
    store(*healthKit.userDefaults, true, "acceptedPermission");
    // Both flags are set so that the permission below would give true with a living model. The
    // false can then come only from the model being gone.
    store(*healthKit.userDefaults, true, "isNotBeatsToBeatsEmpty");
    fixture.model.reset();
    // Both owners must let go. With one left, the model would live on and answer true.
    model.reset();
    seen.clear();
    healthKit.permissionSubject.onNext(HealthKitPermission::authorized);
    // The subscription outlives the model and still receives a value, false, rather than falling
    // silent.
    EXPECT_EQ(seen, std::vector<bool>{false});
}

// Both results come from comparing calendar days, so times close to midnight are used where
// counting in spans of 24 hours would give another answer.
TEST(DashboardViewModelTablesTest, ChallengeAndMeasurementDaysAreCalendarDaysNotSpansOfHours) {
    DashboardModel fixture;
    fixture.make();
    const auto calendar = Foundation::Calendar::current();
    const auto today = calendar.startOfDay(Foundation::Date::now());
    // `minutes` after the start of today, `days` days from today.
    const auto at = [&](int days, double minutes) {
        // The day is moved by the calendar before the minutes are added, so a clock change between
        // then and now does not shift the date.
        const auto day = calendar.date(Foundation::Calendar::Component::day, days, today);
        EXPECT_TRUE(day);
        // The expectation above records a failure but does not leave the lambda, so a fallback is
        // needed to return a date.
        return day.value_or(today).addingTimeInterval(60 * minutes);
    };

    struct Start {
        const char* name;
        int days;
        double minutes;
        std::int64_t challengeDay;
    };
    // A start at 23:59 yesterday is day 1 even if that was a few hours ago. A start tomorrow gives
    // -1, so the result is signed and not held at 0.
    const Start starts[] = {
        {"a minute before midnight yesterday", -1, 23 * 60 + 59, 1},
        {"midnight today", 0, 0, 0},
        {"midnight two days back", -2, 0, 2},
        {"tomorrow morning", 1, 8 * 60, -1},
    };
    for (const auto& c : starts) {
        SCOPED_TRACE(c.name);
        // The model reads the date at each call, so one fixture can serve all rows.
        standard()->set(at(c.days, c.minutes), "challengeStartDate");
        EXPECT_EQ(fixture.model->challengeDay(), c.challengeDay);
    }

    // Each row adds measurements to the ones before it.
    struct Added {
        const char* name;
        std::vector<std::pair<int, double>> times; // (days from today, minutes into the day)
        bool threeDays;
    };
    // The first two are two minutes apart yet fall on two days. The next three stretch those days
    // from midnight to 23:58 and add none. The last, three minutes after that 23:58, makes the
    // third day.
    const Added added[] = {
        {"two either side of a midnight", {{-3, 23 * 60 + 59}, {-2, 1}}, false},
        {"more on those two days", {{-2, 23 * 60 + 58}, {-3, 0}, {-2, 12 * 60}}, false},
        {"a minute after the next midnight", {{-1, 1}}, true},
    };
    // The number runs on across rows so that a later measurement does not reuse the id of an
    // earlier one.
    int next = 0;
    for (const auto& row : added) {
        SCOPED_TRACE(row.name);
        for (const auto& [days, minutes] : row.times) {
            auto item = measurement("d" + std::to_string(next++));
            item.date = at(days, minutes);
            fixture.save(item);
        }
        EXPECT_EQ(fixture.model->hasMeasurementsOnThreeDays(), row.threeDays);
    }
}

// The store refreshes the content on its own queue while other threads read the seven newest and
// the count: the main thread between saves and a reader that takes no other lock; run under
// ThreadSanitizer too.
TEST(DashboardViewModelLiveTest, TheStoreRefreshesWhileOtherThreadsReadTheContent) {
    DashboardModel fixture(nlohmann::json::object(), Foundation::ClockMode::live);
    // This pointer keeps the model alive for as long as the reader thread uses it.
    const auto model = fixture.make();
    ASSERT_TRUE(model);
    const auto storage = fixture.app.storage();
    // Twelve is more than the cap of seven, so a reader could notice a list that was too long.
    constexpr std::size_t count = 12;
    std::atomic<bool> stop{false};
    std::atomic<std::size_t> largest{0};
    std::thread reader([&] {
        while (!stop.load()) {
            const auto newest = model->last7Measurements();
            // Loading and storing separately loses nothing here, because this thread is the only
            // one that writes the maximum.
            largest = std::max(largest.load(), newest.size());
            (void)model->lastMeasurementsCount();
        }
    });
    for (std::size_t i = 0; i < count; ++i) {
        // The age falls from 720 seconds for live0 to 60 for live11, so each save is newer than
        // the one before.
        EXPECT_TRUE(storage->save(measurement("live" + std::to_string(i), 60.0 * double(count - i))));
        // The refresh may lag behind the save, so only the upper bound can be checked at this
        // point.
        EXPECT_LE(model->last7Measurements().size(), 7U);
    }
    // The main run loop is driven until the count reaches twelve or the time limit passes, and the
    // result tells which of the two happened.
    const bool refreshed = Foundation::RunLoop::main().runUntil(
        [&] { return model->lastMeasurementsCount() == count; }, 30);
    stop = true;
    // The reader is joined before the result is asserted. A failed assertion returns at once, and
    // destroying a thread that is still joinable ends the process.
    reader.join();
    ASSERT_TRUE(refreshed);
    EXPECT_EQ(storage->healthVariabilityItems().size(), count);
    const auto newest = model->last7Measurements();
    ASSERT_EQ(newest.size(), 7U);
    // Seven from the newest down runs from live11 to live5.
    EXPECT_EQ(newest.front().id, "live11");
    EXPECT_EQ(newest.back().id, "live5");
    EXPECT_LE(largest.load(), 7U);
}

} // namespace dashboard_view_model_tables_test
