/*
 * Turns a trait collection into one short line of text, for example {idiom phone, scale 2, dark}.
 */
#include "UIKit/UITraitCollection.hpp"

#include <ostream>

namespace {

const char* idiomName(UIUserInterfaceIdiom idiom) {
    switch (idiom) {
    case UIUserInterfaceIdiom::phone:
        return "phone";
    case UIUserInterfaceIdiom::pad:
        return "pad";
    case UIUserInterfaceIdiom::unspecified:
        // Breaks out instead of returning, so a value that matches no enumerator also reaches the
        // return below and the stream is never handed a null pointer.
        break;
    }
    return "unspecified";
}

const char* styleName(UIUserInterfaceStyle style) {
    switch (style) {
    case UIUserInterfaceStyle::light:
        return "light";
    case UIUserInterfaceStyle::dark:
        return "dark";
    case UIUserInterfaceStyle::unspecified:
        break;
    }
    return "unspecified";
}

} // namespace

std::ostream& operator<<(std::ostream& out, const UITraitCollection& traits) {
    return out << "{idiom " << idiomName(traits.userInterfaceIdiom) << ", scale "
               << traits.displayScale << ", " << styleName(traits.userInterfaceStyle) << "}";
}
