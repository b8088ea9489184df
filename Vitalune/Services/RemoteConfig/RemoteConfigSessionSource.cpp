/*
 * Answers both getters with the standard user defaults and writes the end date there too, so the
 * date lands in the store that callers read from; passing no date removes the key rather than
 * storing an empty value.
 */
#include "Vitalune/Services/RemoteConfig/RemoteConfigSessionSource.hpp"

#include "Foundation/UserDefaults.hpp"

std::shared_ptr<Foundation::UserDefaults> StandardRemoteConfigSession::userDefaults() const {
    return Foundation::UserDefaults::standard();
}

std::shared_ptr<Foundation::UserDefaults> StandardRemoteConfigSession::heartAgeUserDefaults() const {
    return Foundation::UserDefaults::standard();
}

void StandardRemoteConfigSession::setHeartAgeCalculatingEndDate(std::optional<Foundation::Date> date) {
    const auto defaults = Foundation::UserDefaults::standard();
    if (date) {
        defaults->set(*date, "heartAgeCalculatingEndDate");
    } else {
        defaults->removeObject("heartAgeCalculatingEndDate");
    }
}
