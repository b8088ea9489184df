/*
 * Checks that review requests are appended with their time to a file in the app's sandbox, and
 * that reading them back survives a relaunch and damaged lines.
 */
#include "StoreKit/SKStoreReviewController.hpp"

#include "Foundation/Clock.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"

#include <gtest/gtest.h>

#include <fstream>

namespace {

class SKStoreReviewControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Foundation::Process::launch();
        Foundation::Console::shared().setEcho(false);
    }
    void TearDown() override { Foundation::Process::terminate(); }
};

TEST_F(SKStoreReviewControllerTest, RecordsEachRequestWithItsTimeAcrossARelaunch) {
    EXPECT_TRUE(SKStoreReviewController::recordedRequests().empty()) << "a fresh sandbox";
    const auto first = Foundation::currentReferenceTime();
    SKStoreReviewController::requestReview();
    // Moves the clock on by one day, so the two records differ by exactly 86400 seconds. The later
    // comparisons are exact, so a time must come back from the file without rounding.
    Foundation::Process::current().clock().setReferenceTime(first + 86400);
    SKStoreReviewController::requestReview();
    EXPECT_EQ(SKStoreReviewController::recordPath(),
              Foundation::Process::current().sandboxRoot() / "Library/StoreKit/reviews.jsonl");

    Foundation::Process::relaunch();
    const auto requests = SKStoreReviewController::recordedRequests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].timeIntervalSinceReferenceDate, first);
    EXPECT_EQ(requests[1].timeIntervalSinceReferenceDate, first + 86400);
}

TEST_F(SKStoreReviewControllerTest, ALineCutShortIsSkippedAndLaterRequestsStillCount) {
    SKStoreReviewController::requestReview();
    {
        std::ofstream out(SKStoreReviewController::recordPath(), std::ios::app);
        out << "{\"date\": 12\n{\"other\": true}\n";
    }
    SKStoreReviewController::requestReview();
    EXPECT_EQ(SKStoreReviewController::recordedRequests().size(), 2u);
}

} // namespace
