#pragma once
// The three choice questions (treatment, diabetes, smoking), one family: stacked answer buttons,
// none preselected and no continue button; a tap blocks the answers, selects the tapped one (it
// pops), and 330 ms later unblocks them and sends the answer. The smoker question alone has a
// tip. Main queue only.

#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/ChildViews/Steps/HeartRiskTest+StepContainer+Controls.hpp"

#include "UIKit/UIStackView.hpp"

#include <string_view>
#include <vector>

namespace HeartRiskTest {

class ChoiceTileView : public TileView {
public:
    using ClinicData = VitaluneRisk::StepUserParameters::ClinicData;
    struct Answer {
        std::string_view key;
        // Sets the step's own clinic field to this answer's value.
        void (*apply)(ClinicData&) = nullptr;
    };

    ChoiceTileView(std::string_view titleKey, std::vector<Answer> answers,
                   std::string_view tipKey = {});

    const std::string_view titleKey;
    const std::vector<Answer> answers;
    // The answer buttons, top to bottom.
    const std::vector<std::shared_ptr<AnswerButton>> buttons;
    // Made on first use.
    [[nodiscard]] const std::shared_ptr<UIStackView>& stackView();
    // Only with a tip key.
    const std::shared_ptr<UILabel> tipLabel;

    [[nodiscard]] std::string title() const override;
    void bindAnswer(const std::shared_ptr<AnswerButton>& button, const Answer& answer);
    void selectAnswer(const std::shared_ptr<AnswerButton>& button);

protected:
    void setupViews() override;
    void setup() override;

private:
    std::shared_ptr<UIStackView> stackView_;
};

// "heart_risk_do_take_medicine": yes / no.
class HighBPView : public ChoiceTileView {
public:
    HighBPView();
    [[nodiscard]] const std::shared_ptr<AnswerButton>& yesButton() const { return buttons[0]; }
    [[nodiscard]] const std::shared_ptr<AnswerButton>& noButton() const { return buttons[1]; }
};
// "heart_risk_do_have_diabetes": yes / no.
class DiabetsView : public ChoiceTileView {
public:
    DiabetsView();
    [[nodiscard]] const std::shared_ptr<AnswerButton>& yesButton() const { return buttons[0]; }
    [[nodiscard]] const std::shared_ptr<AnswerButton>& noButton() const { return buttons[1]; }
};
// "heart_risk_are_you_smoke": yes / never / former, with the smoker tip.
class SmokerView : public ChoiceTileView {
public:
    SmokerView();
    [[nodiscard]] const std::shared_ptr<AnswerButton>& yesButton() const { return buttons[0]; }
    [[nodiscard]] const std::shared_ptr<AnswerButton>& neverButton() const { return buttons[1]; }
    [[nodiscard]] const std::shared_ptr<AnswerButton>& formerButton() const { return buttons[2]; }
};

} // namespace HeartRiskTest
