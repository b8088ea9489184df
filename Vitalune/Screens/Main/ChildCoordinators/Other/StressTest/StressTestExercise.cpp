/*
 * Maps an exercise type to its fixed picture name and texts; both functions test for active and
 * treat anything else as the cool-down, so a type added to the enum would get the cool-down's
 * content without a compile error.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/StressTestExercise.hpp"

StressTestExercise::InfoAlertContent StressTestExercise::infoAlertContent(ExerciseType type) {
    if (type == ExerciseType::active)
        return {"Stress/Exercise/ico_active", "Active Heart Rate",
                "Now, we need to measure your active heart rate."};
    return {"Stress/Exercise/ico_cool_down", "Cool Down",
            "Now, we need another heart rate to measure the difference."};
}

StressTestExercise::CompletedContent StressTestExercise::completedContent(ExerciseType type) {
    if (type == ExerciseType::active) return {"Stress/Exercise/ico_active_completed", "Active State"};
    return {"Stress/Exercise/ico_cool_down_completed", "Cool Down State"};
}
