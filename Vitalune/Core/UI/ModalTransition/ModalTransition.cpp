/*
 * Writes a transition as short text: the case name, with the style in brackets for an animation,
 * so a fade gives "animation(fade)". The operator picks the case and the local helper supplies the
 * style's name.
 */
#include "Vitalune/Core/UI/ModalTransition/ModalTransition.hpp"

#include <ostream>

namespace {

const char* name(ModalTransitionStyle style) {
    switch (style) {
    case ModalTransitionStyle::fade:
        return "fade";
    case ModalTransitionStyle::zoom:
        return "zoom";
    case ModalTransitionStyle::zoomFade:
        return "zoomFade";
    case ModalTransitionStyle::fromLeftToRight:
        return "fromLeftToRight";
    case ModalTransitionStyle::custom:
        return "custom";
    }
    // Reached only by a value outside the enumerators, since each of the five returns above.
    return "?";
}

} // namespace

std::ostream& operator<<(std::ostream& out, const ModalTransition& transition) {
    switch (transition.kind()) {
    case ModalTransition::Case::animation:
        return out << "animation(" << name(transition.style()) << ")";
    case ModalTransition::Case::asChild:
        return out << "asChild";
    case ModalTransition::Case::fullScreen:
        return out << "fullScreen";
    case ModalTransition::Case::currentContent:
        return out << "currentContent";
    case ModalTransition::Case::slide:
        return out << "slide";
    case ModalTransition::Case::none:
        return out << "none";
    }
    // A kind outside the six cases writes nothing.
    return out;
}
