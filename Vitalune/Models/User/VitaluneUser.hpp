#pragma once
// The user's profile as a plain value: account identity, body data, the heart-risk clinic values,
// the avatar, the community bookkeeping and the chosen symptoms. Every field may be absent; a
// profile read from the store always has its id, clinic data, avatar and lists. Saving a profile
// leaves a stored value unchanged wherever the profile's field is absent (the account identity
// excepted). Printing a profile never shows its token.

#include "Vitalune/Models/Gender.hpp"
#include "Vitalune/Models/HeartRisk/Race.hpp"
#include "Vitalune/Models/User/UnitSystem.hpp"

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct UserStorageObject;

struct VitaluneUser {
    struct ClinicData {
        std::optional<std::int64_t> totalCholesterol;
        std::optional<std::int64_t> hdlc;
        std::optional<std::int64_t> systolicBP;
        std::optional<bool> isTreatedForHypertension;
        std::optional<SmokerStatus> smokerStatus;
        std::optional<bool> isDiabetes;

        bool operator==(const ClinicData&) const = default;
    };

    using TextList = std::vector<std::string>;

    std::optional<std::string> id;
    std::optional<std::string> userId;
    std::optional<std::string> email;
    std::optional<std::string> token;
    std::optional<UnitSystem> unitSystem;
    std::optional<Gender> gender;
    std::optional<std::int64_t> age;
    std::optional<Race> race;
    std::optional<std::string> weight;
    std::optional<std::string> height;
    std::optional<ClinicData> clinicData;
    std::optional<std::int64_t> avatarIndex;
    std::optional<TextList> reportedListPostIDs;
    std::optional<TextList> reportedPathListCommentIDs; // "<post id>.<comment id>"
    std::optional<TextList> likedListPostIDs;
    std::optional<TextList> likedListCommentIDs;
    std::optional<TextList> answeredListVoteIDs;
    std::optional<TextList> symptoms;

    VitaluneUser() = default;
    // The profile of a stored object; never fails. Defined with the stored object, in the storage
    // library.
    explicit VitaluneUser(const UserStorageObject& storageObject);

    // The normal resting pulse (low, high) in bpm for the gender and age; (0, 0) without either.
    [[nodiscard]] std::pair<int, int> normalRestingPulseRange() const;
    // The HRV norm (ms) for the gender and age; 0 without either.
    [[nodiscard]] double ageNormHrv() const;
    // (norm × 0.225 rounded down, norm rounded up).
    [[nodiscard]] std::pair<int, int> hrvNormRange() const;
    // The age group (lower, upper); the last group has no upper bound; (0, 0) without an age.
    [[nodiscard]] std::pair<int, std::optional<int>> ageGroup() const;
    // The last "."-separated piece of every reported comment path, in order.
    [[nodiscard]] TextList reportedCommentIDs() const;
    // How many reported comment paths start with `postID`.
    [[nodiscard]] int reportedCommentsCount(const std::string& postID) const;

    bool operator==(const VitaluneUser&) const = default;
};

std::ostream& operator<<(std::ostream& out, const VitaluneUser& user);
