#include "Vitalune/Models/Podcast.hpp"

#include <nlohmann/json.hpp>

namespace {

std::optional<std::string> text(const nlohmann::json& json, const char* key) {
    const auto found = json.find(key);
    if (found == json.end() || !found->is_string()) return std::nullopt;
    return found->get<std::string>();
}

std::int64_t integer(const nlohmann::json& json, const char* key) {
    const auto found = json.find(key);
    if (found == json.end() || !found->is_number_integer()) return 0;
    return found->get<std::int64_t>();
}

std::optional<std::vector<std::string>> texts(const nlohmann::json& json, const char* key) {
    const auto found = json.find(key);
    if (found == json.end() || !found->is_array()) return std::nullopt;
    std::vector<std::string> values;
    for (const auto& value : *found) {
        if (!value.is_string()) return std::nullopt;
        values.push_back(value.get<std::string>());
    }
    return values;
}

} // namespace

std::string PodcastPlaylist::typeImageName() const {
    return playlist_id == "pl2" ? "Podcast/yellow_type_image" : "Podcast/blue_type_image";
}

std::optional<PodcastPlaylist> PodcastPlaylist::decode(const nlohmann::json& json) {
    if (!json.is_object()) return std::nullopt;
    auto id = text(json, "playlist_id");
    if (!id) return std::nullopt;
    return PodcastPlaylist{std::move(*id),
                           text(json, "playlist_name"),
                           text(json, "playlist_image"),
                           integer(json, "position"),
                           text(json, "playlist_color").value_or(""),
                           text(json, "playlist_description")};
}

std::optional<Podcast> Podcast::decode(const nlohmann::json& json) {
    if (!json.is_object()) return std::nullopt;
    auto id = text(json, "playlist_id");
    if (!id) return std::nullopt;
    return Podcast{std::move(*id),
                   text(json, "podcast_title"),
                   integer(json, "podcast_id"),
                   text(json, "podcast_description"),
                   text(json, "podcast_url"),
                   text(json, "podcast_duration_min"),
                   texts(json, "source")};
}

std::optional<PodcastPlaylist> findPlaylist(const std::string& id,
                                            const std::vector<PodcastPlaylist>& playlists) {
    std::optional<PodcastPlaylist> found;
    for (const auto& playlist : playlists)
        if (playlist.playlist_id == id) found = playlist;
    return found;
}
