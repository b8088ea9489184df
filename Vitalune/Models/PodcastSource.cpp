#include "Vitalune/Models/PodcastSource.hpp"

#include "Vitalune/Models/RemoteConfig/RemoteConfigJSONReader.hpp"

using namespace RemoteConfigJSON;

namespace {

std::size_t listSize(const nlohmann::json& json, const std::string& path) {
    if (!json.is_array()) throw RemoteConfigDecodingError(path, "expected a list");
    return json.size();
}

} // namespace

PodcastSource PodcastSource::decode(const nlohmann::json& json, const std::string& path) {
    requireObject(json, path);
    PodcastSource source;
    source.is_podcast_available = required(json, "is_podcast_available", path, asBool);
    source.is_podcast_collections = required(json, "is_podcast_collections", path, asBool);
    source.is_podcast_thumbnail_result = required(json, "is_podcast_thumbnail_result", path, asBool);
    source.playlistCount = required(json, "playlists", path, listSize);
    source.podcastCount = required(json, "podcasts", path, listSize);
    for (const auto& entry : json.at("playlists")) {
        if (auto playlist = PodcastPlaylist::decode(entry)) source.playlists.push_back(std::move(*playlist));
    }
    for (const auto& entry : json.at("podcasts")) {
        if (auto podcast = Podcast::decode(entry)) source.podcasts.push_back(std::move(*podcast));
    }
    return source;
}

void from_json(const nlohmann::json& json, PodcastSource& source) { source = PodcastSource::decode(json); }
