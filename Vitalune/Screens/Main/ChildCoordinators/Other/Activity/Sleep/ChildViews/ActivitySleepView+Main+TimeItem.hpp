#pragma once
// One large figure of the sleep screens: an icon over a big white value over a faint title, 90 pt
// high and as wide as its labels. Built once with its texts; main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"

#include <memory>
#include <string>

class UIImage;

namespace ActivitySleepView::MainView {

class TimeItem : public AppSubView {
public:
    TimeItem(std::shared_ptr<UIImage> image, const std::string& value, const std::string& title);

    [[nodiscard]] std::string className() const override { return "TimeItem"; }

    const std::shared_ptr<UIImageView> iconImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> valueLabel = Foundation::makeShared<UILabel>();

protected:
    void setupViews() override;
    void setup() override;
};

} // namespace ActivitySleepView::MainView
