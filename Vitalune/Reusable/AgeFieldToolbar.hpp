#pragma once
// The toolbar above an age field's keyboard, shared by the screens that ask for an age: white
// with a faint white shadow above it, "Cancel" in grey 16 points from the left and a semibold
// blue "Done" 16 points from the right. Cancel gives the field back the text it held when the
// editing began and ends editing; Done ends editing, then runs the screen's check. On a desktop keyboard Return is Done and Escape is
// Cancel. Main queue only.

#include "Rx/DisposeBag.hpp"

#include <functional>
#include <memory>

class UIButton;
class UITextField;
class UIToolbar;

// Styles the bar and its two buttons and puts the buttons in it.
void setUpAgeFieldToolbar(UIToolbar& toolbar, const std::shared_ptr<UIButton>& cancel,
                          const std::shared_ptr<UIButton>& done);
// Places the buttons in the bar; run once the bar holds them.
void layOutAgeFieldToolbar(UIButton& cancel, UIButton& done);
// Binds the two buttons to `field` (held weakly) for the life of `bag`; `afterDone` runs after a
// Done has ended editing.
void bindAgeFieldToolbar(const std::shared_ptr<UITextField>& field,
                         const std::shared_ptr<UIButton>& cancel,
                         const std::shared_ptr<UIButton>& done, std::function<void()> afterDone,
                         Rx::DisposeBag& bag);
