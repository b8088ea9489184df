/*
 * Decodes a health story by borrowing the story item's slide decoder, so slides of both kinds obey
 * the same rules. HealthStory::decode checks the object and reads its members in turn, and the
 * slide list passes through healthStorySlides, which applies Slide::decode to the elements.
 */
#include "Vitalune/Models/Insights/HealthStory.hpp"

#include "Vitalune/Models/RemoteConfig/RemoteConfigJSONReader.hpp"

namespace {

using RemoteConfigJSON::asInt64;
using RemoteConfigJSON::asString;
using RemoteConfigJSON::optional;
using RemoteConfigJSON::required;
using RemoteConfigJSON::requireObject;

std::vector<HealthStory::Slide> healthStorySlides(const nlohmann::json& json,
                                                  const std::string& path) {
    return RemoteConfigJSON::asList(json, path, &HealthStory::Slide::decode, "a list of slides");
}

} // namespace

HealthStory::Slide HealthStory::Slide::decode(const nlohmann::json& json, const std::string& path) {
    const auto item = InstaStory::Item::Slide::decode(json, path);
    // The values are matched by position and must follow the declaration order of Slide. id and
    // _url are both strings, so swapping them would compile and mix them up.
    return {item.id,       item._url,       item._duration, item._backgroundColor,
            item.hasAudio, item.swipeAction};
}

HealthStory HealthStory::decode(const nlohmann::json& json, const std::string& path) {
    requireObject(json, path);
    HealthStory story;
    story.id = required(json, "id", path, asString);
    story.slides = required(json, "slides", path, healthStorySlides);
    story.title = optional(json, "title", path, LocalizedString::decode);
    story._type = required(json, "type", path, asInt64);
    story._thumbnailSmall = required(json, "thumbnail_small", path, asString);
    story._thumbnailLarge = required(json, "thumbnail_large", path, asString);
    return story;
}
