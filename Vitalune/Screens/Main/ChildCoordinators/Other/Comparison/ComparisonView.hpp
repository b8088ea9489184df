#pragma once
// The comparison screen's root view: a white header with the three-group segmented control and
// the age-range button, the content block of six comparison cards below it, and the age-range
// picker over everything. Choosing a group or an age range stores it, refreshes the content and
// reports the choice to analytics. Owned by its controller; main queue only.

#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Models/Storage/HealthVariability.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class BounceBottomButton;
class UISegmentedControl;

class ComparisonView : public AppView {
public:
    // The compared group; the segment index is the position in `allSegmentTypes`.
    enum class ComparisonSegmentType { all, male, female };
    static constexpr std::array<ComparisonSegmentType, 3> allSegmentTypes = {
        ComparisonSegmentType::all, ComparisonSegmentType::male, ComparisonSegmentType::female};
    // A range of ages: lower, and upper or none for that age and older.
    using AgeRange = std::pair<std::int64_t, std::optional<std::int64_t>>;

    class UnlockView;
    class ComparisonPickerView;

    // "all", "male", "female".
    [[nodiscard]] static std::string rawValue(ComparisonSegmentType type);
    // The segment's title key: "comparison_all", "comparison_male", "comparison_female".
    [[nodiscard]] static std::string titleKey(ComparisonSegmentType type);
    // The localised text of "heart_score_of_all_users", "…_males" or "…_females".
    [[nodiscard]] static std::string legendTitle(ComparisonSegmentType type);
    // "Comparison" + quantity + the raw value with its first letter upper-cased
    // ("ComparisonPulseMale").
    [[nodiscard]] static std::string tableName(const std::string& quantity,
                                               ComparisonSegmentType type);
    // The age button's title: "30-34", or "80+" for an open range.
    [[nodiscard]] static std::string ageButtonTitle(const AgeRange& range);

    ComparisonView();
    explicit ComparisonView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "ComparisonView"; }

    AgeRange comparisonAgeRange{0, 0};
    std::vector<HealthVariability> healthVariabilities;
    ComparisonSegmentType selectedSegment = ComparisonSegmentType::all;
    std::function<double(double)> calculateEnergy = [](double) { return 0.0; };
    std::function<double(double)> calculateStress = [](double) { return 0.0; };

    const std::shared_ptr<UIView> headerView;
    const std::shared_ptr<UISegmentedControl> segmentedControl;
    const std::shared_ptr<BounceBottomButton> ageButton;
    const std::shared_ptr<UnlockView> unlockView;
    const std::shared_ptr<ComparisonPickerView> pickerView;

    // Hands the two functions to the content block and configures it with the measurements, the
    // age range and the group.
    void refreshContent();
    // Index 1 is male, 2 female, any other all; refreshes and reports the switch.
    void didSelectSegment(int index);
    // Stores the range, titles the age button with it, refreshes and reports the choice.
    void didSelectAgeRange(const AgeRange& range);
    // Shows the age picker over the whole window, the tab bar included, so its wheel stands
    // clear of the bar and nothing below takes a touch while it is up.
    void showPicker();

    // Leaving the window, the view takes its picker back from it.
    void didMoveToWindow() override;

protected:
    void setupViews() override;
    void setup() override;

private:
    // The picker in `parent`, filling it.
    void placePicker(UIView& parent);
};
