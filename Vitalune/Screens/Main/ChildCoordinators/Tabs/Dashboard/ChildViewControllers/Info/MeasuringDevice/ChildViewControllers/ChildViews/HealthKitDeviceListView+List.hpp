#pragma once
// One titled list of the device list: the title over one row per device (icon and name), in the
// order given. Made with make<HealthKitDeviceListView::ListView>(title, items); main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Info/MeasuringDevice/ChildViewControllers/HealthKitDeviceListView.hpp"

#include <utility>
#include <vector>

class HealthKitDeviceListView::ListView : public AppSubView {
public:
    class ItemView;
    // A device: its icon (none shows the name alone) and its name.
    using Item = std::pair<std::shared_ptr<UIImage>, std::string>;

    ListView(std::string title, std::vector<Item> items);

    [[nodiscard]] std::string className() const override { return "ListView"; }

    // The gap between the title and the rows: 11 points on small screens, 15 on others.
    [[nodiscard]] static CGFloat rowsTop();

    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIStackView> stackView = Foundation::makeShared<UIStackView>();

protected:
    void setupViews() override;

private:
    std::vector<Item> items_;
};

// A card of a device list, 56 points high on a light rounded ground: the icon 10 points from the
// left, the name beside it in the dark title style (shrinking to half its size to fit).
class HealthKitDeviceListView::ListView::ItemView : public AppSubView {
public:
    static constexpr CGFloat iconSide = 32;

    ItemView(std::shared_ptr<UIImage> image, std::string title);

    [[nodiscard]] std::string className() const override { return "ItemView"; }

    const std::shared_ptr<UIImageView> iconImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();

protected:
    void setupViews() override;
};
