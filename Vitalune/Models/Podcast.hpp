#pragma once
// The entries of the podcast catalogue that the podcast panels read: playlists and podcasts, each
// keeping only the fields the app uses. Values.

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>

struct PodcastPlaylist {
    std::string playlist_id;
    std::optional<std::string> playlist_name;
    // An image address.
    std::optional<std::string> playlist_image;

    // The playlist's type picture: "Podcast/yellow_type_image" for "pl2", else
    // "Podcast/blue_type_image".
    [[nodiscard]] std::string typeImageName() const;
    // Nothing when `json` is not an object with a text "playlist_id"; other fields that are not
    // texts count as absent.
    [[nodiscard]] static std::optional<PodcastPlaylist> decode(const nlohmann::json& json);
    bool operator==(const PodcastPlaylist&) const = default;
};

struct Podcast {
    std::string playlist_id;
    std::optional<std::string> podcast_title;

    [[nodiscard]] static std::optional<Podcast> decode(const nlohmann::json& json);
    bool operator==(const Podcast&) const = default;
};
