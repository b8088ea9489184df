#include "UIKit/detail/KeyInput.hpp"

#include "Foundation/Process.hpp"
#include "UIKit/UIKeyboard.hpp"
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

namespace {

// How many text inputs are taking the keyboard (one, unless an input's delegate moves the focus
// again from within).
struct KeyboardTakers {
    int count = 0;
};

KeyboardTakers& takers() {
    return *Foundation::Process::current().shared<KeyboardTakers>();
}

// One taker, for as long as it lives.
class Taking {
public:
    Taking() { ++takers().count; }
    ~Taking() { --takers().count; }
    Taking(const Taking&) = delete;
    Taking& operator=(const Taking&) = delete;
};

} // namespace

bool takeKeyboard(const std::function<bool()>& become) {
    bool became = false;
    {
        const Taking taking;
        became = become();
    }
    if (!became && takers().count == 0 && !otherTextInputIsFirstResponder(nullptr))
        UIKeyboard::hide();
    return became;
}

void keyboardLeft(const UIResponder& input) {
    if (!otherTextInputIsFirstResponder(&input) && takers().count == 0) UIKeyboard::hide();
}

} // namespace detail
