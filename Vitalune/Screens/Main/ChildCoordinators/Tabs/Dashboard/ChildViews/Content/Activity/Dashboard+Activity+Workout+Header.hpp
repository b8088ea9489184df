#pragma once
// The header of the dark cards: a faint date line, a large white title with a circled arrow at its
// right, and a hairline rule 15 pt under the title (its bottom there, or on the last-measurement
// card its top); as tall as that content. The workout part
// shows it with the workout title; the sleep part and the last-measurement card use it with their
// own titles. The owner writes the date line. Main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Workout.hpp"

#include <memory>
#include <string>

class DashboardView::ActivityBlackView::WorkoutView::HeaderView : public AppSubView {
public:
    HeaderView();

    [[nodiscard]] std::string className() const override { return "HeaderView"; }

    const std::shared_ptr<UILabel> dateLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIImageView> iconImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UIImageView> lineImageView = Foundation::makeShared<UIImageView>();

    // White semibold 14, left-aligned, at alpha 0.5.
    static void styleDateLabel(UILabel& label);

protected:
    // Which edge of the rule lies 15 pt under the title.
    enum class RuleEdge { bottom, top };

    // A header titled with the text of `titleKey`.
    explicit HeaderView(const std::string& titleKey, RuleEdge ruleEdge = RuleEdge::bottom);

    void setupViews() override;
    void setup() override;

private:
    std::string titleKey_;
    RuleEdge ruleEdge_;
};
