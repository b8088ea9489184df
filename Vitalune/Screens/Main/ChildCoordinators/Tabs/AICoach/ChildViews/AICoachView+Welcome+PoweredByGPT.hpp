#pragma once
// The welcome block's powered-by line: "Powered by", a 24-point mark and the name, in one row
// exactly as wide as its content. Made with make<PoweredByGPTView>(); main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/AICoach/ChildViews/AICoachView+Welcome.hpp"

namespace AICoachView {

class WelcomeView::PoweredByGPTView : public AppView {
public:
    PoweredByGPTView();

    [[nodiscard]] std::string className() const override {
        return "AICoachView.WelcomeView.PoweredByGPTView";
    }

    const std::shared_ptr<UILabel> part1Label = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIImageView> logoImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> part2Label = Foundation::makeShared<UILabel>();

protected:
    void setupViews() override;
    void setup() override;
};

} // namespace AICoachView
