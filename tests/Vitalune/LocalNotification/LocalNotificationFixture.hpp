#pragma once
// A launched app process on the simulated clock, in Berlin, at Monday 2 June 2025 10:00, with a
// small "Localization" table in the main bundle and the console kept quiet. Relaunching keeps the
// sandbox (user defaults and the centre's pending requests) and the clock.

#include "UserNotifications/UNUserNotificationCenter.hpp"

#include "Foundation/Bundle.hpp"
#include "Foundation/Calendar.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/TimeZone.hpp"
#include "Foundation/UserDefaults.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

class LocalNotificationFixture : public ::testing::Test {
protected:
    // 2025-06-02 08:00 UTC.
    static constexpr double june2At1000 = 770544000;

    void SetUp() override { reinstall(); }
    void TearDown() override { Foundation::Process::terminate(); }

    // A fresh install: a new process over an empty sandbox, at the fixture's start time.
    static void reinstall() {
        Foundation::ProcessOptions options;
        options.startReferenceTime = june2At1000;
        Foundation::Process::launch(options);
        prepare();
    }

    static void relaunch() {
        Foundation::Process::relaunch();
        prepare();
    }

    // A wall time in Berlin in June 2025.
    static Foundation::Date at(int day, int hour, int minute = 0) {
        return *Foundation::Calendar::current().date(
            {.year = 2025, .month = 6, .day = day, .hour = hour, .minute = minute});
    }

    static std::shared_ptr<UNUserNotificationCenter> center() {
        return UNUserNotificationCenter::current();
    }
    static std::shared_ptr<Foundation::UserDefaults> defaults() {
        return Foundation::UserDefaults::standard();
    }
    static std::vector<std::string> pending() { return center()->pendingIdentifiers(); }
    static const UNNotificationContent&
    contentOf(const std::vector<UNNotificationRequest>& requests, const std::string& identifier) {
        for (const auto& request : requests)
            if (request.identifier == identifier) return request.content;
        ADD_FAILURE() << "no request " << identifier;
        static const UNNotificationContent none;
        return none;
    }

private:
    static void prepare() {
        Foundation::TimeZone::setCurrent(*Foundation::TimeZone::make("Europe/Berlin"));
        Foundation::Console::shared().setEcho(false);
        const auto resources = Foundation::Process::current().sandboxRoot() / "Resources";
        std::filesystem::create_directories(resources / "en.lproj");
        std::ofstream(resources / "en.lproj" / "Localization.json") << R"json({
            "push_heart_score_left_title": "Your heart score",
            "push_heart_score_left_singular_description": "<number> measurement to go",
            "push_heart_score_left_plural_description": "<number> measurements to go (<number>)",
            "push_trends_title": "See your trends",
            "common_words_female": "Female",
            "common_words_male": "Male"
        })json";
        Foundation::Bundle::main()->setResourcePath(resources);
    }
};
