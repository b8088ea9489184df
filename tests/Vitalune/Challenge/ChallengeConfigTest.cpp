/*
 * Checks what starting, refreshing and ending a challenge leave in the defaults and the
 * notification center, and which stored JSON can be read back. A start stores the date and the
 * plan at once and schedules notifications through the main run loop, so the tests run it until
 * idle before they look at pending requests. The last test skips the notifications and works on
 * the stored text alone, first as written by the config and then as written by hand.
 */
#include "Vitalune/Services/Challenge/ChallengeConfig.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/LocalNotification/LocalNotificationFixture.hpp"

#include "Foundation/Data.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <regex>

namespace challenge_config_test {

using Task = ChallengeConfig::ChallengeTaskData;

// Every test begins with notifications authorized and a config on the fixture's defaults, so the
// config under test and the checks read the same store.
class ChallengeConfigTest : public LocalNotificationFixture {
protected:
    void SetUp() override {
        LocalNotificationFixture::SetUp();
        center()->setAuthorizationStatus(UNAuthorizationStatus::authorized);
        config = Foundation::makeShared<ChallengeConfig>(defaults());
    }
    // Stores raw bytes as data, which is the type the reader expects; other value types under this
    // key count as no day states.
    static void storeText(const std::string& text, const char* key = "challengeDaysStates") {
        defaults()->set(Foundation::Data(text.begin(), text.end()), key);
    }
    static std::string storedText() {
        const auto object = defaults()->object("challengeDaysStates");
        const auto* data = object ? object->getIf<Foundation::Data>() : nullptr;
        return data ? std::string(data->begin(), data->end()) : std::string();
    }
    std::shared_ptr<ChallengeConfig> config;
};

TEST_F(ChallengeConfigTest, AStartStoresTheUncheckedPlanAndSchedulesFourRemindersAndTheResults) {
    // Monday 2 June 2025, 21:30 in Berlin.
    config->setChallengeStartDate(at(2, 21, 30));
    // The requests reach the center only while the run loop runs, so pending() would be too early
    // before this call.
    Foundation::RunLoop::main().runUntilIdle();

    EXPECT_EQ(config->challengeStartDate(), at(2, 21, 30));
    EXPECT_TRUE(defaults()->boolForKey("isChallengeTopCardHidden"));
    const auto days = challengeTaskData(*defaults(), "challengeDaysStates");
    ASSERT_TRUE(days);
    std::vector<std::size_t> counts;
    for (const auto& day : *days) {
        counts.push_back(day.size());
        EXPECT_TRUE(std::none_of(day.begin(), day.end(), [](const Task& t) { return t.isChecked; }));
    }
    // The third day has six tasks, the others five.
    EXPECT_EQ(counts, (std::vector<std::size_t>{5, 5, 6, 5, 5}));

    auto identifiers = pending();
    ASSERT_EQ(identifiers.size(), 5u);
    // The first digit is the drawn version and may be either; the captured one is the reminder
    // number.
    const std::regex reminder("continueChallengeVersion[12]([1-4])");
    for (const auto& identifier : identifiers) {
        std::smatch match;
        if (identifier == "seeChallengeResults") {
            EXPECT_EQ(center()->nextFireDate(identifier), at(7, 9)) << "Saturday 09:00";
            continue;
        }
        ASSERT_TRUE(std::regex_match(identifier, match, reminder)) << identifier;
        // For continueChallengeVersion23 the captured number is 3, so it must fire on 2 + 3, the
        // 5th, at 09:00. The reminders thus cover the 3rd to the 6th and the results follow on the
        // 7th, independent of the late hour of the start.
        const int k = std::stoi(match[1]);
        EXPECT_EQ(center()->nextFireDate(identifier), at(2 + k, 9)) << identifier;
    }
    // Reminders and results alike must carry this entry; its value is not compared.
    for (const auto& request : center()->pendingRequests()) {
        const auto found = request.content.userInfo.find("isOnlyInBackground");
        ASSERT_NE(found, request.content.userInfo.end()) << request.identifier;
    }

    // Back in the foreground: the pending results notification means everything is in place.
    config->refreshNotifications(config->challengeStartDate());
    Foundation::RunLoop::main().runUntilIdle();
    // A second scheduling would draw the versions again and could add identifiers beside the old
    // ones, so the count must stay at five.
    EXPECT_EQ(pending().size(), 5u);
}

TEST_F(ChallengeConfigTest, DeniedNotificationsAndPastResultsScheduleNothing) {
    center()->setAuthorizationStatus(UNAuthorizationStatus::denied);
    config->setChallengeStartDate(at(2, 8, 59));
    Foundation::RunLoop::main().runUntilIdle();
    EXPECT_TRUE(pending().empty());
    EXPECT_TRUE(config->challengeStartDate()) << "the challenge runs without reminders";

    center()->setAuthorizationStatus(UNAuthorizationStatus::authorized);
    // Seven days before 1 June 10:00 is 25 May 10:00, whose results were due on 30 May at 09:00.
    // The date passed in takes precedence over the stored start of 2 June.
    config->refreshNotifications(
        Foundation::Date{at(1, 10).timeIntervalSinceReferenceDate - 7 * 86400.0});
    Foundation::RunLoop::main().runUntilIdle();
    EXPECT_TRUE(pending().empty()) << "a challenge whose results are already due";
    // Without a date the refresh falls back to the stored start. Requests now appear under the
    // same authorization, so it was the old date that kept the previous refresh empty.
    config->refreshNotifications(std::nullopt);
    Foundation::RunLoop::main().runUntilIdle();
    EXPECT_FALSE(pending().empty()) << "the stored start date is used";
}

TEST_F(ChallengeConfigTest, EndingRemovesTheResultsAndTheDateAndKeepsTheRest) {
    config->setChallengeStartDate(at(2, 10));
    Foundation::RunLoop::main().runUntilIdle();
    // Kept as raw text, so the later comparison notices a rewrite that decodes to the same days.
    const auto states = storedText();
    config->setChallengeStartDate(std::nullopt);
    EXPECT_FALSE(config->challengeStartDate());
    const auto left = pending();
    // Only the results request is withdrawn; the four reminders stay pending after the end.
    EXPECT_EQ(left.size(), 4u);
    EXPECT_EQ(std::count(left.begin(), left.end(), "seeChallengeResults"), 0);
    EXPECT_EQ(storedText(), states);
    EXPECT_TRUE(defaults()->boolForKey("isChallengeTopCardHidden"));
}

TEST_F(ChallengeConfigTest, DayStatesUseOneMemberObjectsForCasesAndLeaveAbsentOptionalsOut) {
    // Description, link and button stay unset, so the stored object must not contain their keys.
    Task task;
    task.type = ChallengeConfig::ChallengeTaskType::diet;
    task.title = "Water";
    task.mediaActionType = ChallengeConfig::ChallengeTaskMediaActionType::diet;
    task.isChecked = true;
    config->saveDaysStates({{task}});
    // Both sides are parsed before comparing, so key order and spacing do not matter, while an
    // extra null member would still fail.
    const auto json = nlohmann::json::parse(storedText());
    EXPECT_EQ(json, nlohmann::json::parse(R"([[{"type":{"diet":{}},"title":"Water",
        "mediaActionType":{"diet":{}},"isChecked":true}]])"));
    EXPECT_EQ(challengeTaskData(*defaults(), "challengeDaysStates"), (ChallengeConfig::Days{{task}}));

    // A null optional reads like an absent one, and an unknown key beside a known case is ignored.
    // Two known cases, no known case, a missing isChecked, a number in place of a boolean and an
    // object in place of the outer list are all refused.
    struct Case {
        const char* text;
        bool readable;
    };
    const Case cases[] = {
        {R"([[{"type":{"rest":{}},"title":"t","description":null,"link":null,"isChecked":false}]])", true},
        {R"([[{"type":{"rest":{},"other":1},"title":"t","isChecked":false}]])", true},
        {R"([[{"type":{"rest":{},"diet":{}},"title":"t","isChecked":false}]])", false},
        {R"([[{"type":{"other":{}},"title":"t","isChecked":false}]])", false},
        {R"([[{"type":{"rest":{}},"title":"t"}]])", false},
        {R"([[{"type":{"rest":{}},"title":"t","isChecked":1}]])", false},
        {R"({"days":1})", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        storeText(c.text);
        if (c.readable) {
            const auto days = challengeTaskData(*defaults(), "challengeDaysStates");
            ASSERT_TRUE(days);
            EXPECT_EQ(days->at(0).at(0).type, ChallengeConfig::ChallengeTaskType::rest);
            EXPECT_FALSE(days->at(0).at(0).description);
        } else {
            // Unreadable data throws, unlike absent data, so a caller can tell damaged day states
            // from none.
            EXPECT_THROW((void)challengeTaskData(*defaults(), "challengeDaysStates"),
                         std::runtime_error);
        }
    }
    // The table above has already shown that this text throws; this block pins the message.
    try {
        storeText(R"([[{"type":{"rest":{},"diet":{}},"title":"t","isChecked":false}]])");
        (void)challengeTaskData(*defaults(), "challengeDaysStates");
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Invalid number of keys found, expected one.");
    }
    // A value that is not data gives no days instead of an exception, the same as a missing key.
    defaults()->set(true, "challengeDaysStates");
    EXPECT_FALSE(challengeTaskData(*defaults(), "challengeDaysStates")) << "not data";
    EXPECT_FALSE(challengeTaskData(*defaults(), "absent"));
}

} // namespace challenge_config_test
