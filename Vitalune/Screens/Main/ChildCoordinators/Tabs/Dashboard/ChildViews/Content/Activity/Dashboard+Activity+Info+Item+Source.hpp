#pragma once
// The Apple Health mark of an older activity card: a 24-pt template icon tinted "#DBE1E9" at the
// right of a 30-pt column. Main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIImageView.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Info+Item.hpp"

#include <memory>
#include <string>

class DashboardView::ActivityView::InfoView::ItemView::SourceView : public AppSubView {
public:
    SourceView();
    explicit SourceView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "SourceView"; }

    const std::shared_ptr<UIImageView> imageView = Foundation::makeShared<UIImageView>();

protected:
    void setupViews() override;
    void setup() override;
};
