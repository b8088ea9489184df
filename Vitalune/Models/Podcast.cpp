/*
 * Converts playlists and episodes between JSON and plain records, finds a playlist by its id and
 * hashes both kinds of record. Decoding first demands an object and then reads member by member,
 * passing the path along for error messages. Encoding repeats the same keys in the same order, so
 * the two sides have to be changed together.
 */
#include "Vitalune/Models/Podcast.hpp"

#include "Vitalune/Models/Hasher.hpp"
#include "Vitalune/Models/RemoteConfig/RemoteConfigJSONReader.hpp"

#include <map>

using RemoteConfigJSON::asInt64;
using RemoteConfigJSON::asString;
using RemoteConfigJSON::asStringList;
using RemoteConfigJSON::optional;
using RemoteConfigJSON::required;
using RemoteConfigJSON::requireObject;

namespace {

// Writes `value` under `key` when present.
template <class T>
void encodeOptional(nlohmann::ordered_json& json, const char* key, const std::optional<T>& value) {
    // An absent value adds no key at all, not a null. A list that is present but empty is still
    // written, as [].
    if (value) json[key] = *value;
}

} // namespace

std::string PodcastPlaylist::typeImageName() const {
    return playlist_id == "pl2" ? "Podcast/yellow_type_image" : "Podcast/blue_type_image";
}

// Indexes the playlists by id and then looks up once. Assigning through the map's brackets
// overwrites an earlier entry, so with two "pl2" entries at positions 1 and 5 the one at 5 is
// returned.
std::optional<PodcastPlaylist> PodcastPlaylist::find(const std::string& id,
                                                     const std::vector<PodcastPlaylist>& playlists) {
    // The pointers lead into `playlists` and live only for this call; the result is a copy, so it
    // does not depend on the list afterwards.
    std::map<std::string, const PodcastPlaylist*> byId;
    for (const auto& playlist : playlists)
        byId[playlist.playlist_id] = &playlist;
    const auto found = byId.find(id);
    if (found == byId.end()) return std::nullopt;
    return *found->second;
}

// Members are read in this order, so when several are faulty the first of them is the one
// reported.
PodcastPlaylist PodcastPlaylist::decode(const nlohmann::json& json, const std::string& path) {
    requireObject(json, path);
    PodcastPlaylist playlist;
    playlist.playlist_id = required(json, "playlist_id", path, asString);
    playlist.position = required(json, "position", path, asInt64);
    playlist.playlist_color = required(json, "playlist_color", path, asString);
    playlist.playlist_name = optional(json, "playlist_name", path, asString);
    playlist.playlist_image = optional(json, "playlist_image", path, asString);
    playlist.playlist_description = optional(json, "playlist_description", path, asString);
    return playlist;
}

// ordered_json keeps keys in the order they are inserted, which makes the order of these
// statements the order of the output.
nlohmann::ordered_json PodcastPlaylist::encode() const {
    nlohmann::ordered_json json;
    json["playlist_id"] = playlist_id;
    json["position"] = position;
    json["playlist_color"] = playlist_color;
    encodeOptional(json, "playlist_name", playlist_name);
    encodeOptional(json, "playlist_image", playlist_image);
    encodeOptional(json, "playlist_description", playlist_description);
    return json;
}

// The duration is read as a text, so a bare JSON number there is not the expected type, while the
// episode's id must be a number.
Podcast Podcast::decode(const nlohmann::json& json, const std::string& path) {
    requireObject(json, path);
    Podcast podcast;
    podcast.playlist_id = required(json, "playlist_id", path, asString);
    podcast.podcast_id = required(json, "podcast_id", path, asInt64);
    podcast.podcast_title = optional(json, "podcast_title", path, asString);
    podcast.podcast_description = optional(json, "podcast_description", path, asString);
    podcast.podcast_url = optional(json, "podcast_url", path, asString);
    podcast.podcast_duration_min = optional(json, "podcast_duration_min", path, asString);
    podcast.source = optional(json, "source", path, asStringList);
    return podcast;
}

nlohmann::ordered_json Podcast::encode() const {
    nlohmann::ordered_json json;
    json["playlist_id"] = playlist_id;
    json["podcast_id"] = podcast_id;
    encodeOptional(json, "podcast_title", podcast_title);
    encodeOptional(json, "podcast_description", podcast_description);
    encodeOptional(json, "podcast_url", podcast_url);
    encodeOptional(json, "podcast_duration_min", podcast_duration_min);
    encodeOptional(json, "source", source);
    return json;
}

// Combines the fields that equality compares, so equal playlists hash alike. A field left out of
// equality must be left out here too.
std::size_t std::hash<PodcastPlaylist>::operator()(const PodcastPlaylist& p) const noexcept {
    return Hasher()
        .combine(p.playlist_id)
        .combine(p.position)
        .combine(p.playlist_color)
        .combine(p.playlist_name)
        .combine(p.playlist_image)
        .combine(p.playlist_description)
        .finalize();
}

// The same rule holds for episodes, including their list of sources.
std::size_t std::hash<Podcast>::operator()(const Podcast& p) const noexcept {
    return Hasher()
        .combine(p.playlist_id)
        .combine(p.podcast_id)
        .combine(p.podcast_title)
        .combine(p.podcast_description)
        .combine(p.podcast_url)
        .combine(p.podcast_duration_min)
        .combine(p.source)
        .finalize();
}
