/*
 * Looks up reference figures for a profile's age and gender, reads ids out of reported comment
 * paths and prints a profile for diagnostics. The lookups share one scheme: constant tables
 * ordered by rising exclusive age bounds, searched by one template that takes the first match.
 * Nothing here changes the profile, and an absent gender, age or list yields zeros or an empty
 * result.
 */
#include "Vitalune/Models/User/VitaluneUser.hpp"

#include <cmath>
#include <ostream>

namespace {

// Keeps empty pieces and returns at least one, even for empty text, so callers may take front() or
// back() unchecked: "p1.c2" gives "p1" and "c2", "p1" only itself.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::string::size_type start = 0;
    while (true) {
        const auto end = text.find(separator, start);
        pieces.push_back(
            text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return pieces;
        start = end + 1;
    }
}

struct PulseBand {
    std::int64_t below; // the band holds ages strictly below this bound
    int low;
    int high;
};

// Bound of each table's closing row, which takes all ages the earlier rows leave.
constexpr std::int64_t rest = INT64_MAX;

constexpr PulseBand malePulse[] = {
    {36, 49, 81}, {46, 50, 82}, {56, 50, 83}, {66, 51, 81}, {rest, 50, 79}};
// Kept apart from the male table because the bounds differ: this one splits off ages below 26.
constexpr PulseBand femalePulse[] = {{26, 54, 84}, {36, 54, 82}, {46, 54, 84},
                                     {56, 54, 83}, {66, 54, 83}, {rest, 54, 84}};

struct HrvBand {
    std::int64_t below;
    double male;
    double female;
};

constexpr HrvBand hrvNorms[] = {{26, 86.5, 68.7},  {36, 66.0, 55.7}, {46, 50.4, 45.6},
                                {56, 39.6, 41.7},  {66, 32.1, 32.5}, {76, 30.6, 24.8},
                                {rest, 33.1, 25.5}};

struct AgeGroup {
    std::int64_t below;
    int lower;
    std::optional<int> upper;
};

const AgeGroup ageGroups[] = {{20, 13, 19}, {25, 20, 24}, {30, 25, 29}, {35, 30, 34},
                              {40, 35, 39}, {45, 40, 44}, {50, 45, 49}, {55, 50, 54},
                              {60, 55, 59}, {70, 60, 69}, {80, 70, 79}, {rest, 80, std::nullopt}};

// Rows must stay in ascending order of their bound, since the first match wins: age 36 fails 36 <
// 36 and falls to the row bounded by 46.
template <class Band, std::size_t N> const Band& bandFor(const Band (&bands)[N], std::int64_t age) {
    for (const auto& band : bands)
        if (age < band.below) return band;
    // Reached only by an age equal to INT64_MAX, which is not strictly below the closing bound.
    return bands[N - 1];
}

void printText(std::ostream& out, const char* name, const std::optional<std::string>& value) {
    out << name << '=' << (value ? "\"" + *value + "\"" : std::string("nil")) << ' ';
}

} // namespace

std::pair<int, int> VitaluneUser::normalRestingPulseRange() const {
    if (!gender || !age) return {0, 0};
    const auto& band =
        *gender == Gender::male ? bandFor(malePulse, *age) : bandFor(femalePulse, *age);
    return {band.low, band.high};
}

double VitaluneUser::ageNormHrv() const {
    if (!gender || !age) return 0;
    const auto& band = bandFor(hrvNorms, *age);
    return *gender == Gender::male ? band.male : band.female;
}

std::pair<int, int> VitaluneUser::hrvNormRange() const {
    const double norm = ageNormHrv();
    // A man of 40 has the norm 50.4, so 11.34 and 50.4 become (11, 51).
    return {static_cast<int>(std::floor(norm * 0.225)), static_cast<int>(std::ceil(norm))};
}

std::pair<int, std::optional<int>> VitaluneUser::ageGroup() const {
    // The upper bound here is a present 0, unlike the empty one of the open-ended last group.
    if (!age) return {0, 0};
    const auto& group = bandFor(ageGroups, *age);
    return {group.lower, group.upper};
}

VitaluneUser::TextList VitaluneUser::reportedCommentIDs() const {
    TextList ids;
    if (!reportedPathListCommentIDs) return ids;
    for (const auto& path : *reportedPathListCommentIDs)
        ids.push_back(split(path, '.').back());
    return ids;
}

int VitaluneUser::reportedCommentsCount(const std::string& postID) const {
    if (!reportedPathListCommentIDs) return 0;
    int count = 0;
    // Compares the whole first piece, so "p1" does not count "p10.c3".
    for (const auto& path : *reportedPathListCommentIDs)
        if (split(path, '.').front() == postID) ++count;
    return count;
}

std::ostream& operator<<(std::ostream& out, const VitaluneUser& user) {
    out << "VitaluneUser{";
    printText(out, "id", user.id);
    printText(out, "userId", user.userId);
    printText(out, "email", user.email);
    out << "token=" << (user.token ? "<set>" : "nil") << ' ';
    // -1 marks an absent value, as enum cases are printed by number.
    out << "unitSystem=" << (user.unitSystem ? static_cast<int>(*user.unitSystem) : -1) << ' ';
    out << "gender=" << (user.gender ? static_cast<int>(*user.gender) : -1) << ' ';
    out << "age=" << (user.age ? std::to_string(*user.age) : "nil") << ' ';
    out << "race=" << (user.race ? std::string(rawValue(*user.race)) : "nil") << ' ';
    printText(out, "weight", user.weight);
    printText(out, "height", user.height);
    out << "avatarIndex=" << (user.avatarIndex ? std::to_string(*user.avatarIndex) : "nil") << ' ';
    out << "symptoms=" << (user.symptoms ? user.symptoms->size() : 0) << '}';
    return out;
}
