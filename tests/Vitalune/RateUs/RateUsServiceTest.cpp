/*
 * Checks when the app asks for a store review: only at spots switched on in the remote settings,
 * and not again while the date equals the day stored at the last request. Each test calls launch()
 * first, which starts a process at a fixed time, sets the remote defaults and then builds the
 * service on top of them. Later steps move the clock or the time zone of that process. A request
 * leaves three traces that are compared together: an analytics event, a recorded StoreKit request
 * and the stored day. A refusal because of the day leaves a console line instead, which tells it
 * apart from a spot that is switched off.
 */
#include "Vitalune/Services/RateUs/RateUsService.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigSessionSource.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"

#include "Backend/Analytics.hpp"
#include "Backend/RemoteConfig.hpp"
#include "Foundation/Clock.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/TimeZone.hpp"
#include "Foundation/UserDefaults.hpp"
#include "StoreKit/SKStoreReviewController.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>

using Spot = RateUsConfigSettings::CodingKeys;

namespace {

// 2026-01-05 10:00:00 UTC, in seconds since the reference date.
constexpr double fifthOfJanuary2026 = 789300000.0;
constexpr double day = 86400.0;

class RateUsServiceTest : public ::testing::Test {
protected:
    // The service goes first, while the process it was built in is still running.
    void TearDown() override {
        service.reset();
        Foundation::Process::terminate();
    }

    // The app's services over remote settings holding `rateUsConfig` under "rate_us_config"
    // (none: the key is absent), at 2026-01-05 10:00 UTC.
    void launch(std::optional<nlohmann::json> rateUsConfig) {
        // The process comes before everything else, because the clock, and the time the service
        // sees, belong to it. UTC is set so that the expected dates don't depend on the machine's
        // own zone.
        Foundation::ProcessOptions options;
        options.startReferenceTime = fifthOfJanuary2026;
        Foundation::Process::launch(options);
        Foundation::Console::shared().setEcho(false);
        Foundation::TimeZone::setCurrent(Foundation::TimeZone::utc());
        auto organic = nlohmann::json::parse(R"({
            "tabs_config": {"feed": {"order": 1}, "measure": {"order": 2},
                            "challenge": {"order": 3}, "aicoach": {"order": 4},
                            "insights": {"order": 5}},
            "insights_replies_count": 9, "support_email": "a@example.org",
            "ab_insights_result": false, "ab_insights_dashboard": false,
            "push_perm_popup": true, "test_device_validation": false
        })");
        // Added only when given, so a missing key and a key holding null remain separate cases. It
        // has to happen before the next line, which turns the settings into text.
        if (rateUsConfig) organic["rate_us_config"] = *rateUsConfig;
        Backend::RemoteConfig::shared()->setDefaults({{"organic", organic.dump()}});
        sessionService = Foundation::makeShared<SessionService>();
        service = Foundation::makeShared<RateUsService>(
            RemoteConfigService::make(Foundation::makeShared<StandardRemoteConfigSession>(), {}),
            sessionService);
    }
    static void setDate(double referenceTime) {
        Foundation::Process::current().clock().setReferenceTime(referenceTime);
    }
    static long shownEvents() {
        const auto events = Backend::Analytics::shared()->events();
        return std::count_if(events.begin(), events.end(),
                             [](const auto& event) { return event.name == "Review_shown"; });
    }
    // Matches the whole line, so a change to the wording in the service has to be made here too.
    static long alreadyRequestedLines() {
        const auto lines = Foundation::Console::shared().lines();
        return std::count(lines.begin(), lines.end(), "RateUs reviewAlert already requested today");
    }
    // Reads the day through the session service that the review service was given, so it sees the
    // value actually stored. The optional is empty if nothing is stored under that key.
    [[nodiscard]] std::optional<std::string> storedDay() const {
        return sessionService->rateUsConfig->userDefaults->optionalString("requestedDate");
    }

    std::shared_ptr<SessionService> sessionService;
    std::shared_ptr<RateUsService> service;
};

