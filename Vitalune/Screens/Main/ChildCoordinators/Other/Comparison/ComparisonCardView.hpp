#pragma once
// The comparison card: a header (icon, caption, view-all arrow) over a separator, then either the
// user's standing among the users of an age band (a percentage, the sentence and the band's bar
// chart with the user's bar marked) or, with no bars, the take-a-measurement note. Its owner
// styles the header and sets the percentage's title. Made with make<ComparisonCardView>(); main
// queue only.

#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Reusable/TitleDescriptionView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Comparison/CSVParser.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/BarChart/ComparisonBarChartView.hpp"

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

    const std::shared_ptr<UIImageView> iconImageView = std::make_shared<UIImageView>();
    const std::shared_ptr<UILabel> titleLabel = std::make_shared<UILabel>();
    const std::shared_ptr<UIImageView> arrowImageView = std::make_shared<UIImageView>();
    const std::shared_ptr<UIImageView> separateImageView = std::make_shared<UIImageView>();
    const std::shared_ptr<UIStackView> graphContentStackView = std::make_shared<UIStackView>();
    const std::shared_ptr<TitleDescriptionView> percentageView;
    const std::shared_ptr<TitleDescriptionView> noMeasurementView;
    const std::shared_ptr<ComparisonBarChartView> graphView;

    // The band's age text: "25 - 29", or "80+" for a band without an upper age.
    [[nodiscard]] static std::string ageBandText(std::int64_t lowerAge,
                                                 std::optional<std::int64_t> upperAge);
    // The sentence for a share of users below the user's bar (0...100).
    [[nodiscard]] static std::string sentence(Wording wording, double percentBelow,
                                              const std::string& groupText, std::int64_t lowerAge,
                                              std::optional<std::int64_t> upperAge);

    // No bars: the note instead of the percentage and the chart. Otherwise the user's bar is the
    // first one whose score is not below `value` (the last when `value` is above every score); the
    // users of the bars before it give the share.
    void configure(const std::vector<CSVParser::Entry>& bars, std::int64_t lowerAge,
                   std::optional<std::int64_t> upperAge, Wording wording,
                   const std::string& groupText, double value);

protected:
    void setupViews() override;
    void setup() override;
};
