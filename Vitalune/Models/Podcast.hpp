#pragma once
// The entries of the podcast catalogue: playlists and podcast episodes, under their JSON keys.
// Values.

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct PodcastPlaylist {
    std::string playlist_id;
    std::optional<std::string> playlist_name;
    // An image address.
    std::optional<std::string> playlist_image;
    std::int64_t position = 0;
    // A six-digit hex colour text.
    std::string playlist_color;
    std::optional<std::string> playlist_description;

    // The playlist's type picture: "Podcast/yellow_type_image" for "pl2", else
    // "Podcast/blue_type_image".
    [[nodiscard]] std::string typeImageName() const;
    // Nothing when `json` is not an object with a text "playlist_id"; other fields of another
    // kind count as absent (a position of 0, an empty colour).
    [[nodiscard]] static std::optional<PodcastPlaylist> decode(const nlohmann::json& json);
    bool operator==(const PodcastPlaylist&) const = default;
};

struct Podcast {
    std::string playlist_id;
    std::optional<std::string> podcast_title;
    std::int64_t podcast_id = 0;
    std::optional<std::string> podcast_description;
    // The text of a web address.
    std::optional<std::string> podcast_url;
    // The length in minutes, as text.
    std::optional<std::string> podcast_duration_min;
    // The studies the episode draws on.
    std::optional<std::vector<std::string>> source;

    // As PodcastPlaylist::decode.
    [[nodiscard]] static std::optional<Podcast> decode(const nlohmann::json& json);
    bool operator==(const Podcast&) const = default;
};

// The playlist with `id` among `playlists`; of several with that id, the last.
[[nodiscard]] std::optional<PodcastPlaylist> findPlaylist(const std::string& id,
                                                          const std::vector<PodcastPlaylist>& playlists);
