#pragma once
// The welcome card's badge: a lead-in, a large upper-case figure and a closing line, centred on
// three lines between two laurel branches that stand 3 points outside its frame. Static: takes no
// input and sends nothing. Made with make<>(); main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"

#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"

#include <array>
#include <memory>
#include <string>

class OnboardingViewWelcomeCellAchivementView : public AppSubView {
public:
    using AppSubView::AppSubView;

    [[nodiscard]] std::string className() const override { return "AchivementView"; }

    const std::shared_ptr<UILabel> firstLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> secondLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> thirdLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIImageView> imageLaurelLeftImageView =
        Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UIImageView> imageLaurelRightImageView =
        Foundation::makeShared<UIImageView>();

protected:
    // The three lines' texts: the "welcome_achivement_…" texts here.
    [[nodiscard]] virtual std::array<std::string, 3> texts() const;
    void setupViews() override;
    void setup() override;
};
