/*
 * Keeps the recorded tracking answer in the user defaults and in a relay, which starts from the
 * stored number. A request goes to the provider only while the system status is undetermined, and
 * its answer comes back through the handler, which reports a first answer, stores the new state
 * and then publishes it.
 */
#include "Vitalune/Services/RemoteConfig/SessionAppTrackingTransparencyConfig.hpp"

#include "Foundation/UserDefaults.hpp"

namespace {

AppTrackingTransparencyState storedState(const Foundation::UserDefaults& defaults) {
    const auto stored = defaults.optionalInt("state");
    if (stored == 1) return AppTrackingTransparencyState::receivedNotApplied;
    if (stored == 2) return AppTrackingTransparencyState::receivedApplied;
    return AppTrackingTransparencyState::unknown;
}

std::shared_ptr<Foundation::UserDefaults> registeredStandardDefaults() {
    auto defaults = Foundation::UserDefaults::standard();
    defaults->registerDefaults({{"state", 0}});
    return defaults;
}

} // namespace

// The relay is declared before userDefaults and so is initialised first; it therefore registers
// and reads through its own handle instead of the member.
SessionAppTrackingTransparencyConfig::SessionAppTrackingTransparencyConfig(
    std::shared_ptr<TrackingAuthorizationProvider> provider, EventSink events)
    : trackingAuthorizationStatusRelay(storedState(*registeredStandardDefaults())),
      userDefaults(Foundation::UserDefaults::standard()), provider_(std::move(provider)),
      events_(std::move(events)) {}

AppTrackingTransparencyState SessionAppTrackingTransparencyConfig::state() const {
    return storedState(*userDefaults);
}

void SessionAppTrackingTransparencyConfig::requestTrackingAuthorization() {
    if (!provider_ || provider_->status() != TrackingAuthorizationStatus::notDetermined) return;
    // The weak reference is empty unless a shared_ptr owns this object, and the answer would then
    // be dropped.
    provider_->request([weak = weak_from_this()](TrackingAuthorizationStatus status) {
        if (const auto self = weak.lock()) self->handleTrackingAuthorization(status);
    });
}

void SessionAppTrackingTransparencyConfig::handleTrackingAuthorization(
    TrackingAuthorizationStatus status) {
    const auto stored = userDefaults->optionalInt("state");
    // Read before the new state is stored, since afterwards every answer would look like a repeat.
    // With 1 stored, a later authorized answer moves the state to 2 but sends no "allow" event.
    const bool answeredBefore = stored == 1 || stored == 2;
    AppTrackingTransparencyState newState;
    switch (status) {
    case TrackingAuthorizationStatus::restricted:
    case TrackingAuthorizationStatus::denied:
        if (!answeredBefore && events_) events_("no_tracking");
        newState = AppTrackingTransparencyState::receivedNotApplied;
        break;
    case TrackingAuthorizationStatus::authorized:
        if (!answeredBefore && events_) events_("allow");
        newState = AppTrackingTransparencyState::receivedApplied;
        break;
    default:
        return;
    }
    // Stored before publishing, so a subscriber that calls state() during the push already reads
    // the new value.
    userDefaults->set(static_cast<int>(newState), "state");
    trackingAuthorizationStatusRelay.accept(newState);
}
