#pragma once
// The ten steps of the onboarding quiz, their kinds and texts: seven single-choice questions, two
// section pages with an animation, and the closing page. An answer is reported as a QuizData: the
// step and the answer's position. Values; any thread.

#include <cstddef>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

enum class QuizStep : int {
    step1 = 1,
    step2,
    step3,
    step4,
    step5,
    step6,
    step7,
    step8,
    step9,
    step10
};

enum class QuizStepKind { question, section, loader };

// 1…10 give their step; any other number none.
[[nodiscard]] std::optional<QuizStep> quizStepFromRawValue(int rawValue);
[[nodiscard]] inline int rawValue(QuizStep step) {
    return static_cast<int>(step);
}
[[nodiscard]] QuizStepKind kind(QuizStep step);
// The step whose raw value is one higher; none after step10.
[[nodiscard]] std::optional<QuizStep> next(QuizStep step);
[[nodiscard]] std::string title(QuizStep step);
// The answers of a question step in display order (the position is the tag); none for others.
[[nodiscard]] std::vector<std::string> answers(QuizStep step);
// A section step's subtitle, footer and animation resource; empty texts for the others.
struct QuizSection {
    std::string subtitle;
    std::string footer;
    std::string animation;
};
[[nodiscard]] QuizSection section(QuizStep step);

std::ostream& operator<<(std::ostream& out, QuizStep step);

// An answer: the page it was given on and its 0-based position (a section's continue sends 0).
struct QuizData {
    QuizStep step = QuizStep::step1;
    int tag = 0;

    bool operator==(const QuizData&) const = default;
};

std::ostream& operator<<(std::ostream& out, const QuizData& data);

template <> struct std::hash<QuizData> {
    std::size_t operator()(const QuizData& data) const noexcept {
        const std::size_t h = std::hash<int>()(rawValue(data.step));
        return h ^ (std::hash<int>()(data.tag) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2));
    }
};
