#pragma once
// One readiness help tip as an orange card over a dimmed backdrop, with a continue button that
// fades it away. The readiness screen's controller owns one, lays it over the whole navigation
// view and shows the tip it wants; every shown tip is reported. A view at alpha 0 takes no
// touches, so a hidden tip leaves the screen behind usable. Made with make<ReadinessTipView>();
// main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Models/ReadinessTipType.hpp"

#include <string>

// The localised title and description of a tip.
[[nodiscard]] std::string title(ReadinessTipType type);
[[nodiscard]] std::string description(ReadinessTipType type);

class ReadinessTipView : public AppSubView {
public:
    // Of each fade, in seconds.
    static constexpr double fadeDuration = 0.3;

    ReadinessTipView();
    explicit ReadinessTipView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "ReadinessTipView"; }

    const std::shared_ptr<UIView> backgroundView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UIView> contentView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> descriptionLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIButton> continueButton;

    // Reports the tip, fills the texts and fades the view in.
    void show(ReadinessTipType type);
    // Fades the view out.
    void hide();

protected:
    void setup() override;
};
