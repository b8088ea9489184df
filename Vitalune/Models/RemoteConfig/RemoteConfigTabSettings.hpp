#pragma once
// The order of the main tab bar's five tabs, as the remote settings give it under "tabs_config":
// one {"order": n} object per tab. Only the relative size of the orders matters; negative values,
// gaps and repeats are valid. A decoded value; immutable once built.

#include "Vitalune/Models/MainTabBarType.hpp"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

struct RemoteConfigTabItemSettings {
    std::int64_t order = 0;

    // Throws RemoteConfigDecodingError.
    [[nodiscard]] static RemoteConfigTabItemSettings decode(const nlohmann::json& json,
                                                            const std::string& path = {});
    bool operator==(const RemoteConfigTabItemSettings&) const = default;
};

struct RemoteConfigTabSettings {
    RemoteConfigTabItemSettings feed;
    RemoteConfigTabItemSettings measure;
    RemoteConfigTabItemSettings challenge;
    RemoteConfigTabItemSettings aicoach;
    RemoteConfigTabItemSettings insights;

    // All five tabs are required. Throws RemoteConfigDecodingError.
    [[nodiscard]] static RemoteConfigTabSettings decode(const nlohmann::json& json,
                                                        const std::string& path = {});
    // Orders 1 to 5 in declaration order: the "tabs_config" of the built-in settings.
    [[nodiscard]] static RemoteConfigTabSettings builtInDefault();

    // The five tab kinds by ascending order; equal orders keep the declaration order.
    [[nodiscard]] std::vector<MainTabBarType> orderedTabs() const;

    bool operator==(const RemoteConfigTabSettings&) const = default;
};

void from_json(const nlohmann::json& json, RemoteConfigTabSettings& settings);
std::ostream& operator<<(std::ostream& out, const RemoteConfigTabSettings& settings);
