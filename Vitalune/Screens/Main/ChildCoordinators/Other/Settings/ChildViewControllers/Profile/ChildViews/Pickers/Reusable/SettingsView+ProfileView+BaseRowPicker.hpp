#pragma once
// The profile editor's rows. Every row is a 75-point header (title, value text, arrow) over a
// wheel that shows while the row is open; a header tap opens or closes it and reports the row on
// expandedSubject. RowPicker edits gender, age and race as the texts shown; HeightRowPicker keeps
// the height as stored (decimal feet) and WeightRowPicker the weight in the unit shown, handing
// back pounds. Main queue only.

#include "Vitalune/Screens/Shared/SettingsView+ProfileView+BaseRowPicker+PickerView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Settings/ChildViewControllers/Profile/SettingsView+ProfileView.hpp"

#include "Rx/PublishSubject.hpp"

#include <memory>
#include <optional>
#include <string>
#include <utility>

class NSLayoutConstraint;
class UILabel;

// The wheel's height for a row: gender 110, age, race, weight and height 150, none for the
// header and the unit switch.
[[nodiscard]] CGFloat pickerHeight(ProfileItemType type);

class SettingsView::ProfileView::BaseRowPicker : public AppSubView {
public:
    using PickerView = SettingsViewProfileViewBaseRowPickerPickerView;

    static constexpr CGFloat headerHeight = 75;

    explicit BaseRowPicker(ItemType type);

    [[nodiscard]] std::string className() const override { return "BaseRowPicker"; }

    // The text to store; only the weight row has one.
    [[nodiscard]] virtual std::optional<std::string> value() const { return std::nullopt; }
    [[nodiscard]] bool isExpanded() const { return isExpanded_; }
    void setExpanded(bool expanded) { isExpanded_ = expanded; }
    // Shows a stored value without animation.
    virtual void set(const std::optional<std::string>& value, std::optional<UnitSystem> unitSystem);
    // Re-lists the wheel in another unit system, keeping the value.
    virtual void update(UnitSystem unitSystem);
    // The gender, age and race rows' second setter.
    virtual void fill(const std::optional<std::string>& value, std::optional<UnitSystem> unitSystem);

    // Animates the row to isExpanded() over 0.3 s; with `notify`, then reports it.
    void updateExpansion(bool notify);

    Rx::PublishSubject<std::pair<std::shared_ptr<AppSubView>, bool>> expandedSubject;
    const std::shared_ptr<UILabel> titleLabel;
    const std::shared_ptr<UIImageView> expandImageView;
    const std::shared_ptr<UIImageView> separateLineImageView;
    const std::shared_ptr<UIImageView> pickerSeparateLineImageView;
    const std::shared_ptr<UILabel> valueLabel;
    const std::shared_ptr<UIButton> headerButton;
    const std::shared_ptr<PickerView> pickerView;
    const ItemType type;

protected:
    void setupViews() override;
    void setup() override;
    // The header tap toggles the row; subclasses add theirs after calling this.
    virtual void bind();
    // Shows `text` in the value label, cross-fading over 0.1 s when `animated`.
    void showText(const std::string& text, bool animated);
    // Sets the wheel's columns and reloads it.
    void reload(ProfilePickerItems items);
    // Taps on the header, and the wheel's selections, for subclasses.
    [[nodiscard]] Rx::Observable<std::monostate> headerTapped() const;

private:
    bool isExpanded_ = false;
};

class SettingsView::ProfileView::RowPicker : public BaseRowPicker {
public:
    using BaseRowPicker::BaseRowPicker;

    void set(const std::optional<std::string>& value, std::optional<UnitSystem> unitSystem) override;
    void fill(const std::optional<std::string>& value, std::optional<UnitSystem> unitSystem) override;

    // The value exactly as shown: a localised title or a number text.
    std::optional<std::string> currentValue;

protected:
    void bind() override;
};

class SettingsView::ProfileView::HeightRowPicker : public BaseRowPicker {
public:
    HeightRowPicker();

    void set(const std::optional<std::string>& value, std::optional<UnitSystem> unitSystem) override;
    void update(UnitSystem unitSystem) override;

    // The height as stored: decimal feet as text.
    std::optional<std::string> currentValue;
    UnitSystem unitSystem = UnitSystem::imperial;

protected:
    void bind() override;

private:
    void showValue(const std::string& major, const std::string& minor, bool animated);
    [[nodiscard]] std::optional<std::string> storedForm(const std::string& major,
                                                        const std::string& minor) const;
    // Selects the rows of currentValue; false when it has none.
    bool selectCurrentValue(bool animated);
};

class SettingsView::ProfileView::WeightRowPicker : public BaseRowPicker {
public:
    WeightRowPicker();

    // Pounds to store: the metric value converted, an imperial value snapped to its pound row;
    // none without a value, for a text that is no number or above the pound list.
    [[nodiscard]] std::optional<std::string> value() const override;
    void set(const std::optional<std::string>& value, std::optional<UnitSystem> unitSystem) override;
    void update(UnitSystem unitSystem) override;

    // The weight in the unit shown, or the stored pounds text the wheel could not place.
    std::optional<std::string> currentValue;
    UnitSystem unitSystem = UnitSystem::imperial;

protected:
    void bind() override;

private:
    void showRow(const std::string& text, bool animated);
    // Set while currentValue is a pounds text handed in that found no row, so it is never read as
    // kilograms.
    bool holdsUnplacedPounds_ = false;
};
