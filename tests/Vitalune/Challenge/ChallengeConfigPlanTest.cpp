/*
 * Checks the contents of the five-day plan, the counting of days, the drawn reminder versions and
 * the automatic ticking of tasks. ChallengeConfig keeps its state in the defaults, so the tests
 * write a start date or raw day states there, move the clock, and read the result back from the
 * defaults, the notification center or the analytics events. Scheduling and some ticks are posted
 * to the main run loop, which is why runUntilIdle comes between an action and its check. The clock
 * only moves forward, so the steps within a test are in time order.
 */
#include "Vitalune/Services/Challenge/ChallengeConfig.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/LocalNotification/LocalNotificationFixture.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"

#include "Backend/ProductAnalytics.hpp"
#include "Foundation/Data.hpp"
#include "Foundation/DispatchQueue.hpp"
#include "Foundation/RandomSource.hpp"

#include <algorithm>
#include <map>
#include <set>

namespace challenge_config_plan_test {

using Task = ChallengeConfig::ChallengeTaskData;
using T = ChallengeConfig::ChallengeTaskType;
using B = ChallengeConfig::ChallengeTaskButtonType;
using M = ChallengeConfig::ChallengeTaskMediaActionType;

// Adds to the notification fixture a config on its defaults and helpers that look at the stored
// bytes, the decoded days and the completion events separately.
class ChallengePlanTest : public LocalNotificationFixture {
protected:
    void SetUp() override {
        // The base has to be set up first, since center() and defaults() come from it.
        // Notifications are authorized by default; a test about refusal changes that itself.
        LocalNotificationFixture::SetUp();
        center()->setAuthorizationStatus(UNAuthorizationStatus::authorized);
        config = Foundation::makeShared<ChallengeConfig>(defaults());
    }
    void TearDown() override {
        // One test installs a seeded random source that is shared by the whole process. Clearing
        // it here keeps the fixed draws from reaching later tests.
        Foundation::RandomSource::setShared(nullptr);
        LocalNotificationFixture::TearDown();
    }
    // Writes the bytes past the config's own encoder, so a test can store text that saveDaysStates
    // would not produce.
    static void storeText(const std::string& text) {
        defaults()->set(Foundation::Data(text.begin(), text.end()), "challengeDaysStates");
    }
    // A missing key and a value that is not data both give an empty string, so compare against
    // non-empty text to prove that something is stored.
    static std::string storedText() {
        const auto object = defaults()->object("challengeDaysStates");
        const auto* data = object ? object->getIf<Foundation::Data>() : nullptr;
        return data ? std::string(data->begin(), data->end()) : std::string();
    }
    // An absent value becomes an empty list, so indexing a day is valid only after a start or a
    // save. Data that cannot be decoded throws instead of giving an empty list.
    static ChallengeConfig::Days stored() {
        return challengeTaskData(*defaults(), "challengeDaysStates").value_or(ChallengeConfig::Days());
    }
    static std::vector<std::string> completedEvents() {
        std::vector<std::string> titles;
        for (const auto& event : AnalyticsService::shared()->productAnalytics->events()) {
            if (event.eventType != "challenge_card_completed") continue;
            const auto found = event.properties.find("card_title");
            // An event without a text title still adds an empty string, so a malformed event shows
            // up in the comparison instead of vanishing from the count.
            const auto* title = found == event.properties.end() ? nullptr : std::get_if<std::string>(&found->second);
            titles.push_back(title ? *title : std::string());
        }
        return titles;
    }
    // Turns a moment into the interval from now that the run loop expects. The moment must not lie
    // before the current time.
    static void runTo(Foundation::Date moment) {
        Foundation::RunLoop::main().advance(moment.timeIntervalSince(Foundation::Date::now()));
    }
    std::shared_ptr<ChallengeConfig> config;
};

TEST_F(ChallengePlanTest, TheShippedPlanIsTheFiveDayPlan) {
    // Descriptions and links are compared only by presence here; the exact texts of a few tasks
    // are pinned after the loop.
    struct Row {
        T type;
        const char* title;
        std::optional<B> button;
        std::optional<M> media;
        bool described;
        bool linked;
    };
    const std::vector<std::vector<Row>> expected{
        {{T::measurements, "Your first task: take your daily measurement", B::measurement, {}, true, false},
         {T::learning, "Watch video about how HRV health tracking works", {}, M::howHrvWorks, false, false},
         {T::learning, "Take the risk test", B::riskTest, {}, true, false},
         {T::activities, "Take a 15-minute walk today", {}, {}, true, false},
         {T::diet, "Replace one drink with water", {}, {}, true, true}},
        {{T::measurements, "Get your measurement in early", B::measurement, {}, true, false},
         {T::learning, "Learn about how to manage fats in your diet", {}, M::diet, false, false},
         {T::diet, "Let\u2019s consider the fats", {}, {}, true, false},
         {T::activities, "Walk the last few paces", {}, {}, true, false},
         {T::rest, "Set a sleep schedule on your phone", {}, {}, true, true}},
        {{T::measurements, "Take your daily measurement", B::measurement, {}, true, false},
         {T::activities, "Take the stairs today", {}, {}, true, false},
         {T::diet, "Check your food for sodium", {}, {}, true, true},
         {T::learning, "Learn about sodium intake", {}, M::sodiumIntake, false, false},
         {T::rest, "Go to bed 30 minutes early today", {}, {}, true, true},
         {T::rest, "Measure before bedtime", {}, {}, true, false}},
        {{T::measurements, "Make sure to measure before physical activity", B::measurement, {}, true, false},
         {T::learning, "Learn about how much exercise you need", {}, M::workout, false, false},
         {T::rest, "Take a 10-minute break today", {}, {}, true, true},
         {T::activities, "Sweat it out with some housework", {}, {}, true, false},
         {T::diet, "Plan your meal when you\u2019re not craving food", {}, {}, true, false}},
        {{T::measurements, "Measure to see a trend", B::measurement, {}, true, false},
         {T::learning, "Take a look at your trends", B::showTrends, {}, true, false},
         {T::rest, "Book your annual checkup", {}, {}, true, false},
         {T::activities, "Take a walk after lunch", {}, {}, true, true},
         {T::diet, "Fill up your plate with veggies", {}, {}, true, true}},
    };
    const auto& plan = ChallengeConfig::defaultPlan();
    ASSERT_EQ(plan.size(), expected.size());
    EXPECT_EQ(ChallengeConfig::daysCount(), 5);
    for (std::size_t d = 0; d < plan.size(); ++d) {
        // A wrong size ends the test at once, because the inner loop uses the plan's indices on
        // the expected rows.
        ASSERT_EQ(plan[d].size(), expected[d].size()) << "day " << d;
        for (std::size_t i = 0; i < plan[d].size(); ++i) {
            const auto& task = plan[d][i];
            const auto& row = expected[d][i];
            SCOPED_TRACE(row.title);
            EXPECT_EQ(task.type, row.type);
            EXPECT_EQ(task.title, row.title);
            EXPECT_EQ(task.buttonActionType, row.button);
            EXPECT_EQ(task.mediaActionType, row.media);
            EXPECT_EQ(task.description.has_value(), row.described);
            EXPECT_EQ(task.link.has_value(), row.linked);
            if (task.link) {
                EXPECT_EQ(task.link->rfind("https://", 0), 0u) << *task.link;
                // A linked task marks the linked words inside its description with angle brackets,
                // as in the sodium text below, so a link without a mark would have nothing to
                // attach to.
                EXPECT_NE(task.description->find('<'), std::string::npos);
            }
            // The plan is the template that a start stores, so a task checked here would be done
            // from the first day.
            EXPECT_FALSE(task.isChecked);
        }
    }
    EXPECT_EQ(plan[1][4].link, "https://pubmed.ncbi.nlm.nih.gov/33054339/");
    EXPECT_EQ(plan[3][2].link, "https://www.ncbi.nlm.nih.gov/pmc/articles/PMC5579396/");
    EXPECT_EQ(plan[4][3].link, "https://doi.org/10.1007/s40279-022-01649-4");
    // The measurement tasks of the second and the fifth day have different titles but share one
    // description.
    EXPECT_EQ(plan[4][0].description, plan[1][0].description);
    EXPECT_TRUE(plan[1][3].description->ends_with("change your schedule. "));
    EXPECT_NE(plan[1][2].description->find(": \n  \u2022  fish rich in omega-3 \n"), std::string::npos);
    EXPECT_NE(plan[3][2].description->find("stres signals"), std::string::npos);
    EXPECT_EQ(*plan[2][2].description,
              "Sodium can exacerbate blood pressure problems and weaken your blood vessels. Whenever "
              "you have any packaged food, turn it over and check the nutrition facts for sodium. The "
              "<FDA recommends> limiting intake to 2300 mg per day, which is about 1 teaspoon.");

    // Round trip of the complete plan, which covers optional fields both set and unset as well as
    // the non-ASCII quotes and bullets.
    config->saveDaysStates(plan);
    EXPECT_EQ(stored(), plan) << "the stored form reads back as it was written";
    // JSON allows a slash to be written with a backslash before it. The reader has to undo that,
    // so the stored form of the link comes back as a plain address.
    storeText(R"([[{"type":{"rest":{}},"title":"a\/b","link":"https:\/\/x.org\/y","isChecked":true}]])");
    EXPECT_EQ(stored().at(0).at(0).link, "https://x.org/y");
}

// Days are counted by midnights crossed, not by 24-hour spans. From 23:59 to 00:00 is one minute
// but one day, and from 2 June 10:00 to 7 June 00:05 is under five full days but counts 5. Over
// the autumn change the span is 25 h 40 min, because one night has an extra hour, and it still
// counts 2. A start in the future gives a negative number.
TEST_F(ChallengePlanTest, DaysPassedCountsLocalMidnights) {
    struct Case {
        const char* name;
        Foundation::Date start;
        Foundation::Date now;
        int expected;
    };
    const auto berlin = [](int month, int day, int hour, int minute = 0) {
        return *Foundation::Calendar::current().date(
            {.year = 2025, .month = month, .day = day, .hour = hour, .minute = minute});
    };
    // The clock only runs forward, so the cases are in time order.
    const Case cases[] = {
        {"a 23:59 start on its own day", berlin(6, 2, 23, 59), berlin(6, 2, 23, 59), 0},
        {"just after that midnight", berlin(6, 2, 23, 59), berlin(6, 3, 0, 0), 1},
        {"a start tomorrow", berlin(6, 4, 8), berlin(6, 3, 0, 1), -1},
        {"the sixth calendar day", berlin(6, 2, 10), berlin(6, 7, 0, 5), 5},
        {"over the autumn clock change", berlin(10, 25, 23, 30), berlin(10, 27, 0, 10), 2},
    };
    EXPECT_EQ(config->daysPassed(), 0) << "no start date";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The first row may already be reached when the loop begins, and time cannot go back, so
        // the clock moves only for a moment that lies ahead.
        if (c.now.timeIntervalSince(Foundation::Date::now()) > 0) runTo(c.now);
        // Written straight to the defaults, so no plan is stored and nothing is scheduled. It also
        // shows that daysPassed reads the date anew at each call.
        defaults()->set(c.start, "challengeStartDate");
        EXPECT_EQ(config->daysPassed(), c.expected);
    }
    // A value of the wrong type is treated like a missing one: no start date and 0 days, without
    // an exception.
    defaults()->set(std::string("2025-06-02"), "challengeStartDate");
    EXPECT_FALSE(config->challengeStartDate()) << "a text is no start date";
    EXPECT_EQ(config->daysPassed(), 0);
}

