#pragma once
// The podcast source of the remote settings ("podcast_organic"): three switches of the podcast
// feature and its playlists and podcasts. The lists are checked to be lists here; their entries
// belong to the podcast screens, which read the fields of Podcast.hpp. Decoded only; a value.

#include "Vitalune/Models/Podcast.hpp"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <string>
#include <vector>

struct PodcastSource {
    bool is_podcast_available = false;
    bool is_podcast_collections = false;
    bool is_podcast_thumbnail_result = false;
    std::size_t playlistCount = 0;
    std::size_t podcastCount = 0;
    // The entries with the fields the podcast panels use; entries without a "playlist_id" text
    // are left out (the counts still count them).
    std::vector<PodcastPlaylist> playlists;
    std::vector<Podcast> podcasts;

    // All five members are required. Throws RemoteConfigDecodingError.
    [[nodiscard]] static PodcastSource decode(const nlohmann::json& json, const std::string& path = {});
    bool operator==(const PodcastSource&) const = default;
};

void from_json(const nlohmann::json& json, PodcastSource& source);
