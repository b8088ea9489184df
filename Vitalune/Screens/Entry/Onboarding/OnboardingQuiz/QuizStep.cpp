/*
 * Fixed tables turn a step into what its page shows: kind sorts the steps into page types, title
 * names them, and answers and section supply the rest of the content. Nothing is stored between
 * calls, and next walks the raw numbers, so their order is the order of the quiz. The switches
 * have to agree with each other: a step that kind calls a question needs answers, and one it calls
 * a section needs an entry in section.
 */
#include "Vitalune/Screens/Entry/Onboarding/OnboardingQuiz/QuizStep.hpp"

namespace {

// Narrow no-break space.
const std::string nnbsp = "\u202F";

} // namespace

std::optional<QuizStep> quizStepFromRawValue(int value) {
    // The check comes before the cast, which would turn 0 or 11 into a step with no enumerator.
    if (value < 1 || value > 10) return std::nullopt;
    return static_cast<QuizStep>(value);
}

QuizStepKind kind(QuizStep step) {
    switch (step) {
    case QuizStep::step4:
    case QuizStep::step8:
        return QuizStepKind::section;
    case QuizStep::step10:
        return QuizStepKind::loader;
    // Steps without a case above count as questions, here 1, 2, 3, 5, 6, 7 and 9; a newly added
    // step would join them.
    default:
        return QuizStepKind::question;
    }
}

std::optional<QuizStep> next(QuizStep step) {
    // step3 leads to 4 and so to step4; step10 leads to 11, which is out of range and ends the
    // chain.
    return quizStepFromRawValue(rawValue(step) + 1);
}

std::string title(QuizStep step) {
    switch (step) {
    case QuizStep::step1:
        return "How often do you feel unusually tired, even after restful sleep?";
    case QuizStep::step2:
        return "Have you experienced sudden shortness of breath or chest discomfort recently?";
    case QuizStep::step3:
        return "Which description best fits your daily diet?";
    case QuizStep::step4:
        return "Your Heart Deserves\na Little More Care";
    case QuizStep::step5:
        return "How do you typically handle daily stress?";
    case QuizStep::step6:
        // The no-break space keeps "conditions" and "or" on one line when the label wraps.
        return "Do you or your family have a history of heart conditions" + nnbsp +
               "or cardiovascular problems?";
    case QuizStep::step7:
        return "What's your biggest concern related to your heart health today?";
    case QuizStep::step8:
        return "You're Not Alone \u2014 And You\u2019re in Control";
    case QuizStep::step9:
        return "Which heart health benefit would help you most right now?";
    case QuizStep::step10:
        return "Almost there...";
    }
    return {};
}

// Reordering a list changes what a reported tag means: "Occasionally" is 2 in step1 but 1 in
// step2.
std::vector<std::string> answers(QuizStep step) {
    switch (step) {
    case QuizStep::step1:
        return {"Daily", "Several times a week", "Occasionally", "Rarely"};
    case QuizStep::step2:
        return {"Very Often", "Occasionally", "Rarely", "Never"};
    case QuizStep::step3:
        return {"Very Healthy", "Somewhat Healthy", "Unhealthy",
                "Don't" + nnbsp + "Pay" + nnbsp + "Attention"};
    case QuizStep::step5:
        return {"Exercise regularly", "Occasional exercise", "Avoid dealing with it",
                "Stress eating"};
    case QuizStep::step6:
        return {"Yes", "No", "Not sure"};
    case QuizStep::step7:
        return {"Heart attack", "High blood pressure", "Energy levels", "Longevity"};
    case QuizStep::step9:
        return {"Peace of mind", "Higher energy", "Reduced heart disease risk", "Longer lifespan"};
    default:
        return {};
    }
}

QuizSection section(QuizStep step) {
    if (step == QuizStep::step4)
        return {"A lot of users who felt the same low energy, occasional breathlessness, and "
                "unbalanced meals \u2014 noticed positive changes within few weeks.",
                "Let\u2019s build your personalized plan and take the first step toward a "
                "stronger heart.",
                "Quiz_step_4"};
    if (step == QuizStep::step8)
        return {"Many people face similar stress, family history, or heart concerns \u2014 and "
                "the first step is simply becoming aware.",
                "Small changes start with understanding what matters most to you.", "Quiz_step_8"};
    return {};
}

std::ostream& operator<<(std::ostream& out, QuizStep step) {
    return out << "step" << rawValue(step);
}

// step3 with tag 1 prints as QuizData{step3, 1}.
std::ostream& operator<<(std::ostream& out, const QuizData& data) {
    return out << "QuizData{" << data.step << ", " << data.tag << "}";
}