TEST_F(ChallengePlanTest, SeededDrawsFixTheReminderVersionsAndTheirTexts) {
    // Installs the seed and clears the pending requests first, so the returned identifiers come
    // from this one scheduling. They are sorted because the order of pending requests is not what
    // is being compared.
    const auto scheduled = [&](std::uint64_t seed) {
        Foundation::RandomSource::setShared(Foundation::makeShared<Foundation::RandomSource>(seed));
        center()->removeAllPendingNotificationRequests();
        config->scheduleNotifications(at(2, 21, 30));
        Foundation::RunLoop::main().runUntilIdle();
        auto identifiers = pending();
        std::sort(identifiers.begin(), identifiers.end());
        return identifiers;
    };
    const auto first = scheduled(11);
    // The same seed must lead to the same versions, otherwise the draws would not go through the
    // shared random source.
    EXPECT_EQ(first, scheduled(11));
    std::set<std::string> seen;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        for (const auto& identifier : scheduled(seed)) seen.insert(identifier);
        for (const auto& request : center()->pendingRequests()) {
            if (request.identifier == "seeChallengeResults") continue;
            // The character after the prefix is the version and the last one the reminder number:
            // continueChallengeVersion21 is version 2 of reminder 1. Title and body must both
            // carry that version, so a reminder never mixes the texts of two versions.
            const auto version = request.identifier.substr(std::string("continueChallengeVersion").size(), 1);
            SCOPED_TRACE(request.identifier);
            EXPECT_EQ(request.content.title, "push_continue_challenge_title" + version);
            EXPECT_EQ(request.content.body, "push_continue_challenge_description" + version);
        }
    }
    // Looks at the first reminder only. Eight seeds give the draw enough chances to produce both
    // of its versions.
    EXPECT_TRUE(seen.count("continueChallengeVersion11") && seen.count("continueChallengeVersion21"))
        << "both versions are drawn";
}

