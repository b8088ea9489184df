#pragma once
// The system's edit menu, shown over a view for the first responder. Showing it asks the target
// (the first responder, else the view it is shown from) once for each edit command, in the
// order cut, copy, paste, select, select all, delete, and offers those answered true. Choosing
// an offered command hides the menu and has the target carry it out. The process has one
// (`UIMenuController.shared`); main queue only.

#include "CoreGraphics/CGGeometry.hpp"
#include "UIKit/UIResponder.hpp"

#include <memory>
#include <vector>

class UIView;

class UIMenuController {
public:
    [[nodiscard]] static std::shared_ptr<UIMenuController> shared();

    // Shows the menu pointing at `rect` of `view` (in its coordinates).
    void showMenu(const std::shared_ptr<UIView>& view, const CGRect& rect);
    void hideMenu();
    [[nodiscard]] bool isMenuVisible() const { return visible_; }
    // The commands offered while the menu shows.
    [[nodiscard]] const std::vector<UIEditAction>& menuItems() const { return items_; }
    [[nodiscard]] CGRect targetRect() const { return rect_; }
    [[nodiscard]] std::shared_ptr<UIView> targetView() const { return view_.lock(); }
    // Chooses an offered command (a person's tap on it); false when none such shows.
    bool choose(UIEditAction action);

private:
    std::weak_ptr<UIResponder> target_;
    std::weak_ptr<UIView> view_;
    CGRect rect_;
    std::vector<UIEditAction> items_;
    bool visible_ = false;
};
