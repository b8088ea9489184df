/*
 * Review requests go through a log of JSON lines in the sandbox of the current Process. One method
 * appends, another reads back, and both take the file's place from recordPath, so they agree on
 * it.
 */
#include "StoreKit/SKStoreReviewController.hpp"

#include "Backend/detail/JSONLinesLog.hpp"
#include "Foundation/Process.hpp"

#include <nlohmann/json.hpp>

std::filesystem::path SKStoreReviewController::recordPath() {
    return Foundation::Process::current().sandboxRoot() / "Library" / "StoreKit" / "reviews.jsonl";
}

void SKStoreReviewController::requestReview() {
    Backend::detail::JSONLinesLog(recordPath())
        .append({{"date", Foundation::Date::now().timeIntervalSinceReferenceDate}});
}

std::vector<Foundation::Date> SKStoreReviewController::recordedRequests() {
    std::vector<Foundation::Date> dates;
    for (const auto& line : Backend::detail::JSONLinesLog::read(recordPath())) {
        const auto date = line.find("date");
        // The type is tested first because get<double> throws on a string, say.
        if (date == line.end() || !date->is_number()) continue;
        dates.push_back({date->get<double>()});
    }
    return dates;
}
