#pragma once
// The comparison card of the heart-score page: the share of people of the user's sex and age
// bracket whose heart score the user's latest one exceeds, as a large title, the group compared
// with below it, the group's distribution as bars with the user's bar highlighted, and a note.
// The distribution comes from the shipped table of the sex ("male" also without one), by the
// profile's age bracket; a table that is missing or holds nothing for the bracket leaves the card
// as it was. Made with make<ComparisonView>(); main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/HeartAge/Dashboard+DetailView+HeartAge.hpp"

#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"
#include "Vitalune/Reusable/TitleDescriptionView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/BarChart/ComparisonBarChartView.hpp"

#include <optional>
#include <string>

namespace DashboardView::DetailView {

class HeartScoreView::ComparisonView : public AppSubView {
public:
    ComparisonView();
    explicit ComparisonView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "ComparisonView"; }

    const std::shared_ptr<UIView> contentView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UIImageView> iconImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIView> topSeparatorView = Foundation::makeShared<UIView>();
    const std::shared_ptr<TitleDescriptionView> chartTitleView;
    const std::shared_ptr<ComparisonBarChartView> chartView =
        Foundation::makeShared<ComparisonBarChartView>();
    const std::shared_ptr<UIView> bottomSeparatorView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UILabel> chartDescriptionLabel = Foundation::makeShared<UILabel>();
    // Made with the card but not placed in it.
    const std::shared_ptr<UIView> chartContentView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UIStackView> chartStackView = Foundation::makeShared<UIStackView>();

    // No score counts as 0.
    void configure(const VitaluneUser& user, std::optional<int> heartScore);

    // "ComparisonHeartScoreMale" or "…Female": the female table for a woman, else the male one.
    [[nodiscard]] static std::string tableName(const VitaluneUser& user);
    // "lower - upper", or "lower+" for the open bracket.
    [[nodiscard]] static std::string ageText(const VitaluneUser& user);

protected:
    void setupViews() override;
    void setup() override;
};

} // namespace DashboardView::DetailView
