#pragma once
// The device-choice list's title row: one centred line. Fixed content. Main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UICollectionReusableView.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/FakedoorStart/FakedoorStartView.hpp"

#include <memory>

class FakedoorStartView::TitleCell : public UICollectionViewCell {
public:
    TitleCell();
    explicit TitleCell(const CGRect& frame);
    [[nodiscard]] std::string className() const override { return "TitleCell"; }
    void willMoveToSuperview(UIView* newSuperview) override;

    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();

private:
    // Lays the content view out, once, when the cell first goes into the list.
    void build();
    bool built_ = false;
};
