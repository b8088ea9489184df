#pragma once
// What the remote-configuration service and its settings records need of the session service:
// the user defaults holding "appVersion" and "didHeartAgeScreenCompleted", the heart-age record's
// user defaults ("heartAgeMeasurementCount", "heartAgeCalculationTime") and its calculating end
// date. The session service implements it; StandardRemoteConfigSession serves until then and in
// tests. Implementations are thread-safe (the settings record reads them from the client's queue).

#include "Foundation/Date.hpp"

#include <memory>
#include <optional>

namespace Foundation {
class UserDefaults;
}

class RemoteConfigSessionSource {
public:
    virtual ~RemoteConfigSessionSource() = default;

    [[nodiscard]] virtual std::shared_ptr<Foundation::UserDefaults> userDefaults() const = 0;
    [[nodiscard]] virtual std::shared_ptr<Foundation::UserDefaults> heartAgeUserDefaults() const = 0;
    // Absent removes the stored end date.
    virtual void setHeartAgeCalculatingEndDate(std::optional<Foundation::Date> date) = 0;
};

// Everything over the standard user defaults; the end date under "heartAgeCalculatingEndDate".
class StandardRemoteConfigSession final : public RemoteConfigSessionSource {
public:
    [[nodiscard]] std::shared_ptr<Foundation::UserDefaults> userDefaults() const override;
    [[nodiscard]] std::shared_ptr<Foundation::UserDefaults> heartAgeUserDefaults() const override;
    void setHeartAgeCalculatingEndDate(std::optional<Foundation::Date> date) override;
};
