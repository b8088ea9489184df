/*
 * Runs each test inside a simulated process that is launched in SetUp and terminated in TearDown,
 * with runningVersion as the version its bundle reports. No service exists after SetUp: a test
 * first prepares stored values, remote defaults or an offline client, then calls makeService().
 * From there the subscription appends each delivered status to statuses, timed from start.
 */
#pragma once
// A launched process with the running version set, a console to read, and a recorder of
// fetchedSubject on the simulated clock.

#include "Foundation/Shared.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService.hpp"

#include "Backend/RemoteConfig.hpp"
#include "Foundation/Bundle.hpp"
#include "Foundation/Clock.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/UserDefaults.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

class RemoteConfigServiceFixture : public ::testing::Test {
protected:
    void SetUp() override { launch(); }
    void TearDown() override {
        service.reset();
        Foundation::Process::terminate();
    }

    // A fresh process over a new sandbox, or the same sandbox with `relaunch`.
    void launch(bool relaunch = false) {
        // launch() may also be called in the middle of a test, so a service can still be held
        // here; it is released before its process is replaced. The recorded statuses, properties
        // and bag are not cleared.
        service.reset();
        if (relaunch) {
            Foundation::Process::relaunch();
        } else {
            Foundation::Process::launch();
        }
        Foundation::Console::shared().setEcho(false);
        // The last version passed to setRunningVersion is written again, so it carries over a new
        // launch as well as a relaunch.
        setRunningVersion(runningVersion);
    }
    void setRunningVersion(const std::string& version) {
        runningVersion = version;
        Foundation::Bundle::main()->setInfoDictionary({{"CFBundleShortVersionString", version}});
    }
    static void setStoredVersion(const std::string& version) {
        Foundation::UserDefaults::standard()->set(version, "appVersion");
    }
    static void storeLocalCopy(const std::string& json) {
        Foundation::UserDefaults::standard()->set(Foundation::Data(json.begin(), json.end()),
                                                  "LocalRemoteConfig");
    }
    static std::shared_ptr<Backend::RemoteConfig> client() { return Backend::RemoteConfig::shared(); }
    static void goOffline() {
        Backend::RemoteConfig::Seams seams;
        seams.fetchError = Backend::RemoteConfigError{"The Internet connection appears to be offline."};
        client()->setSeams(seams);
    }

    void makeService() {
        // Read before the service is built, so any time that passes during construction counts in
        // the recorded offsets.
        start = Foundation::currentMediaTime();
        service = RemoteConfigService::make(
            Foundation::makeShared<StandardRemoteConfigSession>(),
            [this](const RemoteConfigUserProperty& property) { properties.push_back(property); });
        service->fetchedSubject
            .subscribe([this](const RemoteConfigStatus& status) {
                statuses.emplace_back(Foundation::currentMediaTime() - start, status);
            })
            .disposed(bag);
    }

    static int linesContaining(const std::string& text) {
        const auto lines = Foundation::Console::shared().lines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const auto& line) {
            return line.find(text) != std::string::npos;
        }));
    }
    // Seconds since makeService() of each status that reached fetchedSubject.
    [[nodiscard]] std::vector<double> successTimes() const {
        std::vector<double> times;
        for (const auto& [time, status] : statuses) {
            // A failed status fails the test, but its time is still listed.
            EXPECT_TRUE(status.isSuccess());
            times.push_back(time);
        }
        return times;
    }

    std::string runningVersion = "2.3.1";
    double start = 0;
    std::shared_ptr<RemoteConfigService> service;
    std::vector<std::pair<double, RemoteConfigStatus>> statuses;
    std::vector<RemoteConfigUserProperty> properties;
    // Declared last and so destroyed first: the subscriptions end while statuses, which they
    // append to, still exists.
    Rx::DisposeBag bag;
};
