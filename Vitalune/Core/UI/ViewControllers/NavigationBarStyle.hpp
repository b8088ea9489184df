#pragma once
// What a screen asks of the navigation bar while it is on top: the title place, the colours and
// whether the platform's scroll-edge look is kept; and what goes at the left of the bar. Values.

#include "UIKit/UIColor.hpp"

#include <memory>
#include <string>

class UIBarButtonItem;
class UIView;

class NavigationTitle {
public:
    enum class Case { text, view, none };

    [[nodiscard]] static NavigationTitle text(std::string text, bool prefersLargeTitles) {
        NavigationTitle title(Case::text);
        title.text_ = std::move(text);
        title.prefersLargeTitles_ = prefersLargeTitles;
        return title;
    }
    [[nodiscard]] static NavigationTitle view(std::shared_ptr<UIView> view) {
        NavigationTitle title(Case::view);
        title.view_ = std::move(view);
        return title;
    }
    [[nodiscard]] static NavigationTitle none() { return NavigationTitle(Case::none); }

    [[nodiscard]] Case kind() const { return case_; }
    [[nodiscard]] const std::string& text() const { return text_; }
    [[nodiscard]] bool prefersLargeTitles() const { return prefersLargeTitles_; }
    [[nodiscard]] const std::shared_ptr<UIView>& view() const { return view_; }

    bool operator==(const NavigationTitle&) const = default;

private:
    explicit NavigationTitle(Case c) : case_(c) {}

    Case case_;
    std::string text_;
    bool prefersLargeTitles_ = false;
    std::shared_ptr<UIView> view_;
};

struct NavigationBarStyle {
    NavigationTitle title = NavigationTitle::none();
    // Clear makes the bar transparent.
    UIColor backgroundColor{1, 1, 1, 1};
    // Title, large title and tint.
    UIColor foregroundColor{0, 0, 0, 1};
    // True keeps the platform's blur and its separate scroll-edge look; false gives one flat look.
    bool keepsDefaultScrollEdgeAppearance = false;

    bool operator==(const NavigationBarStyle&) const = default;
};

class LeftBarItem {
public:
    enum class Case { back, custom, none };

    // The screen's standard back button in `tint`.
    [[nodiscard]] static LeftBarItem back(UIColor tint) {
        LeftBarItem item(Case::back);
        item.tint_ = tint;
        return item;
    }
    // Shown unchanged.
    [[nodiscard]] static LeftBarItem custom(std::shared_ptr<UIBarButtonItem> item) {
        LeftBarItem left(Case::custom);
        left.item_ = std::move(item);
        return left;
    }
    // The left items are left as they are.
    [[nodiscard]] static LeftBarItem none() { return LeftBarItem(Case::none); }

    [[nodiscard]] Case kind() const { return case_; }
    [[nodiscard]] const UIColor& tint() const { return tint_; }
    [[nodiscard]] const std::shared_ptr<UIBarButtonItem>& item() const { return item_; }

private:
    explicit LeftBarItem(Case c) : case_(c) {}

    Case case_;
    UIColor tint_{0, 0, 0, 1};
    std::shared_ptr<UIBarButtonItem> item_;
};
