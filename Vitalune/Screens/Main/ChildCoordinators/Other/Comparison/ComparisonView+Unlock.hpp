#pragma once
// The comparison screen's content block: a scrolling column of a description and six comparison
// cards (heart score, pulse, stress, energy, tension, HRV). Each configure averages the user's
// value of every card over the measurements, reads that card's table of the chosen group anew
// and gives the card the age range's distribution. Owned by the comparison screen's view; main
// queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"
#include "Vitalune/Reusable/OneTouchScrollView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Comparison/CSVParser.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Comparison/ComparisonCardView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Comparison/ComparisonView.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class ComparisonView::UnlockView : public AppSubView {
public:
    // One card's row: what it shows, where its table is and how it reads a measurement.
    struct Row {
        const char* icon;
        const char* titleKey;
        const char* quantity; // the table's quantity word ("Pulse")
        double (*value)(const HealthVariability&);
        enum class Unit { percent, bpm, hrv } unit;
        // Stress and energy tables are cut into groups after sorting their columns.
        bool sortsColumns;
        ComparisonCardView::Wording wording;
    };
    // score, pulse, stress, energy, tension, HRV.
    [[nodiscard]] static const std::vector<Row>& rows();
    // The column pairs sorted by column, then cut into the 15 groups of the distribution.
    [[nodiscard]] static std::vector<CSVParser::Entry>
    sortedDistribution(std::vector<CSVParser::Entry> pairs);

    UnlockView();
    explicit UnlockView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "ComparisonView.UnlockView"; }

    std::function<double(double)> calculateEnergy = [](double) { return 0.0; };
    std::function<double(double)> calculateStress = [](double) { return 0.0; };

    const std::shared_ptr<OneTouchScrollView> scrollView;
    const std::shared_ptr<UIStackView> stackView = Foundation::makeShared<UIStackView>();
    const std::shared_ptr<UILabel> descriptionLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<ComparisonCardView> scoreView;
    const std::shared_ptr<ComparisonCardView> pulseView;
    const std::shared_ptr<ComparisonCardView> stressView;
    const std::shared_ptr<ComparisonCardView> energyView;
    const std::shared_ptr<ComparisonCardView> tensionView;
    const std::shared_ptr<ComparisonCardView> hrvView;
    // In the rows' order.
    [[nodiscard]] std::vector<std::shared_ptr<ComparisonCardView>> cardViews() const;

    // No measurements, or the range (0, 0) the screen starts with: every card's empty block.
    // Otherwise every card from its table of the group, in the rows' order.
    void configure(const std::vector<HealthVariability>& healthVariabilities,
                   const AgeRange& comparisonAgeRange, ComparisonSegmentType selectedSegment);

    void layoutSubviews() override;

protected:
    void setupViews() override;
    void setup() override;

private:
    bool showsInsets_ = false;
};
