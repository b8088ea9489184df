#include "Vitalune/Services/InstaContent/InstaContentService.hpp"

#include "Foundation/UserDefaults.hpp"

std::vector<std::string> InstaContentService::favoriteStoryIds() const {
    const auto stored = Foundation::UserDefaults::standard()->object(favoritesKey);
    if (!stored) return {};
    const auto* list = stored->getIf<Foundation::PropertyListValue::Array>();
    if (!list) return {};
    std::vector<std::string> ids;
    for (const auto& value : *list) {
        const auto* id = value.getIf<std::string>();
        if (!id) return {};
        ids.push_back(*id);
    }
    return ids;
}

void InstaContentService::saveFavorites(const std::vector<std::string>& ids) {
    Foundation::PropertyListValue::Array list(ids.begin(), ids.end());
    Foundation::UserDefaults::standard()->set(std::move(list), favoritesKey);
}
