/*
 * Passes registration tokens to the messaging delegate and keeps the flag that says whether the
 * app is configured, both through objects shared by the current Process.
 */
#include "Backend/Messaging.hpp"

#include "Backend/Firestore.hpp"

#include "Foundation/Process.hpp"

namespace Backend {

std::shared_ptr<Messaging> Messaging::messaging() {
    return Foundation::Process::current().shared<Messaging>();
}

void Messaging::deliverRegistrationToken(const std::optional<std::string>& fcmToken) {
    // Locking keeps the delegate alive during the call. Without a live delegate the token is
    // dropped, not kept for a later one.
    if (const auto delegate = delegate_.lock()) delegate->didReceiveRegistrationToken(*this, fcmToken);
}

namespace {
struct AppState {
    bool configured = false;
};
} // namespace

bool App::isConfigured() { return Foundation::Process::current().shared<AppState>()->configured; }

void App::configure() {
    Foundation::Process::current().shared<AppState>()->configured = true;
    // The app's configuration checks its document writes by the standard rules.
    Firestore::firestore()->setRules(FirestoreRules::standard());
}

} // namespace Backend
