#pragma once
// The podcast source of the remote settings ("podcast_organic"): three switches of the podcast
// feature and its playlists and podcasts. The lists are checked to be lists here; their entries
// belong to the podcast screens. Decoded only; a value.

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <string>

struct PodcastSource {
    bool is_podcast_available = false;
    bool is_podcast_collections = false;
    bool is_podcast_thumbnail_result = false;
    std::size_t playlistCount = 0;
    std::size_t podcastCount = 0;

    // All five members are required. Throws RemoteConfigDecodingError.
    [[nodiscard]] static PodcastSource decode(const nlohmann::json& json, const std::string& path = {});
    bool operator==(const PodcastSource&) const = default;
};

void from_json(const nlohmann::json& json, PodcastSource& source);
