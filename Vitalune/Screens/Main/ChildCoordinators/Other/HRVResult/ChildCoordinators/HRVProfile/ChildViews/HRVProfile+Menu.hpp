#pragma once
// The age and gender block of the profile screen. The age goes into a right-aligned number field
// whose keyboard carries a toolbar with Cancel and Done; Done marks an age outside 13-125 in red
// with an error line. The gender is picked on a two-segment selector that shows no segment
// marked while no gender is known (the neutral selector) and the chosen one after (the active
// selector). Filled once from the stored profile. Main queue only.

#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildCoordinators/HRVProfile/HRVProfileView.hpp"
#include "Vitalune/Extensions/String+AgeText.hpp"
#include "Vitalune/Models/User/VitaluneUser.hpp"
#include "UIKit/UITextField.hpp"

#include <optional>

class UIButton;
class UIImageView;
class UILabel;
class UIToolbar;

class HRVProfileView::MenuView : public AppSubView, public UITextFieldDelegate {
public:
    class ActiveGenderView;
    class NotActiveGenderView;

    // Points of the toolbar above the keyboard.
    static constexpr CGFloat accessoryToolbarHeight = 52;

    MenuView();
    ~MenuView() override;

    const int minimumAge = 13;
    const int maximumAge = 125;
    std::optional<Gender> gender;
    const std::shared_ptr<UILabel> ageTitleLabel;
    const std::shared_ptr<UILabel> ageErrorLabel;
    const std::shared_ptr<UITextField> ageTextField;
    const std::shared_ptr<UIImageView> ageSeparatorImageView;
    const std::shared_ptr<UILabel> genderTitleLabel;
    const std::shared_ptr<NotActiveGenderView> notActiveGenderView;
    const std::shared_ptr<ActiveGenderView> activeGenderView;
    const std::shared_ptr<UIImageView> genderSeparatorImageView;
    const std::shared_ptr<UIToolbar> accessoryToolbar;
    const std::shared_ptr<UIButton> cancelButton;
    const std::shared_ptr<UIButton> doneButton;

    // Fills the age field and the selectors from the stored profile (none: empty).
    void configure(const std::optional<VitaluneUser>& user);
    // A decimal integer age from 13 to 125 and a gender.
    [[nodiscard]] bool isValid() const;
    // Each gender chosen on either selector (index 0 male, 1 female), stored into `gender` as it
    // passes, so `gender` follows the selectors only while someone is subscribed.
    [[nodiscard]] Rx::Observable<Gender> genderChanged();
    // Red text and the error line for a text that is not an age from 13 to 125; the normal look
    // for an empty field or a valid age.
    void validateAge();

    // The age field's filter: a change that would leave a non-integer, or more than three
    // characters, is refused.
    bool shouldChangeCharactersIn(UITextField& field, NSRange range,
                                  const std::string& replacement) override;
    // Rewrites the text as its integer ("007" to "7", "+5" to "5"), or clears what does not
    // parse, then shows the normal look.
    void textFieldDidChangeSelection(UITextField& field) override;

protected:
    void setup() override;
    void setupViews() override;

private:
    void makeConstraints();
    void bindToolbar();
    void bindNeutralSelector();
    void showNormalAgeLook();
};
