#pragma once
// A share target's button on the share sheet: a bordered, clipped row with a 36-pt image and a
// title, springing when pressed. The sheet sets its title, image and corners. Main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Extensions/UIKit/BouncingButton.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Share/ChildViews/ShareView+InfoView.hpp"

#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"

#include <memory>
#include <optional>
#include <string>

class ShareView::InfoView::ShareButton : public BouncingButton {
public:
    ShareButton();

    [[nodiscard]] std::string className() const override { return "ShareButton"; }

    // Stores and shows the title and the image, adding the two subviews the first time.
    void set(std::string title, std::shared_ptr<UIImage> image);

    std::shared_ptr<UIImage> customImage;
    std::optional<std::string> customTitle;
    const std::shared_ptr<UIImageView> customImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> customTitleLabel = Foundation::makeShared<UILabel>();

private:
    bool installed_ = false;
};
