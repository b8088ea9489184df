/*
 * Answers a segmented control's questions with fixed content: two segments, their localised
 * titles, and the one colour given at construction for the selector and for both bounce
 * directions.
 */
#include "Vitalune/Reusable/GenderSegmentsDataSource.hpp"

#include "Vitalune/Core/Coordinators/BaseCoordinator.hpp"
#include "Vitalune/Extensions/Localized.hpp"

int GenderSegmentsDataSource::numberOfSegmentsInSegmentedControl(QWFluidSegmentedControl&) {
    return 2;
}

std::optional<std::string>
GenderSegmentsDataSource::titleForSegmentAtIndex(QWFluidSegmentedControl&, int index) {
    if (index == 0) return localized("common_words_male");
    if (index == 1) return localized("common_words_female");
    // An index other than 0 or 1 has no title, so a larger segment count needs a title here too.
    return std::nullopt;
}

std::optional<std::vector<UIColor>>
GenderSegmentsDataSource::gradientColorsForSelectedSegmentAtIndex(QWFluidSegmentedControl&, int) {
    // A single entry, whatever the index: both segments get the same colour.
    return std::vector<UIColor>{selectedColor_};
}

std::optional<std::vector<UIColor>>
GenderSegmentsDataSource::gradientColorsForBounce(QWFluidSegmentedControl&, Bounce bounce) {
    if (bounce != Bounce::left && bounce != Bounce::right)
        fatalProgrammingError("a segmented control bounces only left or right");
    return std::vector<UIColor>{selectedColor_};
}
