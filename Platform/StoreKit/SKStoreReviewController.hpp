#pragma once
// SKStoreReviewController: asks the system to show its store-review prompt. There is no store
// here, so each request is recorded with its time, as a JSON line {"date": seconds since the
// reference date} in the sandbox's "Library/StoreKit/reviews.jsonl", which outlives a relaunch.
// The app never learns whether a prompt appeared. Main queue only.

#include "Foundation/Date.hpp"

#include <filesystem>
#include <vector>

class SKStoreReviewController {
public:
    SKStoreReviewController() = delete;

    // Records one review request at the current time.
    static void requestReview();

    // The requests recorded in the current sandbox, oldest first; lines that do not read as a
    // request (a line cut short, say) are left out.
    [[nodiscard]] static std::vector<Foundation::Date> recordedRequests();
    // Where the requests are recorded.
    [[nodiscard]] static std::filesystem::path recordPath();
};
