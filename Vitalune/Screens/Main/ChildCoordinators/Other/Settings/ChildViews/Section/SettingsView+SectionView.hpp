#pragma once
// The rows and sections of the settings page. Each row is an ItemType with a title and an icon;
// a section (account or application) has an upper-cased title, a separator and its rows, and
// reports the taps of its tap rows. The haptics row holds a switch that stores the haptics
// preference ("isHapticEffectEnabled") and reports no taps. Main queue only.

#include "Vitalune/Screens/Main/ChildCoordinators/Other/Settings/SettingsView.hpp"

#include <string>
#include <vector>

class UIButton;
class UIImage;
class UISwitch;

// The row's localised title (empty for the e-mail row, whose title is the address).
[[nodiscard]] std::string title(SettingsView::ItemType type);
// The row's icon.
[[nodiscard]] std::shared_ptr<UIImage> icon(SettingsView::ItemType type);
// The section's localised title in upper case.
[[nodiscard]] std::string title(SettingsView::SectionType type);
// The section's rows, top to bottom; the account section lists the health row only where
// health data is available on the device.
[[nodiscard]] std::vector<SettingsView::ItemType> items(SettingsView::SectionType type);
// The option text of "Settings_action" for a tapped row; none for the e-mail and haptics rows.
[[nodiscard]] std::optional<std::string> actionText(SettingsView::ItemType type);

class SettingsView::SectionView : public AppSubView {
public:
    class ItemView;
    class HapticView;

    explicit SectionView(SectionType type);

    [[nodiscard]] std::string className() const override { return "SectionView"; }
    void layoutSubviews() override;

    // The rows' views, built on first use.
    [[nodiscard]] const std::shared_ptr<UIStackView>& stackView();

    Rx::PublishSubject<ItemType> itemTappedSubject;
    const std::shared_ptr<UILabel> titleLabel;
    const std::shared_ptr<UIImageView> separateLineImageView;
    const SectionType type;

protected:
    void setupViews() override;
    void setup() override;

private:
    std::shared_ptr<UIStackView> stackView_;
};

// A 56-point tap row: icon, title, arrow and a button over the whole row.
class SettingsView::SectionView::ItemView : public AppSubView {
public:
    explicit ItemView(std::optional<ItemType> type);

    [[nodiscard]] std::string className() const override { return "ItemView"; }

    // The title in the row's style.
    void setTitle(const std::string& text);

    const std::optional<ItemType> type;
    const std::shared_ptr<UIView> contentView;
    const std::shared_ptr<UIImageView> iconImageView;
    const std::shared_ptr<UILabel> titleLabel;
    const std::shared_ptr<UIImageView> arrowImageView;
    const std::shared_ptr<UIButton> button;

protected:
    void setupViews() override;
    void setup() override;
};

// The haptics row: icon, title and the switch, which starts from the stored preference; each
// change a person makes is stored, then tracked.
class SettingsView::SectionView::HapticView : public AppSubView {
public:
    HapticView();

    [[nodiscard]] std::string className() const override { return "HapticView"; }

    const ItemType type = ItemType::haptic;
    const std::shared_ptr<UIView> contentView;
    const std::shared_ptr<UIImageView> iconImageView;
    const std::shared_ptr<UILabel> titleLabel;
    const std::shared_ptr<UISwitch> switchView;

protected:
    void setupViews() override;
    void setup() override;
};
