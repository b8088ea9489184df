/*
 * Ends editing inside a view tree and measures UTF-8 text in the UTF-16 units that ranges use.
 */
#include "UIKit/UITextInput.hpp"

#include "UIKit/UIView.hpp"

#include <memory>

bool endEditing(UIView& view, bool force) {
    const auto responder = UIResponder::currentFirstResponder();
    const auto current = std::dynamic_pointer_cast<UIView>(responder);
    if (!current || !current->isDescendant(view)) return true;
    if (force) {
        if (const auto input = std::dynamic_pointer_cast<UIKeyInput>(current)) {
            input->forceResignFirstResponder();
            return !current->isFirstResponder();
        }
    }
    current->resignFirstResponder();
    return !current->isFirstResponder();
}

std::size_t utf16Length(const std::string& text) {
    std::size_t units = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const std::size_t length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        // A four-byte sequence needs a surrogate pair: one ASCII letter plus a four-byte emoji is
        // 5 bytes but 1 + 2 = 3 units. Expects well-formed UTF-8.
        units += length == 4 ? 2 : 1;
        i += length;
    }
    return units;
}
