#pragma once
// The input area of the personalisation block's user-info page: an age row with a right-aligned
// number field (its keyboard carries a toolbar with Cancel and Done; Done marks an age outside
// 13-125 in red with an error line) and a gender row where a neutral selector (nothing chosen)
// gives way to the active one (the chosen segment) at the first choice. The cell around it turns
// its state into the block's relays. Made with make<>(); main queue only.

#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Models/Gender.hpp"
#include "Vitalune/Models/User/VitaluneUser.hpp"

#include "Rx/Observable.hpp"
#include "UIKit/UITextField.hpp"

#include <memory>
#include <optional>
#include <string>

class UIButton;
class UIImageView;
class UILabel;
class UIToolbar;

class PersonalizationCellMenuView : public AppSubView, public UITextFieldDelegate {
public:
    class SelectedGenderView;
    class UnselectedGenderView;

    // Points of the toolbar above the keyboard.
    static constexpr CGFloat accessoryToolbarHeight = 52;

    PersonalizationCellMenuView();
    ~PersonalizationCellMenuView() override;

    [[nodiscard]] std::string className() const override { return "MenuView"; }

    const int minimumAge = 13;
    const int maximumAge = 125;
    std::optional<Gender> gender;
    const std::shared_ptr<UILabel> ageTitleLabel;
    const std::shared_ptr<UILabel> ageErrorLabel;
    const std::shared_ptr<UITextField> ageTextField;
    const std::shared_ptr<UIImageView> ageSeparatorImageView;
    const std::shared_ptr<UILabel> genderTitleLabel;
    const std::shared_ptr<UnselectedGenderView> notActiveGenderView;
    const std::shared_ptr<SelectedGenderView> activeGenderView;
    const std::shared_ptr<UIImageView> genderSeparatorImageView;
    const std::shared_ptr<UIToolbar> accessoryToolbar;
    const std::shared_ptr<UIButton> cancelButton;
    const std::shared_ptr<UIButton> doneButton;

    // Fills the age field and the gender row from the profile (none: empty, nothing chosen).
    void configure(const std::optional<VitaluneUser>& user);
    // A whole-number age from 13 to 125 in the field and a gender.
    [[nodiscard]] bool isInputValid() const;
    // The field's age when it is a whole number; nothing otherwise.
    [[nodiscard]] std::optional<int> typedAge() const;
    // Each index either selector reports, as a gender (0 male, 1 female), stored into `gender`
    // as it passes.
    [[nodiscard]] Rx::Observable<Gender> genderChanged();
    // Red text and the error line for a text that is not an age from 13 to 125; the normal look
    // for an empty field; nothing for a valid age.
    void validateAge();

    // The typing filter: refuses an edit that would leave a non-number or more than three
    // characters; allows one whose range does not lie in the text.
    bool shouldChangeCharactersIn(UITextField& field, NSRange range,
                                  const std::string& replacement) override;
    // Rewrites the text as its plain number (or no text), then shows the normal look.
    void textFieldDidChangeSelection(UITextField& field) override;

protected:
    void setupViews() override;
    void setup() override;

private:
    void layoutRows();
    void bindToolbar();
    void bindNeutralSelector();
    void showNormalAgeLook();
};
