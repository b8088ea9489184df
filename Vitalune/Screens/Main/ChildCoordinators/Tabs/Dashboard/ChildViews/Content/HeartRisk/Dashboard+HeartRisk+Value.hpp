#pragma once
// A heart-risk tile: a title over a large percentage coloured by how high the risk is, a neutral
// percentage, or a question mark. Made with make<ValueView>(title); main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HeartRisk/Dashboard+HeartRisk.hpp"

#include <string>

class DashboardView::HeartRiskView::ValueView : public AppSubView {
public:
    // `title` is already localised.
    explicit ValueView(std::string title);

    [[nodiscard]] std::string className() const override { return "ValueView"; }

    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> valueLabel = Foundation::makeShared<UILabel>();

    // Green below 5 %, orange below 20 %, red from there, by the unrounded risk.
    void showUserRisk(double risk);
    void showOptimal(double risk);
    void showQuestionMark(const UIColor& backgroundColor, const UIColor& textColor);

    // The risk rounded to one decimal (halves away from zero) with the percent sign ("5.0%").
    [[nodiscard]] static std::string riskText(double risk);

protected:
    void setupViews() override;
    void setup() override;

private:
    void show(const std::string& text, const UIColor& background, const UIColor& textColor);

    std::string title_;
};
