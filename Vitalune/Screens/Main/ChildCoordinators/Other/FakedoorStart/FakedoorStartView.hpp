#pragma once
// The device-choice screen: a title, a grid of the six wearable brands two to a row, the two
// further options (another device, no device) and a close button over the list. It only shows
// fixed content and publishes taps: a brand on tapOnDeviceCellSubject, an option on
// tapOnAnotherOptionCellSubject (the title publishes nothing; the selection is never cleared and
// a second tap publishes again). The root view of FakedoorStartViewController; main queue only.

#include "Foundation/Shared.hpp"
#include "Rx/PublishSubject.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UICollectionView.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/FakedoorStart/FakedoorStart+CellTypes.hpp"

#include <memory>
#include <variant>
#include <vector>

class FakedoorStartView : public AppView,
                          public UICollectionViewDataSource,
                          public UICollectionViewDelegate {
public:
    class TitleCell;
    class DeviceCell;
    class AnotherOptionCell;

    // One section of the list: the title, the brands or the further options.
    struct FakedoorStartSection {
        struct Title {};
        using Devices = std::vector<DeviceCellType>;
        using OtherOptions = std::vector<AnotherOptionCellType>;
        std::variant<Title, Devices, OtherOptions> value;
    };

    FakedoorStartView();
    explicit FakedoorStartView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "FakedoorStartView"; }

    Rx::PublishSubject<DeviceCellType> tapOnDeviceCellSubject;
    Rx::PublishSubject<AnotherOptionCellType> tapOnAnotherOptionCellSubject;
    // The title, every brand in order, then another device and no device; never changes.
    const std::vector<FakedoorStartSection> sections;
    const std::shared_ptr<UIButton> closeButton = Foundation::makeShared<UIButton>();
    // Made on first read.
    [[nodiscard]] const std::shared_ptr<UICollectionView>& collectionView();

    int numberOfSections(UICollectionView&) override;
    int numberOfItemsInSection(UICollectionView& view, int section) override;
    std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& view,
                                                        const IndexPath& indexPath) override;
    void didSelectItemAt(UICollectionView& view, const IndexPath& indexPath) override;

protected:
    void setup() override;

private:
    std::shared_ptr<UICollectionView> collectionView_;
};
