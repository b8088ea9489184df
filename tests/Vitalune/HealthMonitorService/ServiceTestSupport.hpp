#pragma once
// A launched process (simulated clock, fresh sandbox) with the container's services around one
// HealthMonitor::Service: a user service, a session, remote settings laid over the built-in
// document, and a REST client pointed at a local stand-in server. Records with distinct values
// that survive a store round trip, and a seeded random source.

#include "Foundation/Shared.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"

#include "Support/FakeRESTServer.hpp"
#include "Vitalune/Models/Network/UpdateUserRequestData.hpp"
#include "Vitalune/Models/RemoteConfig/RemoteConfigBuiltInDefaults.hpp"
#include "Vitalune/Services/Network/NetworkService.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"
#include "Vitalune/Services/Storage/HealthMonitor+Private+StorageSystemService.hpp"
#include "Vitalune/Services/User/UserService.hpp"

#include "Backend/RemoteConfig.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/UserDefaults.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <thread>
#include <cmath>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace ServiceTesting {

// A record with a distinct value in every stored field, in the form the store rebuilds it.
inline HealthVariability storedRecord(std::string id, Foundation::Date date, double stress = 33.0,
                                      double totalPower = 3000.5) {
    HealthVariability record;
    record.id = std::move(id);
    record.date = date;
    record.bpm = HMHealthVariability::Bpm(71.5, HMHealthVariability::Bpm::Uniformity(96.25),
                                          {812.0, 790.5, 805.0}, {845.0, 833.25, 850.0});
    record.statistical = {801.1, 42.7, 55.3, 12.5, {61.0, 72.25}, 6.5, 14.75};
    record.geometric.stressIndex = 123.456;
    record.spectral.pars = -1.25;
    record.spectral.frequency.absolute = {totalPower, 900.25, 1200.75, 400.125};
    record.spectral.frequency.relative = {30.0, 40.0, 13.3333333333333339};
    record.bio.energy = 66.0;
    record.bio.stress = stress;
    record.bio.tension = 22.0;
    record.bio.balance = HMHealthVariability::Bio::Balance::fromStoredValues(
        0.5, 0.75, 0.25, 88.0, 1.3333333333333333, record.spectral.frequency.absolute.lf,
        record.spectral.frequency.absolute.hf);
    record.source = {HMHealthVariability::Source::Monitor::ppg, 3};
    return record;
}

// A random source over a fixed seed, recording every interval it was asked for.
struct SeededRandom {
    std::mt19937_64 engine{20240611};
    std::vector<std::pair<double, double>> asked;

    double operator()(double lower, double upper) {
        asked.emplace_back(lower, upper);
        return std::uniform_real_distribution<double>(lower, upper)(engine);
    }
};

struct RemoteValues {
    std::optional<std::string> readinessFeature;
    std::optional<std::int64_t> maxTotalPower; // absent: the key is removed
};

class ServiceFixture : public ::testing::Test {
protected:
    void SetUp() override { launch(); }
    void TearDown() override {
        server.release();
        drop();
        Foundation::Process::terminate();
    }

    void launch(bool relaunch = false) {
        drop();
        if (relaunch) {
            Foundation::Process::relaunch();
        } else {
            Foundation::Process::launch();
        }
        Foundation::Console::shared().setEcho(false);
        Foundation::Process::current().shared<UpdateUserRequestData::EnvironmentSource>()->read = [] {
            return UpdateUserRequestData::Environment{};
        };
    }

    // Makes the container's services and the service, the remote settings laid over the
    // built-in "organic" document.
    void makeService(const RemoteValues& values = {}) {
        auto document = nlohmann::json::parse(
            std::ifstream(RemoteConfigBuiltInDefaults::resourcePath()))["organic"];
        if (values.readinessFeature) document["readiness_feature"] = *values.readinessFeature;
        if (values.maxTotalPower) {
            document["hrv_max_frequency_absolute_total"] = *values.maxTotalPower;
        } else {
            document.erase("hrv_max_frequency_absolute_total");
        }
        Backend::RemoteConfig::shared()->setDefaults({{"organic", document.dump()}});
        userService = Foundation::makeShared<UserService>();
        userService->loadOrCreateUser();
        sessionService = Foundation::makeShared<SessionService>();
        remoteConfigService =
            RemoteConfigService::make(Foundation::makeShared<StandardRemoteConfigSession>());
        networkService = Foundation::makeShared<NetworkService>(
            userService, ServerSettings::make(server.baseURL(), "com.vitalune.test", {}, 60));
        service = HealthMonitor::Service::make(userService, networkService, sessionService,
                                               remoteConfigService);
        service->setRandomSource([this](double a, double b) { return random(a, b); });
        settle();
    }

    void drop() {
        service.reset();
        networkService.reset();
        remoteConfigService.reset();
        sessionService.reset();
        userService.reset();
    }

    void signIn(const std::string& userId, const std::string& token = "token-1") {
        AuthProfileResponse reply;
        reply.data.id = userId;
        reply.data.email = "a@b.io";
        reply.token = token;
        userService->storeSignedInUser(reply);
        server.addAccount(userId, "a@b.io", "pw", token);
    }

    // Runs what is due now on the simulated clock, then waits (on real time) for the server's
    // replies that `pending` names, running their deliveries.
    void settle(const std::function<bool()>& until = {}) {
        auto& loop = Foundation::RunLoop::main();
        loop.runUntilIdle();
        if (until) loop.runUntil(until, 10);
        loop.runUntilIdle();
    }

    // Runs due work without moving the simulated clock (so no time-out fires) until `until`
    // holds, for at most ten seconds of real time.
    void settleWithoutTime(const std::function<bool()>& until) {
        auto& loop = Foundation::RunLoop::main();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!until() && std::chrono::steady_clock::now() < deadline) {
            loop.runUntilIdle();
            std::this_thread::yield();
        }
        loop.runUntilIdle();
    }

    [[nodiscard]] std::vector<FakeRESTServer::Received> requests(const std::string& method) const {
        auto all = server.received();
        std::erase_if(all, [&](const auto& r) { return r.method != method; });
        return all;
    }

    [[nodiscard]] std::vector<HealthVariability> stored() const {
        return service->storageService()->healthVariabilityItems();
    }

    void save(const HealthVariability& record) {
        EXPECT_TRUE(service->storageService()->save(record));
        settle();
    }
    void save(const std::vector<HealthVariability>& records) {
        EXPECT_TRUE(service->storageService()->save(records));
        settle();
    }

    static int linesContaining(const std::string& text) {
        const auto lines = Foundation::Console::shared().lines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const auto& line) {
            return line.find(text) != std::string::npos;
        }));
    }

    FakeRESTServer server;
    SeededRandom random;
    std::shared_ptr<UserService> userService;
    std::shared_ptr<SessionService> sessionService;
    std::shared_ptr<RemoteConfigService> remoteConfigService;
    std::shared_ptr<NetworkService> networkService;
    std::shared_ptr<HealthMonitor::Service> service;
};

} // namespace ServiceTesting
