#pragma once
// The picture and the caption of each kind of a task's media tile.

#include "Vitalune/Services/Challenge/ChallengeConfig.hpp"

struct ChallengeTaskMedia {
    const char* image;
    const char* caption;
};

[[nodiscard]] ChallengeTaskMedia challengeTaskMedia(ChallengeConfig::ChallengeTaskMediaActionType type);