TEST_F(ChallengePlanTest, RemindersAllowedLateStartWithTheNextDayAndNothingAfterTheResults) {
    center()->setAuthorizationStatus(UNAuthorizationStatus::denied);
    // The start is stored although notifications are denied, so the later refreshes have a date to
    // work from.
    config->setChallengeStartDate(at(2, 21, 30));
    Foundation::RunLoop::main().runUntilIdle();
    runTo(at(3, 10));
    config->refreshNotifications(config->challengeStartDate());
    Foundation::RunLoop::main().runUntilIdle();
    EXPECT_TRUE(pending().empty()) << "still denied";

    // Allowed on day index 2 at 10:00: reminders 3 and 4 and the results.
    runTo(at(4, 10));
    center()->setAuthorizationStatus(UNAuthorizationStatus::authorized);
    config->refreshNotifications(config->challengeStartDate());
    Foundation::RunLoop::main().runUntilIdle();
    std::vector<std::string> suffixes;
    // The version is drawn at random, so only the reminder number is kept:
    // continueChallengeVersion13 becomes "3". Reminder k is due at 09:00 on day 2 + k, so at 10:00
    // on the 4th reminder 2 has passed, while 3, 4 and the results on the 7th are still ahead.
    for (const auto& identifier : pending())
        suffixes.push_back(identifier == "seeChallengeResults" ? identifier : identifier.substr(identifier.size() - 1));
    std::sort(suffixes.begin(), suffixes.end());
    EXPECT_EQ(suffixes, (std::vector<std::string>{"3", "4", "seeChallengeResults"}));

    // After the results moment nothing comes back for the old start.
    runTo(at(7, 9, 1));
    // Empties the center first, so that anything pending afterwards could only come from the
    // refresh.
    center()->removeAllPendingNotificationRequests();
    config->refreshNotifications(config->challengeStartDate());
    Foundation::RunLoop::main().runUntilIdle();
    EXPECT_TRUE(pending().empty());
}

