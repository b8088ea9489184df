/*
 * Decodes categories and tags through one template, because both have the same JSON members, and
 * supplies the favourites tag with its images. Absent optional members stay empty in the record;
 * accessors such as index() apply the defaults on reading, so a missing index can still be told
 * from a given 0.
 */
#include "Vitalune/Models/Insights/InstaCategory.hpp"

#include "Vitalune/Models/RemoteConfig/RemoteConfigJSONReader.hpp"

#include "UIKit/UIImage.hpp"

#include <functional>
#include <ostream>

namespace {

using RemoteConfigJSON::asBool;
using RemoteConfigJSON::asInt64;
using RemoteConfigJSON::asString;
using RemoteConfigJSON::asStringList;
using RemoteConfigJSON::optional;
using RemoteConfigJSON::required;
using RemoteConfigJSON::requireObject;

// T needs the members of InstaCatalogueList and a default constructor. Building the concrete type
// here lets both decode methods return it without a conversion.
template <class T> T decodeList(const nlohmann::json& json, const std::string& path) {
    requireObject(json, path);
    T list;
    list.id = required(json, "id", path, asString);
    list._index = optional(json, "index", path, asInt64);
    list.title = required(json, "title", path, LocalizedString::decode);
    list._isLive = optional(json, "is_live", path, asBool);
    list._storiesFilename = optional(json, "stories_filename", path, asStringList);
    return list;
}

std::shared_ptr<UIImage> favoritesIcon(const InstaTag& tag, const char* name) {
    // The id is tested before the image lookup, so callers must expect a null pointer for other
    // tags.
    if (tag.id != InstaTag::favoritesId) return nullptr;
    return UIImage::named(name);
}

} // namespace

InstaCategory InstaCategory::decode(const nlohmann::json& json, const std::string& path) {
    return decodeList<InstaCategory>(json, path);
}

std::size_t InstaCategoryHash::operator()(const InstaCategory& category) const {
    // The hash uses the id alone because equality does. Two categories with id "a" and indexes 1
    // and 2 are equal, and hashing the index as well could put them in different buckets.
    return std::hash<std::string>()(category.id);
}

InstaTag InstaTag::decode(const nlohmann::json& json, const std::string& path) {
    return decodeList<InstaTag>(json, path);
}

std::shared_ptr<UIImage> InstaTag::selectedIcon() const {
    return favoritesIcon(*this, "Insights/Insta/ico_favorites_selected");
}

std::shared_ptr<UIImage> InstaTag::deselectedIcon() const {
    return favoritesIcon(*this, "Insights/Insta/ico_favorites_deselected");
}

std::ostream& operator<<(std::ostream& out, const InstaCategory& category) {
    // index() is printed, so an absent index shows as 0.
    return out << "InstaCategory(" << category.id << ", index " << category.index() << ")";
}

std::ostream& operator<<(std::ostream& out, const InstaTag& tag) {
    return out << "InstaTag(" << tag.id << ", index " << tag.index() << ")";
}
