#pragma once
// The three clinic-number questions, one design with different constants: a wheel of whole
// numbers on its start row, a tip, a not-sure text button that sends the step's fixed not-sure
// value at once, and continue, disabled at alpha 0.3 until the wheel is touched, which sends the
// picked number (the not-sure value for a text that is none) 150 ms after the tap. Main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/ChildViews/Steps/HeartRiskTest+StepContainer+Controls.hpp"

#include "UIKit/UIButton.hpp"
#include "UIKit/UIImageView.hpp"

#include <string_view>

namespace HeartRiskTest {

class NumericTileView : public TileView {
public:
    struct Constants {
        std::string_view titleKey;
        std::string_view tipKey;
        int first = 0;
        int last = 0;
        std::string_view startText;
        int notSureValue = 0;
        // Sets the step's own clinic field.
        void (*setValue)(VitaluneRisk::StepUserParameters::ClinicData&, int) = nullptr;
    };

    explicit NumericTileView(const Constants& constants);

    const Constants constants;
    const std::shared_ptr<PickerView> pickerView;
    const std::shared_ptr<UILabel> tipLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIButton> notSureButton =
        Foundation::makeShared<UIButton>(UIButton::ButtonType::system);
    const std::shared_ptr<UIImageView> notSureUnderlineView = Foundation::makeShared<UIImageView>();

    [[nodiscard]] std::string title() const override;
    // The answer carrying `value` in the step's field alone.
    [[nodiscard]] VitaluneRisk::StepUserParameters answer(int value) const;
    // The number of a row text; the not-sure value for one that is not a whole number.
    [[nodiscard]] int number(std::string_view text) const;

protected:
    void setup() override;
};

// Total cholesterol: 130…320 from "200", not sure 200.
class CholesterolView : public NumericTileView {
public:
    CholesterolView();
};
// HDL cholesterol: 20…100 from "45", not sure 100.
class HDLCholesterolView : public NumericTileView {
public:
    HDLCholesterolView();
};
// Systolic pressure: 90…200 from "130", not sure 130.
class SystolicBPView : public NumericTileView {
public:
    SystolicBPView();
};

} // namespace HeartRiskTest
