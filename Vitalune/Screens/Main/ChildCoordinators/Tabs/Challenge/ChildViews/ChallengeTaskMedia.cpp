/*
 * Maps each media kind to an asset name and an English caption, both string literals, so the
 * returned pointers stay valid for the whole run.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Challenge/ChildViews/ChallengeTaskMedia.hpp"

ChallengeTaskMedia challengeTaskMedia(ChallengeConfig::ChallengeTaskMediaActionType type) {
    using Type = ChallengeConfig::ChallengeTaskMediaActionType;
    switch (type) {
    case Type::howHrvWorks:
        return {"Challenge/img_watch_video_challenge", "Watch a video on how our app works"};
    case Type::diet: return {"Challenge/img_diet_challenge", "Good and bad fats"};
    case Type::sodiumIntake:
        return {"Challenge/img_sodium_challenge", "How much sodium should I eat per day?"};
    case Type::workout: return {"Challenge/img_do_workout_challenge", "Best workout for a healthy heart"};
    }
    // Reached only by a value outside the listed kinds, which gets the video picture and no
    // caption.
    return {"Challenge/img_watch_video_challenge", ""};
}
