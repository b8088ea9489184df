#include "Vitalune/Models/Podcast.hpp"

#include <nlohmann/json.hpp>

namespace {

std::optional<std::string> text(const nlohmann::json& json, const char* key) {
    const auto found = json.find(key);
    if (found == json.end() || !found->is_string()) return std::nullopt;
    return found->get<std::string>();
}

} // namespace

std::string PodcastPlaylist::typeImageName() const {
    return playlist_id == "pl2" ? "Podcast/yellow_type_image" : "Podcast/blue_type_image";
}

std::optional<PodcastPlaylist> PodcastPlaylist::decode(const nlohmann::json& json) {
    if (!json.is_object()) return std::nullopt;
    auto id = text(json, "playlist_id");
    if (!id) return std::nullopt;
    return PodcastPlaylist{std::move(*id), text(json, "playlist_name"), text(json, "playlist_image")};
}

std::optional<Podcast> Podcast::decode(const nlohmann::json& json) {
    if (!json.is_object()) return std::nullopt;
    auto id = text(json, "playlist_id");
    if (!id) return std::nullopt;
    return Podcast{std::move(*id), text(json, "podcast_title")};
}
