#pragma once
// The comparison card: a white rounded card with an icon and a title over a separator, then either
// the user's value, the sentence of the share of a population (all users, men or women of an age
// range) it is higher or lower than and the population's distribution with the user's group
// marked, or, with no distribution, the block that asks for a measurement. The caller sets the
// icon, the title and the value's text; the card places the value in the distribution. Made with
// make<ComparisonCardView>(); main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Reusable/TitleDescriptionView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Comparison/CSVParser.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/BarChart/ComparisonBarChartView.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class ComparisonCardView : public AppSubView {
public:
    // Whether the sentence names the users above the user or those below.
    enum class Wording { lowerThan, higherThan };

    ComparisonCardView();
    explicit ComparisonCardView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "ComparisonCardView"; }

    const std::shared_ptr<UIImageView> iconImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIImageView> arrowImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UIImageView> separateImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UIStackView> graphContentStackView =
        Foundation::makeShared<UIStackView>();
    const std::shared_ptr<TitleDescriptionView> percentageView;
    const std::shared_ptr<TitleDescriptionView> noMeasurementView;
    const std::shared_ptr<ComparisonBarChartView> graphView;

    // The symbol the empty block shows above its text (a private-use character of the app's
    // font, drawn by the text engine as the matching icon).
    static constexpr const char* noMeasurementSymbol = "\xF4\x80\x85\xB5";

    // The age range's text: "25 - 29", or "80+" for a range without an upper age.
    [[nodiscard]] static std::string ageBandText(std::int64_t lowerAge,
                                                 std::optional<std::int64_t> upperAge);
    // The user's group: the first group whose key is at least `value`; after the last group when
    // `value` is above every key or not a number.
    [[nodiscard]] static std::size_t position(const std::vector<CSVParser::Entry>& distribution,
                                              double value);
    // The number the sentence names: the share of users in the groups before `position` (as a
    // percentage), or 100 less it with the lower-than wording, rounded; 0 without users.
    [[nodiscard]] static std::int64_t percentage(const std::vector<CSVParser::Entry>& distribution,
                                                 std::size_t position, Wording wording);
    // The localised phrase with every "{value}" replaced by `number` and then every "{percent}"
    // by "%".
    [[nodiscard]] static std::string phrase(Wording wording, std::int64_t number);

    // No groups: the empty block alone (the sentence and the chart keep what they showed).
    // Otherwise the sentence (the phrase in semibold), "<phrase> <title> <age text>", and the
    // chart with the user's group marked (none after the last group).
    void configure(const std::vector<CSVParser::Entry>& distribution, std::int64_t lowerAge,
                   std::optional<std::int64_t> upperAge, Wording wording, const std::string& title,
                   double value);

protected:
    void setupViews() override;
    void setup() override;
};
