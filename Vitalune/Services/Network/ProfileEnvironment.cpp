/*
 * Collects the installation facts for a profile update, taking them whole from an injected source
 * or else one by one from the system and the kits.
 */
#include "Vitalune/Services/Network/ProfileEnvironment.hpp"

#include "Vitalune/Services/RemoteConfig/SessionAppTrackingTransparencyConfig.hpp"

#include "Backend/Attribution.hpp"
#include "Backend/ProductAnalytics.hpp"
#include "Foundation/Process.hpp"
#include "UIKit/UIDevice.hpp"
#include "UserNotifications/UNUserNotificationCenter.hpp"

UpdateUserRequestData::Environment profileEnvironment() {
    const auto source =
        Foundation::Process::current().shared<UpdateUserRequestData::EnvironmentSource>();
    // A source that is set replaces the entire environment; nothing below is consulted or merged
    // in.
    if (source->read) return source->read();
    // Supplies the locale and bundle facts, so it must come first: the assignments below fill in
    // the rest of the same object.
    auto environment = UpdateUserRequestData::Environment::current();
    const auto device = UIDevice::current();
    environment.device = device->name();
    environment.iosVersion = device->systemVersion();
    environment.pushAccess =
        UNUserNotificationCenter::current()->authorizationStatus() == UNAuthorizationStatus::authorized;
    environment.idfa = SessionAppTrackingTransparencyConfig().state() ==
                       AppTrackingTransparencyState::receivedApplied;
    environment.ampliudeId = Backend::ProductAnalytics::instance()->userId();
    environment.appsflyerId = Backend::Attribution::shared()->installationId();
    return environment;
}