TEST_F(ChallengePlanTest, AutomaticTicksMarkTodaysTaskOnceAndStoreEveryTime) {
    config->setChallengeStartDate(at(2, 10));
    Foundation::RunLoop::main().runUntilIdle();
    int updates = 0;
    const auto update = [&] { ++updates; };

    // The risk test must be later than the start, so a result at exactly 10:00 does not count. A
    // measurement from the day before and a missing one do not count either, and update is not
    // called for them.
    config->completeRiskTestTask(at(2, 10), update);
    config->completeMeasurementTask([] { return std::optional(at(1, 20)); }, update);
    config->completeMeasurementTask([] { return std::optional<Foundation::Date>(); }, update);
    EXPECT_EQ(updates, 0) << "a result at the start moment, yesterday's and no measurement";

    config->completeRiskTestTask(at(2, 10, 1), update);
    // A measurement is judged by its day, not by the start moment: 09:00 counts although the
    // challenge began at 10:00. The second one finds the task already checked, yet the states are
    // stored and update is called again.
    config->completeMeasurementTask([] { return std::optional(at(2, 9)); }, update);
    config->completeMeasurementTask([] { return std::optional(at(2, 9, 30)); }, update);
    EXPECT_EQ(updates, 3);
    const auto days = stored();
    EXPECT_TRUE(days[0][0].isChecked);
    EXPECT_TRUE(days[0][2].isChecked);
    EXPECT_EQ(std::count_if(days[0].begin(), days[0].end(), [](const Task& t) { return t.isChecked; }), 2);
    // Three updates but two events: the completion event is sent when a task becomes checked, not
    // when a checked one is ticked again. The order follows the ticks, not the plan.
    EXPECT_EQ(completedEvents(), (std::vector<std::string>{"Take the risk test",
                                                           "Your first task: take your daily measurement"}));

    // The next day's measurement ticks the next day's task only.
    runTo(at(3, 8));
    // The task is chosen by the current day, so the clock has to reach the 3rd before this
    // measurement can tick the second day.
    config->completeMeasurementTask([] { return std::optional(at(3, 7)); }, update);
    EXPECT_TRUE(stored()[1][0].isChecked);
    config->completeRiskTestTask(at(3, 8), update);
    EXPECT_EQ(updates, 4) << "day 2 has no risk test";
}

