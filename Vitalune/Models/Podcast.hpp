#pragma once
// The entries of the podcast catalogue: playlists and podcast episodes, under their JSON keys, in
// the keys' order. Decoded strictly (a missing or null required key, or a value of another type,
// fails) and encoded with the same keys in the same order, absent optionals left out. Values,
// equal and hashed over every field.

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct PodcastPlaylist {
    std::string playlist_id;
    // The sort key of the playlists, ascending.
    std::int64_t position = 0;
    // A hex colour text ("#" and six hex digits): the playlist screen's background.
    std::string playlist_color;
    std::optional<std::string> playlist_name;
    // An image address.
    std::optional<std::string> playlist_image;
    std::optional<std::string> playlist_description;

    // The playlist's placeholder picture: "Podcast/yellow_type_image" for "pl2" (exactly), else
    // "Podcast/blue_type_image".
    [[nodiscard]] std::string typeImageName() const;
    // The playlist with `id` among `playlists`; of several with that id, the last.
    [[nodiscard]] static std::optional<PodcastPlaylist> find(const std::string& id,
                                                             const std::vector<PodcastPlaylist>& playlists);

    // Throws RemoteConfigDecodingError naming the member at `path`.
    [[nodiscard]] static PodcastPlaylist decode(const nlohmann::json& json, const std::string& path = {});
    [[nodiscard]] nlohmann::ordered_json encode() const;
    bool operator==(const PodcastPlaylist&) const = default;
};

struct Podcast {
    // The playlist the episode belongs to.
    std::string playlist_id;
    std::int64_t podcast_id = 0;
    std::optional<std::string> podcast_title;
    std::optional<std::string> podcast_description;
    // The text of a web address.
    std::optional<std::string> podcast_url;
    // The length in minutes, shown as the text it is.
    std::optional<std::string> podcast_duration_min;
    // The studies the episode draws on.
    std::optional<std::vector<std::string>> source;

    // As PodcastPlaylist::decode.
    [[nodiscard]] static Podcast decode(const nlohmann::json& json, const std::string& path = {});
    [[nodiscard]] nlohmann::ordered_json encode() const;
    bool operator==(const Podcast&) const = default;
};

template <> struct std::hash<PodcastPlaylist> {
    std::size_t operator()(const PodcastPlaylist& playlist) const noexcept;
};
template <> struct std::hash<Podcast> {
    std::size_t operator()(const Podcast& podcast) const noexcept;
};
