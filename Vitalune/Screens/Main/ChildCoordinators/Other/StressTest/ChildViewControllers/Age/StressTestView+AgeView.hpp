#pragma once
// The age step's view: "What’s your age?", why it is asked, a wheel of the ages 13…125, the note
// on the most accurate ages, "Continue" and a close button. Continue takes touches only for ages
// 13…80; a new selection fades the note and the button to the state's values over 0.2 s.
// Main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"

#include "Rx/Observable.hpp"
#include "Rx/PublishSubject.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIPickerView.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class BounceBottomButton;
class UIViewPropertyAnimator;

// The wheel of the age step: one component, one row per text, rows shown by reusable row views
// (42 pt and 19 pt text on compact layouts, else 48 pt and 23 pt).
class StressTestAgePickerView : public UIView,
                                public UIPickerViewDataSource,
                                public UIPickerViewDelegate {
public:
    explicit StressTestAgePickerView(std::vector<std::string> items);
    // Wires the wheel to this view; call once after construction.
    void attach();

    const std::shared_ptr<UIPickerView> pickerView = Foundation::makeShared<UIPickerView>();
    const std::vector<std::string> items;
    // Each row a person picks.
    Rx::Observable<int> selectedRowObservable() const;

    int numberOfComponents(UIPickerView&) override { return 1; }
    int numberOfRowsInComponent(UIPickerView&, int) override {
        return static_cast<int>(items.size());
    }
    std::optional<std::string> titleForRow(UIPickerView&, int row, int) override;
    CGFloat rowHeightForComponent(UIPickerView&, int) override;
    std::shared_ptr<UIView> viewForRow(UIPickerView&, int row, int component,
                                       const std::shared_ptr<UIView>& reusing) override;
    void didSelectRow(UIPickerView&, int row, int component) override;

private:
    Rx::PublishSubject<int> selectedRow_;
};

class StressTestAgeView : public AppView {
public:
    using AppView::AppView;

    static constexpr std::int64_t firstAge = 13;
    static constexpr std::int64_t lastAge = 125;
    [[nodiscard]] static bool isValidAge(std::int64_t age) { return age >= 13 && age <= 80; }

    const std::shared_ptr<UIButton> closeButton = Foundation::makeShared<UIButton>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> subtitleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> errorLabel = Foundation::makeShared<UILabel>();
    std::shared_ptr<BounceBottomButton> continueButton;
    std::shared_ptr<StressTestAgePickerView> pickerView;

    // Selects the row of `age` (row 0 when none shows it) and applies its validity at once.
    void configure(std::int64_t age);
    // The selected row's age at each continue tap.
    [[nodiscard]] Rx::Observable<std::int64_t> selectedAge() const;
    // Applies the validity of the age of `row` with the 0.2 s fade.
    void updateAgeValidity(int row);

protected:
    void setupViews() override;
    void setup() override;

private:
    void applyValidity(bool valid);

    std::shared_ptr<UIViewPropertyAnimator> alphaAnimator_;
};
