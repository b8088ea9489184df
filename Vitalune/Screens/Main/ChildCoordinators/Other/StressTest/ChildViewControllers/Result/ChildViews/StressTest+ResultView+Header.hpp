#pragma once
// The result screen's fixed header: the title "Vitalune Stress Test" and the info button, over a
// clear background while the content rests at its start, white with a 1-pt line at its bottom
// once the content has scrolled under it. Its height is its own (96 pt with a notch, else 80).
// Owned by the result view; main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"

#include "UIKit/UIButton.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"

#include <memory>

class StressTestResultHeaderView : public AppSubView {
public:
    using AppSubView::AppSubView;

    enum class Style { default_, scroll };

    // 96 pt on a phone with a notch, 80 otherwise.
    [[nodiscard]] static CGFloat height();

    Style style = Style::default_;
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIButton> infoButton = Foundation::makeShared<UIButton>();
    const std::shared_ptr<UIImageView> separateImageView = Foundation::makeShared<UIImageView>();

    // default: clear, no line; scroll: white with the line.
    void setStyle(Style newStyle);

protected:
    void setupViews() override;
    void setup() override;
};
