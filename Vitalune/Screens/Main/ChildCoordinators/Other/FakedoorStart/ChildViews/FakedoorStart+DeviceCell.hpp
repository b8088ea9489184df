#pragma once
// A brand card of the device-choice list: the brand's picture over its name, on a rounded card
// with a thin light-gray border. Set by configure(type:). Main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UICollectionReusableView.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/FakedoorStart/FakedoorStartView.hpp"

#include <memory>

class FakedoorStartView::DeviceCell : public UICollectionViewCell {
public:
    DeviceCell();
    explicit DeviceCell(const CGRect& frame);
    [[nodiscard]] std::string className() const override { return "DeviceCell"; }
    void willMoveToSuperview(UIView* newSuperview) override;

    void configure(DeviceCellType type);

    const std::shared_ptr<UIImageView> deviceImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> deviceNameLabel = Foundation::makeShared<UILabel>();

private:
    // Lays the content view out, once, when the cell first goes into the list.
    void build();
    bool built_ = false;
};