TEST_F(ChallengePlanTest, TicksReachedOnTheStoreQueueRunOnMainAndLoseNoHandTick) {
    config->setChallengeStartDate(at(2, 10));
    Foundation::RunLoop::main().runUntilIdle();
    std::vector<bool> onMain;
    Foundation::DispatchQueue store("healthMonitor-storage_system-background");
    // The queue holds the config weakly. It can lock it here because the fixture keeps the config
    // alive until after the run loop below is idle.
    store.async([&, weak = std::weak_ptr(config)] {
        const auto self = weak.lock();
        self->completeMeasurementTask([] { return std::optional(at(2, 9)); },
                                      [&] { onMain.push_back(Foundation::isMainThread()); });
    });
    // A tick by hand on main before the posted tick runs.
    auto days = stored();
    days[0][3].isChecked = true;
    // This save happens before the posted tick runs. The tick therefore has to read the stored
    // days when it runs on main; a copy taken earlier on the queue would overwrite task 3 with its
    // unchecked state.
    config->saveDaysStates(days);
    Foundation::RunLoop::main().runUntilIdle();
    // Compares the whole list, so it proves both that update ran on main and that it ran exactly
    // once.
    EXPECT_EQ(onMain, std::vector<bool>{true});
    EXPECT_TRUE(stored()[0][0].isChecked);
    EXPECT_TRUE(stored()[0][3].isChecked) << "the hand tick survives";
}

TEST_F(ChallengePlanTest, UnreadableDayStatesStayUntilTheNextStart) {
    config->setChallengeStartDate(at(2, 10));
    Foundation::RunLoop::main().runUntilIdle();
    // Valid JSON, but the task lacks isChecked, which the reader requires.
    const std::string broken = R"([[{"type":{"rest":{}},"title":"t"}]])";
    storeText(broken);
    int updates = 0;
    // Both results would tick a task if the days were readable, as the earlier test shows. Here
    // the config neither calls update nor replaces the stored text.
    config->completeMeasurementTask([] { return std::optional(at(2, 9)); }, [&] { ++updates; });
    config->completeRiskTestTask(at(2, 11), [&] { ++updates; });
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(storedText(), broken) << "unreadable day states are left in place";
    // A new start does not need the old states: it writes the unchecked plan over whatever is
    // stored.
    config->setChallengeStartDate(at(2, 11));
    EXPECT_EQ(stored(), ChallengeConfig::defaultPlan());
}

} // namespace challenge_config_plan_test
