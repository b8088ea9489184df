#pragma once
// The one analytics dispatcher of the app. Every event and user property goes, at once and in
// this order, to a console line, the product-analytics kit and the hosted backend's analytics
// kit; the user's identity also goes to the crash-report kit. Nothing is queued, batched,
// sampled or filtered here. The shared instance belongs to the Process; every operation runs on
// the caller's thread (the kits guard their own state).

#include "Vitalune/Services/Analytics/AnalyticsEvent.hpp"
#include "Vitalune/Services/Analytics/AnalyticsUserProperty.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigUserProperty.hpp"

#include <memory>
#include <string>

namespace Backend {
class ProductAnalytics;
}

class AnalyticsService {
public:
    // Takes the product-analytics kit's shared instance.
    AnalyticsService();
    AnalyticsService(const AnalyticsService&) = delete;
    AnalyticsService& operator=(const AnalyticsService&) = delete;

    // Made on first use, from any thread, once per Process.
    [[nodiscard]] static std::shared_ptr<AnalyticsService> shared();

    // The product-analytics instance the service container configures at launch.
    const std::shared_ptr<Backend::ProductAnalytics> productAnalytics;

    // "[TRACK EVENT]: <name> params: <parameters>", then both kits with the same content.
    void track(const AnalyticsEvent& event);
    // "[SET USER PROPERTY]: <case(value)>", then both kits with the name and the value text.
    void setUserProperty(const AnalyticsUserProperty& property);
    // The user and device ids to product analytics, the user id and the current locale's
    // "Language_code" and "Region_code" ("N/A" when absent) to crash reports, and the user id to
    // hosted analytics.
    void setUser(const std::string& id, const std::string& deviceId);
};

// The sink the remote-configuration service mirrors its values into: each one becomes a user
// property of the shared service.
[[nodiscard]] RemoteConfigUserPropertySink analyticsUserPropertySink();
