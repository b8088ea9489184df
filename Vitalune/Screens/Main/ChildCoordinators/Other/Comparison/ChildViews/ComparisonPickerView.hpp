#pragma once
// The comparison screen's age-range picker: a translucent overlay with a toolbar (Cancel, Done)
// over a one-column wheel of twelve age ranges. The range of a preselected age and every range
// confirmed with Done are published on `selectedAgeRangeSubject`; Cancel publishes nothing and
// forgets a moved wheel. Shown it fades in while the toolbar and the wheel slide up by their
// heights (0.3 s); hidden it does the reverse (0.2 s) and then hides, unless it was shown again
// during the fade. The screen's view owns it; main queue only.

#include "Foundation/Shared.hpp"
#include "Rx/PublishSubject.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIPickerView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Comparison/ComparisonView.hpp"

#include <memory>
#include <string>
#include <vector>

class ComparisonView::ComparisonPickerView : public AppSubView,
                                             public UIPickerViewDataSource,
                                             public UIPickerViewDelegate {
public:
    static constexpr CGFloat toolbarHeight = 52;
    static constexpr double showDuration = 0.3;
    static constexpr double hideDuration = 0.2;

    // The twelve ranges in row order: 13-19, 20-24, ... 55-59, 60-69, 70-79, 80+.
    [[nodiscard]] static const std::vector<AgeRange>& ageRanges();
    // "13 - 19", or "80+".
    [[nodiscard]] static std::string rowTitle(const AgeRange& range);
    // The first row whose upper bound is absent or at least `age`; row 0 when none is.
    [[nodiscard]] static int row(std::int64_t age);

    ComparisonPickerView();
    explicit ComparisonPickerView(const CGRect& frame);

    [[nodiscard]] std::string className() const override {
        return "ComparisonView.ComparisonPickerView";
    }

    Rx::PublishSubject<AgeRange> selectedAgeRangeSubject;
    std::vector<AgeRange> pickerData;
    int selectedPickerIndex = 0;

    const std::shared_ptr<UIView> toolbarView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UIButton> cancelButton = Foundation::makeShared<UIButton>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIButton> doneButton = Foundation::makeShared<UIButton>();
    const std::shared_ptr<UIPickerView> pickerView = Foundation::makeShared<UIPickerView>();

    // Fills the ranges, picks the age's row, publishes its range and turns the wheel to it.
    void select(std::int64_t age);
    void show();
    void hide(bool animated);
    // Publishes the wheel's row (always, also unchanged) and hides; with no ranges only hides.
    void didTapDone();

    int numberOfComponents(UIPickerView&) override { return 1; }
    int numberOfRowsInComponent(UIPickerView&, int) override {
        return static_cast<int>(pickerData.size());
    }
    std::shared_ptr<NSAttributedString> attributedTitleForRow(UIPickerView&, int row,
                                                              int component) override;

protected:
    void setupViews() override;
    void setup() override;

private:
    void slide(CGFloat by);

    // Counts the shows and hides, so a fade's end hides the picker only when nothing came after.
    int transitions_ = 0;
};
