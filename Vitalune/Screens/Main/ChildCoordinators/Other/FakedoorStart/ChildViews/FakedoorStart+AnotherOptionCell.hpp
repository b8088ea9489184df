#pragma once
// A further-option row of the device-choice list: its text, with an arrow at the right for an
// option that leads on, on a rounded card with a thin light-gray border. Set by
// configure(type:). Main queue only.

#include "UIKit/UICollectionReusableView.hpp"
#include "Vitalune/Reusable/ImageLabelView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/FakedoorStart/FakedoorStartView.hpp"

#include <memory>

class FakedoorStartView::AnotherOptionCell : public UICollectionViewCell {
public:
    AnotherOptionCell();
    explicit AnotherOptionCell(const CGRect& frame);
    [[nodiscard]] std::string className() const override { return "AnotherOptionCell"; }
    void willMoveToSuperview(UIView* newSuperview) override;

    void configure(AnotherOptionCellType type);

    const std::shared_ptr<ImageLabelView> titleView;

private:
    // Lays the content view out, once, when the cell first goes into the list.
    void build();
    bool built_ = false;
};
