/*
 * Works as a plain fan-out: each destination gets its name and content read afresh from the event
 * or property, so nothing is shared between the calls. They run in sequence, so an exception from
 * an earlier one would skip the later ones. The product-analytics pointer is fixed at
 * construction, while the crash-report kit is fetched on each setUser call.
 */
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"

#include "Backend/Analytics.hpp"
#include "Backend/CrashReporting.hpp"
#include "Backend/ProductAnalytics.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Locale.hpp"
#include "Foundation/Process.hpp"

#include <sstream>

AnalyticsService::AnalyticsService() : productAnalytics(Backend::ProductAnalytics::instance()) {}

std::shared_ptr<AnalyticsService> AnalyticsService::shared() {
    return Foundation::Process::current().shared<AnalyticsService>();
}

void AnalyticsService::track(const AnalyticsEvent& event) {
    std::ostringstream line;
    line << "[TRACK EVENT]: " << event;
    Foundation::print(line.str());
    productAnalytics->logEvent(event.name(), event.parameters());
    Backend::Analytics::logEvent(event.name(), event.parameters());
}

void AnalyticsService::setUserProperty(const AnalyticsUserProperty& property) {
    std::ostringstream line;
    line << "[SET USER PROPERTY]: " << property;
    Foundation::print(line.str());
    productAnalytics->setUserProperties({{property.name(), property.value()}});
    // This call takes the value first and the name second, the reverse of the pair above. Both are
    // strings, so swapped arguments would still compile.
    Backend::Analytics::setUserProperty(property.value(), property.name());
}

void AnalyticsService::setUser(const std::string& id, const std::string& deviceId) {
    productAnalytics->setUserId(id);
    productAnalytics->setDeviceId(deviceId);
    const auto crashReporting = Backend::CrashReporting::crashReporting();
    crashReporting->setUserID(id);
    const auto locale = Foundation::Locale::current();
    crashReporting->setCustomValue(locale.languageCode().value_or("N/A"), "Language_code");
    crashReporting->setCustomValue(locale.regionCode().value_or("N/A"), "Region_code");
    Backend::Analytics::setUserID(id);
}

RemoteConfigUserPropertySink analyticsUserPropertySink() {
    return [](const RemoteConfigUserProperty& property) {
        // The lambda captures nothing and looks the service up on each call, so making the sink
        // neither creates the service nor holds a reference to it.
        AnalyticsService::shared()->setUserProperty(AnalyticsUserProperty::from(property));
    };
}
