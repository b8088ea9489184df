#pragma once
// The large title at the top of the dashboard's scrolling content, standing in for the header's
// own title until the content scrolls. Its text is fixed at creation; its height follows the
// label. Made with make<ScreenTitleView>(); main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"

#include <memory>
#include <string>

namespace DashboardView {

class ScreenTitleView : public AppSubView {
public:
    ScreenTitleView();
    explicit ScreenTitleView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "ScreenTitleView"; }

    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();

protected:
    void setupViews() override;
    void setup() override;
};

} // namespace DashboardView
