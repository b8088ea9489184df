#include "Backend/Attribution.hpp"

#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/Shared.hpp"

#include <gtest/gtest.h>

using Backend::Attribution;
using Backend::AttributionError;
using Backend::ConversionData;
using Foundation::Process;
using Foundation::RunLoop;

namespace {

class RecordingAttributionDelegate : public Backend::AttributionDelegate {
public:
    void onConversionDataSuccess(const ConversionData& data) override {
        successes.push_back(data);
        times.push_back(Foundation::currentMediaTime());
        onKitQueue = Attribution::shared()->callbackQueue().isCurrent();
    }
    void onConversionDataFail(const AttributionError& error) override {
        failures.push_back(error);
        times.push_back(Foundation::currentMediaTime());
    }
    std::vector<ConversionData> successes;
    std::vector<AttributionError> failures;
    std::vector<double> times;
    bool onKitQueue = false;
};

class AttributionTest : public ::testing::Test {
protected:
    void SetUp() override {
        Process::launch();
        kit = Attribution::shared();
        kit->setDelegate(delegate);
    }
    void TearDown() override { Process::terminate(); }

    std::shared_ptr<RecordingAttributionDelegate> delegate =
        Foundation::makeShared<RecordingAttributionDelegate>();
    std::shared_ptr<Attribution> kit;
};

TEST_F(AttributionTest, StaysSilentUnlessFed) {
    kit->setDeveloperKey("devkey0123456789abcdef");
    kit->start();
    RunLoop::main().advance(600);
    EXPECT_TRUE(delegate->successes.empty());
    EXPECT_TRUE(delegate->failures.empty());
}

TEST_F(AttributionTest, FedAnswerArrivesOnceOnTheKitQueueAfterStart) {
    const ConversionData data{{"af_status", std::string("Non-organic")},
                              {"media_source", std::string("Partner Ads")},
                              {"is_first_launch", true}};
    kit->feedConversionData(data, 2.0);
    kit->setDeveloperKey("devkey0123456789abcdef");
    RunLoop::main().advance(10);
    EXPECT_TRUE(delegate->successes.empty()) << "nothing before start()";

    const double started = Foundation::currentMediaTime();
    kit->start();
    kit->start();
    RunLoop::main().advance(1.9);
    EXPECT_TRUE(delegate->successes.empty());
    RunLoop::main().advance(0.2);
    ASSERT_EQ(delegate->successes.size(), 1u);
    EXPECT_EQ(delegate->successes[0], data);
    EXPECT_DOUBLE_EQ(delegate->times[0] - started, 2.0);
    EXPECT_TRUE(delegate->onKitQueue);

    kit->feedFailure({"late"});
    RunLoop::main().advance(10);
    EXPECT_TRUE(delegate->failures.empty()) << "one answer per launch";
}

TEST_F(AttributionTest, LaterFeedReplacesAnUndeliveredOne) {
    kit->setDeveloperKey("devkey0123456789abcdef");
    kit->start();
    kit->feedConversionData({{"af_status", std::string("Organic")}}, 5.0);
    kit->feedFailure({"The Internet connection appears to be offline."}, 1.0);
    RunLoop::main().advance(10);
    EXPECT_TRUE(delegate->successes.empty());
    EXPECT_EQ(delegate->failures,
              (std::vector<AttributionError>{{"The Internet connection appears to be offline."}}));
}

TEST_F(AttributionTest, StartWithoutDeveloperKeyFails) {
    kit->feedConversionData({{"af_status", std::string("Organic")}});
    kit->start();
    RunLoop::main().runUntilIdle();
    EXPECT_TRUE(delegate->successes.empty());
    ASSERT_EQ(delegate->failures.size(), 1u);
    EXPECT_FALSE(kit->hasDeveloperKey());
}

TEST_F(AttributionTest, ConversionDataFromTheCommandLineForm) {
    const auto data = Attribution::conversionData(
        R"({"af_status": "Non-organic", "campaign": "Spring Sale", "clicks": 3, "cost": 0.5,
            "retargeting": false, "adset": null})");
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(data->at("clicks"), Backend::AttributionValue(std::int64_t{3}));
    EXPECT_EQ(data->at("cost"), Backend::AttributionValue(0.5));
    EXPECT_EQ(data->at("adset"), Backend::AttributionValue(nullptr));
    for (const char* bad : {"[1, 2]", "{\"nested\": {}}", "{not json"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(Attribution::conversionData(bad).has_value());
    }
}

} // namespace
