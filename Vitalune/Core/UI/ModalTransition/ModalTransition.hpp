#pragma once
// How a coordinator's screen is shown: presented with an animation style, embedded as a child,
// presented full screen, over the current context, as the default sheet, or without animation.
// Value types.

#include <iosfwd>

enum class ModalTransitionStyle { fade, zoom, zoomFade, fromLeftToRight, custom };

class ModalTransition {
public:
    enum class Case { animation, asChild, fullScreen, currentContent, slide, none };

    [[nodiscard]] static ModalTransition animation(ModalTransitionStyle style) {
        return ModalTransition(Case::animation, style);
    }
    [[nodiscard]] static ModalTransition asChild() { return ModalTransition(Case::asChild); }
    [[nodiscard]] static ModalTransition fullScreen() { return ModalTransition(Case::fullScreen); }
    [[nodiscard]] static ModalTransition currentContent() {
        return ModalTransition(Case::currentContent);
    }
    [[nodiscard]] static ModalTransition slide() { return ModalTransition(Case::slide); }
    [[nodiscard]] static ModalTransition none() { return ModalTransition(Case::none); }

    [[nodiscard]] Case kind() const { return case_; }
    // The style of an `animation` transition (fade for the other cases, where it means nothing).
    [[nodiscard]] ModalTransitionStyle style() const { return style_; }

    // Equal cases, and for `animation` equal styles.
    bool operator==(const ModalTransition& other) const {
        return case_ == other.case_ && (case_ != Case::animation || style_ == other.style_);
    }

private:
    explicit ModalTransition(Case c, ModalTransitionStyle style = ModalTransitionStyle::fade)
        : case_(c), style_(style) {}

    Case case_;
    ModalTransitionStyle style_;
};

std::ostream& operator<<(std::ostream& out, const ModalTransition& transition);
