#pragma once
// A sandbox past the onboarding with two weeks of measurements, launched onto the dashboard in
// its current design: for the tests (and benchmarks) that look at a populated dashboard.

#include "OnboardingSteps.hpp"
#include "EndToEndSupport.hpp"

#include "AppDriver/AppDriver.hpp"
#include "Vitalune/Application/AppDelegate.hpp"
#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"
#include "Vitalune/Services/Storage/HealthMonitor+Private+StorageSystemService.hpp"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

// Launch options over `folder`'s sandbox (made afresh and seeded): one measurement a day for two
// weeks, the onboarding done, no measurement at the session start, the current design.
inline AppDriverOptions seededDashboard(const std::filesystem::path& folder) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    AppDriverOptions options;
    options.sandbox = folder / "sandbox";
    options.remoteConfig = writeRemoteDocument(folder, {{"readiness_feature", "card"},
                                                        {"startup_measurement", "none"},
                                                        {"bp_new_card", true},
                                                        {"ab_insights_dashboard", true},
                                                        {"dashboard_new_activity_measurement_style", true}});
    auto seeding = options;
    seeding.promptsWaitForAnswer = true;
    AppDriver driver(seeding);
    auto& container = *driver.delegate()->dependencies();
    container.sessionService->consentConfig->storeConsent(true);
    container.sessionService->userDefaults->set(true, "didHealthKitTutorialFlowAppeared");
    driver.answer(AppStep::Prompt::tracking, true);
    passTheOnboardingCards(driver);
    std::vector<HealthVariability> days;
    for (int day = 0; day < 14; ++day) {
        HealthVariability record;
        record.id = "day-" + std::to_string(day);
        record.date = Foundation::Date::now().addingTimeInterval(-3600 - 86400.0 * day);
        const double interval = 900 - 10 * (day % 4);
        record.bpm.rrIntervals.assign(60, interval);
        record.bpm.rrBpmIntervals.assign(60, interval);
        record.bpm.mean = 60000 / interval;
        record.bpm.min = 55;
        record.bpm.max = 90;
        record.bpm.last = 66;
        record.statistical.rmssd = 38 + day % 6;
        record.statistical.sdnn = 45;
        record.statistical.hrvScore.elite = 60 + day % 7;
        record.spectral.frequency.absolute = {3000, 900, 1200, 400};
        record.spectral.frequency.relative = {30, 40, 30};
        record.bio.energy = 55 + day % 9;
        record.bio.stress = 35 + day % 8;
        record.bio.tension = 30;
        record.bio.balance.health = 70;
        record.bio.balance.harmony = 50;
        record.bio.balance.brainBody = 50;
        record.source = {HMHealthVariability::Source::Monitor::ppg, 3};
        days.push_back(record);
    }
    // Shared with the benchmarks, which have no test assertions: a sandbox left unseeded stops.
    if (!container.healthMonitorService->storageService()->save(days))
        throw std::runtime_error("the seeded dashboard's measurements were not stored");
    driver.settle();
    return options;
}
