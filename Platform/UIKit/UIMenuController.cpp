/*
 * Keeps the edit menu's state and passes a choice on to its target. showMenu() fills the list that
 * choose() checks against; target and view are held weakly, so an open menu keeps neither alive.
 */
#include "UIKit/UIMenuController.hpp"

#include "Foundation/Process.hpp"
#include "UIKit/UIView.hpp"

#include <algorithm>

std::shared_ptr<UIMenuController> UIMenuController::shared() {
    return Foundation::Process::current().shared<UIMenuController>();
}

void UIMenuController::showMenu(const std::shared_ptr<UIView>& view, const CGRect& rect) {
    std::shared_ptr<UIResponder> target = UIResponder::currentFirstResponder();
    if (!target) target = view;
    target_ = target;
    view_ = view;
    rect_ = rect;
    items_.clear();
    for (const auto action : {UIEditAction::cut, UIEditAction::copy, UIEditAction::paste,
                              UIEditAction::select, UIEditAction::selectAll, UIEditAction::delete_})
        if (target && target->canPerformAction(action)) items_.push_back(action);
    // A target that accepts no command leaves the menu hidden.
    visible_ = !items_.empty();
}

void UIMenuController::hideMenu() {
    visible_ = false;
    items_.clear();
}

bool UIMenuController::choose(UIEditAction action) {
    if (!visible_ || std::find(items_.begin(), items_.end(), action) == items_.end()) return false;
    const auto target = target_.lock();
    // Hidden before the command runs, so a menu the command itself shows stays up.
    hideMenu();
    if (target) target->performEditAction(action);
    return true;
}
