#pragma once
// The race question: a wheel of the seven race titles, preselected from the profile (else
// "American"), a tip, and continue, which stays inactive until the wheel is touched and sends the
// picked race (white when the text matches none) 150 ms after the tap. Main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/ChildViews/Steps/HeartRiskTest+StepContainer+Controls.hpp"

namespace HeartRiskTest {

class RaceView : public TileView {
public:
    RaceView();

    const std::shared_ptr<PickerView> pickerView;
    const std::shared_ptr<UILabel> tipLabel = Foundation::makeShared<UILabel>();

    [[nodiscard]] std::string title() const override;
    void configure(const std::optional<VitaluneUser>& userProfile) override;

protected:
    void setupViews() override;
    void setup() override;
};

} // namespace HeartRiskTest
