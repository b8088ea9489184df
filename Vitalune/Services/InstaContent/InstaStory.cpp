/*
 * Works out what a story card opens from its slides and action text, and gives stories a tag
 * lookup and a short printed form.
 */
#include "Vitalune/Services/InstaContent/InstaStory.hpp"

#include <algorithm>
#include <ostream>

InstaStory::Item::ActionKind InstaStory::Item::actionKind() const {
    if (!slides().empty()) return ActionKind::slides;
    // A missing action becomes empty text, which matches none of the cases below and so ends as
    // other.
    const auto action = _action.value_or("");
    if (action == "open_heart_risk_test") return ActionKind::heartRiskTest;
    if (action == "open_stress_test") return ActionKind::stressTest;
    if (action == "open_article") return ActionKind::article;
    if (action.find("open_course") != std::string::npos) return ActionKind::course;
    return ActionKind::other;
}

bool InstaStory::hasTag(const std::string& tagId) const {
    return std::any_of(tags.begin(), tags.end(), [&](const Tag& tag) { return tag.id == tagId; });
}

std::ostream& operator<<(std::ostream& out, const InstaStory& story) {
    out << "InstaStory(" << story.item.id << ", tags:";
    for (const auto& tag : story.tags) out << ' ' << tag.id;
    return out << ")";
}
