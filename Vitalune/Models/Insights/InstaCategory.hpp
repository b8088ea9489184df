#pragma once
// The two lists of the story catalogue as the remote settings "insta_categories" and
// "insta_tags" give them: the category rows and the topic tags, each listing the remote-setting
// keys of its story items in display order. Values; decoded only.

#include "Vitalune/Models/RemoteConfig/LocalizedString.hpp"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class UIImage;

// The fields and derived values shared by categories and tags.
struct InstaCatalogueList {
    std::string id;
    LocalizedString title;
    std::optional<std::int64_t> _index;
    std::optional<bool> _isLive;
    std::optional<std::vector<std::string>> _storiesFilename;

    // The sort key, 0 when absent.
    [[nodiscard]] std::int64_t index() const { return _index.value_or(0); }
    // Live unless "is_live" says false.
    [[nodiscard]] bool isLive() const { return _isLive.value_or(true); }
    // The story keys in display order, none when absent.
    [[nodiscard]] std::vector<std::string> storiesFilename() const {
        return _storiesFilename.value_or(std::vector<std::string>{});
    }
};

struct InstaCategory : InstaCatalogueList {
    // "id" and "title" are required; "index" a whole number, "is_live" a Boolean and
    // "stories_filename" a list of texts when present. Throws RemoteConfigDecodingError.
    [[nodiscard]] static InstaCategory decode(const nlohmann::json& json,
                                              const std::string& path = {});
    // Categories are equal when their ids are: one key when stories are grouped by category.
    bool operator==(const InstaCategory& other) const { return id == other.id; }
};

struct InstaCategoryHash {
    [[nodiscard]] std::size_t operator()(const InstaCategory& category) const;
};

struct InstaTag : InstaCatalogueList {
    // The chip of every story, and the chip of the user's favourites.
    static constexpr const char* allId = "app_all";
    static constexpr const char* favoritesId = "app_favorites";

    // As InstaCategory::decode.
    [[nodiscard]] static InstaTag decode(const nlohmann::json& json, const std::string& path = {});

    // "Insights/Insta/ico_favorites_selected" (and "…_deselected") for the favourites tag; no
    // image for every other tag.
    [[nodiscard]] std::shared_ptr<UIImage> selectedIcon() const;
    [[nodiscard]] std::shared_ptr<UIImage> deselectedIcon() const;

    // Tags are equal when their ids are.
    bool operator==(const InstaTag& other) const { return id == other.id; }
};

std::ostream& operator<<(std::ostream& out, const InstaCategory& category);
std::ostream& operator<<(std::ostream& out, const InstaTag& tag);
