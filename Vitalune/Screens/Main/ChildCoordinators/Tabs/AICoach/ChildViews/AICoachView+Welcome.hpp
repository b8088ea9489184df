#pragma once
// The block that greets the user at the top of the coach chat: the animated coach logo (started
// 0.25 s after the first drawing and again whenever the app becomes active), the title, the
// invitation, the notice that the coach gives no medical advice with its styled "terms of use",
// and the powered-by line. termsButton lies over the end of the notice; the screen's controller
// opens the terms page on its taps. Made with make<WelcomeView>(); main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Components/Controls/KXHyperLabel.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"

#include "UIKit/UIButton.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"

#include <memory>
#include <string>

namespace AICoachView {

class WelcomeView : public AppSubView {
public:
    class PoweredByGPTView;

    WelcomeView();

    [[nodiscard]] std::string className() const override { return "AICoachView.WelcomeView"; }

    // The notice's text: a line break before "terms of use" only on an "iPhone 13".
    [[nodiscard]] static std::string termsText();

    const std::shared_ptr<UIImageView> imageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> subtitleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<KXHyperLabel> termsLabel;
    const std::shared_ptr<UIButton> termsButton = Foundation::makeShared<UIButton>();
    const std::shared_ptr<PoweredByGPTView> poweredByGPTView;
    [[nodiscard]] bool didOnce() const { return didOnce_; }

    void draw(const CGRect& rect) override;

protected:
    void setupViews() override;
    void setup() override;

private:
    bool didOnce_ = false;
};

} // namespace AICoachView
