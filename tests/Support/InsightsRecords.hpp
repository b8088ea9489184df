#pragma once
// Story catalogue records made in code for tests: a category by id, English title and index, and
// a slide with a swipe action and a link. Test support.

#include "Vitalune/Models/Insights/InstaStory.hpp"

#include <cstdint>
#include <optional>
#include <string>

inline InstaCategory insightsCategory(std::string id, const std::string& title,
                                      std::optional<std::int64_t> index = std::nullopt) {
    InstaCategory category;
    category.id = std::move(id);
    category.title = LocalizedString::english(title);
    category._index = index;
    return category;
}

inline InstaStory::Item::Slide
insightsSlide(std::optional<InstaStory::Item::Slide::SwipeAction> action, std::string url = {}) {
    InstaStory::Item::Slide slide;
    slide.id = url;
    slide._url = std::move(url);
    slide.swipeAction = std::move(action);
    return slide;
}
