#pragma once
// The product-analytics kit: an instance initialised with the app's API key, events with
// properties, user properties, and the user and device ids. Nothing leaves the machine: calls are
// kept in memory for tests and appended as JSON lines to "Library/Backend/product-analytics.jsonl"
// in the sandbox. The API key only marks the instance initialised: it is not kept, and never
// logged, printed or written. A shared instance of the Process, callable from any thread (a mutex
// guards the state).

#include "Backend/AnalyticsValue.hpp"
#include "Backend/detail/JSONLinesLog.hpp"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Backend {

struct ProductAnalyticsEvent {
    std::string eventType;
    AnalyticsParameters properties;
    bool operator==(const ProductAnalyticsEvent&) const = default;
};

class ProductAnalytics {
public:
    explicit ProductAnalytics(std::filesystem::path logPath);
    ProductAnalytics(const ProductAnalytics&) = delete;
    ProductAnalytics& operator=(const ProductAnalytics&) = delete;

    [[nodiscard]] static std::shared_ptr<ProductAnalytics> instance();

    // Milliseconds of inactivity after which a new session starts.
    void setMinTimeBetweenSessionsMillis(std::int64_t milliseconds);
    // An empty key leaves the instance uninitialised and prints why (without any key).
    void initializeApiKey(const std::string& apiKey);
    void logEvent(const std::string& eventType, const AnalyticsParameters& withEventProperties);
    void setUserProperties(const std::map<std::string, std::string>& properties);
    void setUserId(const std::optional<std::string>& userId);
    void setDeviceId(const std::string& deviceId);

    [[nodiscard]] bool isInitialized() const;
    [[nodiscard]] std::int64_t minTimeBetweenSessionsMillis() const;
    [[nodiscard]] std::vector<ProductAnalyticsEvent> events() const;
    [[nodiscard]] std::map<std::string, std::string> userProperties() const;
    [[nodiscard]] std::optional<std::string> userId() const;
    [[nodiscard]] std::optional<std::string> deviceId() const;
    [[nodiscard]] const std::filesystem::path& logPath() const { return log_.path(); }

private:
    detail::JSONLinesLog log_;
    mutable std::mutex mutex_; // guards the members below
    bool initialized_ = false;
    std::int64_t minTimeBetweenSessionsMillis_ = 300000;
    std::vector<ProductAnalyticsEvent> events_;
    std::map<std::string, std::string> userProperties_;
    std::optional<std::string> userId_;
    std::optional<std::string> deviceId_;
};

} // namespace Backend
