#pragma once
// A health story for a stories slider of the insights content: a titled story of a numeric type
// with a small and a large thumbnail and the slides of a story item. Nothing loads or shows one
// yet; the record and its decoding stand ready. Values; decoded only.

#include "Vitalune/Models/Insights/InstaStory.hpp"
#include "Vitalune/Models/RemoteConfig/LocalizedString.hpp"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct HealthStory {
    // The fields, keys and rules of a story item's slide, without its derived colour and kind.
    struct Slide {
        // The swipe action of a story item's slide: the same cases, keys and decoding table;
        // equal when the same case carries equal texts.
        using SwipeAction = InstaStory::Item::Slide::SwipeAction;

        std::string id;
        std::string _url;
        std::optional<double> _duration;
        std::optional<std::string> _backgroundColor;
        std::optional<bool> hasAudio;
        std::optional<SwipeAction> swipeAction;

        // "id" and "url" are required. Throws RemoteConfigDecodingError.
        [[nodiscard]] static Slide decode(const nlohmann::json& json, const std::string& path = {});
        bool operator==(const Slide&) const = default;
    };

    std::string id;
    std::vector<Slide> slides;
    std::optional<LocalizedString> title;
    std::int64_t _type = 0;
    std::string _thumbnailSmall;
    std::string _thumbnailLarge;

    // "id", "slides" (an empty list allowed), "type", "thumbnail_small" and "thumbnail_large"
    // are required; "title" is optional. Throws RemoteConfigDecodingError.
    [[nodiscard]] static HealthStory decode(const nlohmann::json& json,
                                            const std::string& path = {});
    bool operator==(const HealthStory&) const = default;
};
