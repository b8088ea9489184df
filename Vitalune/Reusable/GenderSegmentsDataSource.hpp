#pragma once
// The segments of a two-way gender selector on a QWFluidSegmentedControl: index 0 titled with
// the localised "common_words_male", index 1 with "common_words_female", and the selector (and
// its bounce) in one colour. Main queue only.

#include "Vitalune/Reusable/QWFluidSegmentedControl.hpp"

class GenderSegmentsDataSource : public QWFluidSegmentedControlDataSource {
public:
    explicit GenderSegmentsDataSource(UIColor selectedColor) : selectedColor_(selectedColor) {}

    int numberOfSegmentsInSegmentedControl(QWFluidSegmentedControl& control) override;
    std::optional<std::string> titleForSegmentAtIndex(QWFluidSegmentedControl& control,
                                                      int index) override;
    std::optional<std::vector<UIColor>>
    gradientColorsForSelectedSegmentAtIndex(QWFluidSegmentedControl& control, int index) override;
    // Stops the program for a direction that is neither of the control's two.
    std::optional<std::vector<UIColor>> gradientColorsForBounce(QWFluidSegmentedControl& control,
                                                                Bounce bounce) override;

private:
    UIColor selectedColor_;
};
