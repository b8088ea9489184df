#pragma once
// The workout screen's last card: the active kilocalories and the distance in two grey rows, in a
// white card 190 pt high. Main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"

#include <memory>
#include <string>

class HKWorkoutItem;

namespace ActivityWorkoutView {

// A distance in metres as the card shows it: rounded to hundredths, the shortest text that reads
// back the same with a decimal point, and " m" (5000 gives "5000.0 m", 5012.346 "5012.35 m").
[[nodiscard]] std::string distanceText(double metres);

class OtherView : public AppSubView {
public:
    // One grey row: a title at the left, its value at the right.
    class ItemView : public AppSubView {
    public:
        ItemView();
        [[nodiscard]] std::string className() const override { return "OtherView.ItemView"; }

        const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
        const std::shared_ptr<UILabel> valueLabel = Foundation::makeShared<UILabel>();

    protected:
        void setup() override;
    };

    OtherView();
    [[nodiscard]] std::string className() const override { return "OtherView"; }

    const std::shared_ptr<UIView> contentView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UIView> lineView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UIImageView> iconImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    std::shared_ptr<ItemView> activeKilocaloriesItemView;
    std::shared_ptr<ItemView> distanceItemView;

    void configure(const HKWorkoutItem& item);

protected:
    void setup() override;
};

} // namespace ActivityWorkoutView
