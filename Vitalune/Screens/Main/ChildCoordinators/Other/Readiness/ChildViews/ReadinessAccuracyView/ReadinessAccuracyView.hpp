#pragma once
// The accuracy strip of the readiness score: a title, five dots of which as many are lit as the
// stored accuracy reaches in steps of 20 %, and the accuracy in percent with a help icon. It reads
// the stored record on update(). Its greys are those of light screens; a dark card gives it a
// light colour of its own. Made with make<ReadinessAccuracyView>(); main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Reusable/ImageLabelView.hpp"

#include <optional>

class ReadinessAccuracyView : public AppSubView {
public:
    ReadinessAccuracyView();
    explicit ReadinessAccuracyView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "ReadinessAccuracyView"; }

    const std::shared_ptr<UIStackView> stackView = Foundation::makeShared<UIStackView>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIStackView> dotsStackView = Foundation::makeShared<UIStackView>();
    const std::shared_ptr<ImageLabelView> percentView;
    const std::shared_ptr<UIStackView> helpStackView = Foundation::makeShared<UIStackView>();

    // Shows the stored accuracy (0 when nothing readable is stored).
    void update();
    // Five new dots; dot i is lit when 20 x i is below `percentage`.
    void updateDots(long long percentage);
    // One colour for the title, the percent, the help icon and the dots (an unlit dot at a
    // quarter of it), in place of the greys.
    void setContentColor(const UIColor& color);

protected:
    void setup() override;

private:
    std::optional<UIColor> dotColor_;
};
