#include "UIKit/detail/KeyInput.hpp"

#include "UIKit/UIResponder.hpp"
#include "UIKit/UITextInput.hpp"

namespace detail {

std::size_t lastCharacterStart(const std::string& text) {
    std::size_t start = text.size() - 1;
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80)
        --start;
    return start;
}

bool otherTextInputIsFirstResponder(const UIResponder* except) {
    const auto current = UIResponder::currentFirstResponder();
    return current && current.get() != except && std::dynamic_pointer_cast<UIKeyInput>(current);
}

} // namespace detail
