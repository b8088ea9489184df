#pragma once
// What the sign-in forms share: the e-mail check, blank and case helpers, and their e-mail and
// password fields (placeholder at a quarter of "primary_medium_black" in semibold 20 — 16 in the
// compact layout —, the form as delegate, no autocorrection, the error text in medium 13). Main
// queue.

#include "UIKit/UILabel.hpp"
#include "UIKit/UITextField.hpp"
#include "Vitalune/Extensions/UIKit/TextStyle.hpp"
#include "Vitalune/Reusable/ErrorableTextFieldView.hpp"

#include <functional>
#include <memory>
#include <string>

namespace Authentification {

// Matched whole: word characters, "-" and "." before the "@", dot-terminated groups, and a last
// group of two to four word characters or "-".
inline const std::string emailPattern = R"(^[\w-\.]+@([\w-]+\.)+[\w-]{2,4}$)";

[[nodiscard]] bool isValidEmail(const std::string& text);
// Nothing but white space and line breaks, of any Unicode kind (a no-break space too).
[[nodiscard]] bool isBlank(const std::string& text);
// Lower-cased by the Unicode rules.
[[nodiscard]] std::string lowercased(const std::string& text);

// The catalogue colour of that name, black where the catalogue has none.
[[nodiscard]] UIColor color(const char* name);

// The label's text restyled in `style`, keeping its alignment and line breaks.
void setStyledText(UILabel& label, const std::string& text, TextStyle style, bool isScaled);

[[nodiscard]] std::shared_ptr<ErrorableTextFieldView>
makeFormField(const std::string& placeholderKey, const std::string& errorKey,
              const std::weak_ptr<UITextFieldDelegate>& delegate, bool isScaled);

// The editing colours of a form field: active underline and error hidden as editing begins,
// passive underline as it ends.
void fieldDidBeginEditing(ErrorableTextFieldView& view);
void fieldDidEndEditing(ErrorableTextFieldView& view);

// The mode switch of the sign-in screens: `content` fades out over 0.3 s (ease-out) ignoring
// touches, `whileHidden` runs, and it fades back in over 0.3 s (ease-in) taking touches again.
void fadeSwitch(const std::shared_ptr<UIView>& content, std::function<void()> whileHidden);

} // namespace Authentification
