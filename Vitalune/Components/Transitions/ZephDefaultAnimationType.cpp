/*
 * Builds animation values, mirrors them, compares them and writes them as text. The factories
 * start from a default value, `auto` with direction left, and change just the fields their kind
 * needs. label() and == look at the kind first and read the direction or the members only where
 * that kind uses them. A new kind has to be entered in caseName(), isDirectional() and opposite()
 * as well, because opposite() silently returns a kind it does not list unchanged.
 */
#include "Vitalune/Components/Transitions/ZephDefaultAnimationType.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Components/Transitions/ReadingDirection.hpp"

#include <ostream>

namespace {

using Type = ZephDefaultAnimationType;
using Case = Type::Case;
using Direction = Type::Direction;

const char* caseName(Case kind) {
    switch (kind) {
    case Case::push: return "push";
    case Case::pull: return "pull";
    case Case::cover: return "cover";
    case Case::uncover: return "uncover";
    case Case::slide: return "slide";
    case Case::zoomSlide: return "zoomSlide";
    case Case::pageIn: return "pageIn";
    case Case::pageOut: return "pageOut";
    case Case::selectBy: return "selectBy";
    case Case::auto_: return "auto";
    case Case::fade: return "fade";
    case Case::zoom: return "zoom";
    case Case::zoomOut: return "zoomOut";
    case Case::none: return "none";
    }
    return "";
}

const char* directionName(Direction direction) {
    switch (direction) {
    case Direction::left: return "left";
    case Direction::right: return "right";
    case Direction::up: return "up";
    case Direction::down: return "down";
    }
    return "";
}

// One object with static lifetime, so presenting() and dismissing() can return a reference even
// when there is no box to point into.
const Type& autoValue() {
    static const Type value;
    return value;
}

} // namespace

Type Type::plain(Case kind) {
    Type type;
    type.kind_ = kind;
    return type;
}

Type Type::directional(Case kind, Direction direction) {
    Type type = plain(kind);
    type.direction_ = direction;
    return type;
}

Type Type::selectBy(Type presenting, Type dismissing) {
    Type type = plain(Case::selectBy);
    type.presenting_ = Foundation::makeShared<const Type>(std::move(presenting));
    type.dismissing_ = Foundation::makeShared<const Type>(std::move(dismissing));
    return type;
}

// push(.left) gives selectBy(push(.left), pull(.right)); fade has no counterpart, so both members
// are fade.
Type Type::autoReverse(const Type& a) { return selectBy(a, a.opposite()); }

bool Type::isDirectional() const {
    return kind_ == Case::push || kind_ == Case::pull || kind_ == Case::cover ||
           kind_ == Case::uncover || kind_ == Case::slide || kind_ == Case::zoomSlide ||
           kind_ == Case::pageIn || kind_ == Case::pageOut;
}

const Type& Type::presenting() const { return presenting_ ? *presenting_ : autoValue(); }
const Type& Type::dismissing() const { return dismissing_ ? *dismissing_ : autoValue(); }

Direction Type::opposite(Direction direction) {
    switch (direction) {
    case Direction::left: return Direction::right;
    case Direction::right: return Direction::left;
    case Direction::up: return Direction::down;
    case Direction::down: return Direction::up;
    }
    return direction;
}

// push(.left) becomes pull(.right), and a second call gives push(.left) back. slide and zoomSlide
// keep their kind and only turn the direction round. A `selectBy` falls to the default, so its
// members are neither swapped nor mirrored.
Type Type::opposite() const {
    const auto d = opposite(direction_);
    switch (kind_) {
    case Case::push: return pull(d);
    case Case::pull: return push(d);
    case Case::cover: return uncover(d);
    case Case::uncover: return cover(d);
    case Case::slide: return slide(d);
    case Case::zoomSlide: return zoomSlide(d);
    case Case::pageIn: return pageOut(d);
    case Case::pageOut: return pageIn(d);
    case Case::zoom: return zoomOut();
    case Case::zoomOut: return zoom();
    default: return *this;
    }
}

std::string Type::label() const {
    std::string text = ".";
    text += caseName(kind_);
    if (isDirectional()) {
        text += "(.";
        text += directionName(direction_);
        text += ")";
    } else if (kind_ == Case::selectBy) {
        // The recursion ends because only a `selectBy` asks for its members;
        // autoReverse(push(.left)) reads ".selectBy(.push(.left),.pull(.right))".
        text += "(" + presenting().label() + "," + dismissing().label() + ")";
    }
    return text;
}

Direction Type::leading() { return isRightToLeftLanguage() ? Direction::right : Direction::left; }
Direction Type::trailing() { return isRightToLeftLanguage() ? Direction::left : Direction::right; }

Direction Type::direction(Strategy strategy, bool forPresenting) {
    switch (strategy) {
    case Strategy::forceLeftToRight: return forPresenting ? Direction::left : Direction::right;
    case Strategy::forceRightToLeft: return forPresenting ? Direction::right : Direction::left;
    // In a left-to-right language this gives the same answers as forceLeftToRight, in a
    // right-to-left one the same as forceRightToLeft.
    case Strategy::userInterface: return forPresenting ? leading() : trailing();
    }
    return Direction::left;
}

bool Type::operator==(const Type& other) const {
    if (kind_ != other.kind_) return false;
    // The stored direction counts only for directional kinds. Members of a `selectBy` are compared
    // by value, so equal members in separate boxes still match.
    if (isDirectional()) return direction_ == other.direction_;
    if (kind_ == Case::selectBy)
        return presenting() == other.presenting() && dismissing() == other.dismissing();
    return true;
}

std::ostream& operator<<(std::ostream& out, const ZephDefaultAnimationType& animation) {
    return out << animation.label();
}
