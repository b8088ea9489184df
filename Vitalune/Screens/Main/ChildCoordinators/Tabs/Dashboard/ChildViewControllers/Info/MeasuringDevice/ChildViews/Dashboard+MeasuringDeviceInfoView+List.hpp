#pragma once
// The measuring-device sheet's list of supported devices: three bullet lines in a centred column
// 0.85 of the width, the last a link line (in the link colour with an information icon behind
// its text) whose button the sheet binds. Each line is covered by a transparent button; lines
// nobody binds do nothing. Fixed content; main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Extensions/UIKit/BounceBottomButton.hpp"

#include <memory>
#include <string>

namespace DashboardView::MesuringDeviceInfoViewParts {

// One bullet line: a 4-point dot, its one-line text 10 points right of it and, for a link line,
// an 18-point information icon 10 points behind the text.
class ListItemView : public AppSubView {
public:
    ListItemView(const std::string& title, bool isButton);
    [[nodiscard]] std::string className() const override { return "ItemView"; }

    const std::shared_ptr<UIImageView> circleImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIImageView> infoImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UIButton> button = Foundation::makeShared<UIButton>();
    const bool isButton;

protected:
    void setup() override;
};

class ListView : public AppSubView {
public:
    using ItemView = ListItemView;

    ListView();
    [[nodiscard]] std::string className() const override { return "ListView"; }

    const std::shared_ptr<ItemView> step1View;
    const std::shared_ptr<ItemView> step2View;
    const std::shared_ptr<ItemView> step3View;
    const std::shared_ptr<UIStackView> stackView = Foundation::makeShared<UIStackView>();

protected:
    void setup() override;
};

// The connect button, 56 points high, inset 20 from both sides.
class ConnectView : public AppSubView {
public:
    ConnectView();
    [[nodiscard]] std::string className() const override { return "ConnectView"; }

    const std::shared_ptr<BounceBottomButton> connectButton =
        Foundation::makeShared<BounceBottomButton>();

protected:
    void setup() override;
};

} // namespace DashboardView::MesuringDeviceInfoViewParts
