#pragma once
// The result screen's fixed bar: the centred title "common_result" and the close button, over a
// 1-pt line along its bottom. It only holds its style and the close button's wish to be hidden;
// the root view applies both and observes the button. 96 pt high with a notch, else 80. Made with
// make<HeaderView>(); main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"

#include <memory>

namespace HRVResult {

class HeaderView : public AppSubView {
public:
    // `default_`: content at its top, transparent bar; `scroll`: content scrolled, solid bar.
    enum class Style { default_, scroll };

    HeaderView();

    [[nodiscard]] std::string className() const override { return "HeaderView"; }

    // The bar's height on this device: 96 with a notch, else 80.
    [[nodiscard]] static CGFloat height();

    Style style = Style::default_;
    bool closeButtonHidden = false;
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIButton> closeButton =
        Foundation::makeShared<UIButton>(UIButton::ButtonType::system);
    const std::shared_ptr<UIImageView> separateImageView = Foundation::makeShared<UIImageView>();

protected:
    void setupViews() override;
    void setup() override;
};

} // namespace HRVResult
