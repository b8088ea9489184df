#pragma once
// The bar at the top of the dashboard: a transparent navigation bar with the screen's title in
// the middle and the settings and Apple Health sync buttons on the right. Resting at the top it is
// clear and shows no title; once the content scrolls (`scroll` style) it turns white with the
// title and a thin separator. Each content design owns one and sets its style; it sends nothing
// itself. Made with make<HeaderView>(); main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/ViewControllers/ChildViews/AppBarButtonItem.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Header/Dashboard+Header+SyncButton.hpp"

#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UINavigationBar.hpp"

#include <memory>
#include <string>

namespace DashboardView {

class HeaderView : public AppSubView {
public:
    enum class Style { default_, scroll };

    HeaderView();
    explicit HeaderView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "HeaderView"; }

    // 90 points with a notch, else 64.
    [[nodiscard]] static CGFloat height();

    [[nodiscard]] Style style() const { return style_; }
    // Applies the style at once, on every assignment.
    void setStyle(Style style);

    const std::shared_ptr<UIImageView> separateImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<AppBarButtonItem> settingsNavButton;
    const std::shared_ptr<SyncButton> syncNavButton = SyncButton::make();
    // Made on first use.
    [[nodiscard]] const std::shared_ptr<UINavigationBar>& navBar();

protected:
    void setupViews() override;
    void setup() override;

private:
    Style style_ = Style::default_;
    std::shared_ptr<UINavigationBar> navBar_;
};

} // namespace DashboardView
