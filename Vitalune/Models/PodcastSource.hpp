#pragma once
// The podcast catalogue of the remote settings ("podcast_organic"): three switches of the podcast
// feature, its playlists and all their episodes. Decoded strictly: a missing or mistyped key
// anywhere, in one playlist or one episode too, fails the whole catalogue. Encoded with the same
// keys in the same order. A value, equal and hashed over every field.

#include "Vitalune/Models/Podcast.hpp"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <string>
#include <vector>

struct PodcastSource {
    bool is_podcast_available = false;
    bool is_podcast_collections = false;
    bool is_podcast_thumbnail_result = false;
    std::vector<PodcastPlaylist> playlists;
    std::vector<Podcast> podcasts;

    // Throws RemoteConfigDecodingError naming the member at fault.
    [[nodiscard]] static PodcastSource decode(const nlohmann::json& json, const std::string& path = {});
    [[nodiscard]] nlohmann::ordered_json encode() const;
    bool operator==(const PodcastSource&) const = default;
};

void from_json(const nlohmann::json& json, PodcastSource& source);

template <> struct std::hash<PodcastSource> {
    std::size_t operator()(const PodcastSource& source) const noexcept;
};
