#pragma once
// The engine's catalogue of whole-screen animations (pushes, pulls, covers, slides, page turns,
// fades, zooms), with the choice between a presenting and a dismissing member, the directions and
// the strategy that picks the direction of the animations the engine chooses itself. Value type;
// a `selectBy` holds its members in shared immutable boxes.

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

class ExprNode;

class ZephDefaultAnimationType {
public:
    enum class Case {
        push,
        pull,
        cover,
        uncover,
        slide,
        zoomSlide,
        pageIn,
        pageOut,
        selectBy,
        auto_,
        fade,
        zoom,
        zoomOut,
        none
    };
    // The way the content moves: `left` brings the destination in from the right edge.
    enum class Direction { left, right, up, down };
    enum class Strategy { forceLeftToRight, forceRightToLeft, userInterface };

    // `auto`.
    ZephDefaultAnimationType() = default;
    [[nodiscard]] static ZephDefaultAnimationType directional(Case kind, Direction direction);
    [[nodiscard]] static ZephDefaultAnimationType push(Direction d) { return directional(Case::push, d); }
    [[nodiscard]] static ZephDefaultAnimationType pull(Direction d) { return directional(Case::pull, d); }
    [[nodiscard]] static ZephDefaultAnimationType cover(Direction d) { return directional(Case::cover, d); }
    [[nodiscard]] static ZephDefaultAnimationType uncover(Direction d) {
        return directional(Case::uncover, d);
    }
    [[nodiscard]] static ZephDefaultAnimationType slide(Direction d) { return directional(Case::slide, d); }
    [[nodiscard]] static ZephDefaultAnimationType zoomSlide(Direction d) {
        return directional(Case::zoomSlide, d);
    }
    [[nodiscard]] static ZephDefaultAnimationType pageIn(Direction d) { return directional(Case::pageIn, d); }
    [[nodiscard]] static ZephDefaultAnimationType pageOut(Direction d) {
        return directional(Case::pageOut, d);
    }
    [[nodiscard]] static ZephDefaultAnimationType selectBy(ZephDefaultAnimationType presenting,
                                                           ZephDefaultAnimationType dismissing);
    [[nodiscard]] static ZephDefaultAnimationType auto_() { return {}; }
    [[nodiscard]] static ZephDefaultAnimationType fade() { return plain(Case::fade); }
    [[nodiscard]] static ZephDefaultAnimationType zoom() { return plain(Case::zoom); }
    [[nodiscard]] static ZephDefaultAnimationType zoomOut() { return plain(Case::zoomOut); }
    [[nodiscard]] static ZephDefaultAnimationType none() { return plain(Case::none); }
    // selectBy(presenting: a, dismissing: the opposite of a).
    [[nodiscard]] static ZephDefaultAnimationType autoReverse(const ZephDefaultAnimationType& a);

    [[nodiscard]] Case kind() const { return kind_; }
    // The direction of a directional case (`left` otherwise).
    [[nodiscard]] Direction direction() const { return direction_; }
    [[nodiscard]] bool isDirectional() const;
    // The members of a `selectBy` (`auto` otherwise).
    [[nodiscard]] const ZephDefaultAnimationType& presenting() const;
    [[nodiscard]] const ZephDefaultAnimationType& dismissing() const;

    // The animation that plays this one backwards.
    [[nodiscard]] ZephDefaultAnimationType opposite() const;
    // The text form: ".fade", ".push(.left)", ".selectBy(.zoom,.zoomOut)"; members with a payload
    // are written the same way, recursively.
    [[nodiscard]] std::string label() const;

    // The animation a parsed expression names; nothing for anything else.
    [[nodiscard]] static std::optional<ZephDefaultAnimationType> from(const ExprNode& node);
    [[nodiscard]] static std::optional<Direction> directionFrom(const ExprNode& node);
    // `right` when the current language is written right to left, else `left`; and the reverse.
    [[nodiscard]] static Direction leading();
    [[nodiscard]] static Direction trailing();
    [[nodiscard]] static Direction direction(Strategy strategy, bool forPresenting);
    [[nodiscard]] static Direction opposite(Direction direction);

    // Same case, same direction, equal members.
    bool operator==(const ZephDefaultAnimationType& other) const;

private:
    [[nodiscard]] static ZephDefaultAnimationType plain(Case kind);

    Case kind_ = Case::auto_;
    Direction direction_ = Direction::left;
    std::shared_ptr<const ZephDefaultAnimationType> presenting_;
    std::shared_ptr<const ZephDefaultAnimationType> dismissing_;
};

std::ostream& operator<<(std::ostream& out, const ZephDefaultAnimationType& animation);
