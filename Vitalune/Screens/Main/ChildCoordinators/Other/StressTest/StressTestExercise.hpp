#pragma once
// The exercise a stress-test step shows: the active exercise with its looping video layer and a
// still of its first frame, or the cool-down with its picture. The per-type texts of the
// measuring screen's info alert and completed sheet are fixed English texts. A plain value; the
// layer and the picture are shared, main queue only.

#include <memory>
#include <string>

class AVPlayerLayer;
class UIImage;

struct StressTestExercise {
    enum class ExerciseType { active, coolDown };

    // The info alert of the measuring screen: picture, title and description.
    struct InfoAlertContent {
        std::string image;
        std::string title;
        std::string description;
        bool operator==(const InfoAlertContent&) const = default;
    };
    // The completed sheet of the measuring screen: picture and title.
    struct CompletedContent {
        std::string image;
        std::string title;
        bool operator==(const CompletedContent&) const = default;
    };

    [[nodiscard]] static InfoAlertContent infoAlertContent(ExerciseType type);
    [[nodiscard]] static CompletedContent completedContent(ExerciseType type);

    ExerciseType type = ExerciseType::active;
    std::shared_ptr<AVPlayerLayer> layer;
    std::shared_ptr<UIImage> thumbnail;
};