TEST_F(RateUsServiceTest, DayTextHasNoLeadingZerosInTheCurrentCalendar) {
    launch(std::nullopt);
    struct Case {
        const char* name;
        double referenceTime;
        const char* timeZone;
        const char* expected;
    };
    // The 5th of January is day 5 of the year, so 360 days later is day 365, the 31st of December,
    // as 2026 is no leap year.
    const Case cases[] = {
        {"single digits", fifthOfJanuary2026, "UTC", "5.1.2026"},
        {"two digits", fifthOfJanuary2026 + 360 * day, "UTC", "31.12.2026"},
        // 23:30 UTC on the 5th is already the 6th in Berlin.
        {"the calendar's zone", fifthOfJanuary2026 + 13.5 * 3600, "Europe/Berlin", "6.1.2026"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Foundation::TimeZone::setCurrent(*Foundation::TimeZone::make(c.timeZone));
        EXPECT_EQ(RateUsService::dayText({c.referenceTime}), c.expected);
    }
}

TEST_F(RateUsServiceTest, AsksOnceADayForAllSpotsTogether) {
    launch(nlohmann::json{{"after_post_like", true}, {"after_comment_like", true}});
    EXPECT_TRUE(service->requestReviewIfNeeded(Spot::afterPostLike));
    EXPECT_EQ(shownEvents(), 1);
    EXPECT_EQ(SKStoreReviewController::recordedRequests().size(), 1u);
    EXPECT_EQ(storedDay(), "5.1.2026");
    EXPECT_EQ(alreadyRequestedLines(), 0);

    EXPECT_FALSE(service->requestReviewIfNeeded(Spot::afterPostLike));
    // The comment spot is switched on as well, so it is the stored day that refuses it and not its
    // switch. Each refusal writes its own line, which makes two.
    EXPECT_FALSE(service->requestReviewIfNeeded(Spot::afterCommentLike))
        << "the day is used up for every spot";
    EXPECT_EQ(alreadyRequestedLines(), 2);
    EXPECT_EQ(shownEvents(), 1);
    EXPECT_EQ(SKStoreReviewController::recordedRequests().size(), 1u);
}

TEST_F(RateUsServiceTest, TheNextDayAndADateSetBackAskAgain) {
    launch(nlohmann::json{{"on_post_screen", true}});
    struct Step {
        const char* name;
        double referenceTime;
        bool asks;
        const char* storedDay;
    };
    // The launch time is 10:00, so 13 hours later is 23:00 on the same date and 14.5 hours later
    // is 00:30 on the next. The last step shows that the stored day is compared for equality: a
    // check for a later date would refuse the 4th after the 6th.
    const Step steps[] = {
        {"first", fifthOfJanuary2026, true, "5.1.2026"},
        {"later that day", fifthOfJanuary2026 + 13 * 3600, false, "5.1.2026"},
        {"after midnight", fifthOfJanuary2026 + 14.5 * 3600, true, "6.1.2026"},
        {"set back", fifthOfJanuary2026 - day, true, "4.1.2026"},
    };
    std::size_t records = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        setDate(step.referenceTime);
        EXPECT_EQ(service->requestReviewIfNeeded(Spot::onPostScreen), step.asks);
        // Requests add up over the steps, so the expected count grows only where one is made. A
        // refused step must leave both the count and the stored day alone.
        if (step.asks) ++records;
        EXPECT_EQ(SKStoreReviewController::recordedRequests().size(), records);
        EXPECT_EQ(storedDay(), step.storedDay);
    }
    EXPECT_EQ(shownEvents(), 3);
}

TEST_F(RateUsServiceTest, ASpotAsksOnlyWhenItsSwitchIsPresentAndTrue) {
    struct Case {
        const char* name;
        std::optional<nlohmann::json> config;
    };
    // A switch counts only if it is there and true; false, null, another spot's switch and no
    // settings at all give the same silent refusal.
    const Case cases[] = {
        {"no rate_us_config", std::nullopt},
        {"switch false", nlohmann::json{{"on_post_screen", false}}},
        {"another spot's switch", nlohmann::json{{"after_post_like", true}}},
        {"switch null", nlohmann::json{{"on_post_screen", nullptr}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        launch(c.config);
        EXPECT_FALSE(service->requestReviewIfNeeded(Spot::onPostScreen));
        EXPECT_EQ(shownEvents(), 0);
        EXPECT_TRUE(SKStoreReviewController::recordedRequests().empty());
        EXPECT_EQ(storedDay().value_or(""), "");
        // No line about the day either: these refusals come from the switch, not from an earlier
        // request.
        EXPECT_EQ(alreadyRequestedLines(), 0);
        // TearDown runs once per test, not per case, so each case ends its own process before the
        // next launch.
        service.reset();
        Foundation::Process::terminate();
    }
}

} // namespace
