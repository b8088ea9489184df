#pragma once
// UIBarButtonItem: a button in a navigation bar, shown as its title, its image or a custom view.
// The action stands in for a target and selector: the bar runs it when the item is tapped (a
// custom view handles its own touches). Shared as std::shared_ptr; main queue only.

#include "UIKit/UIBarItem.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class UIView;

enum class UIBarButtonItemStyle { plain, done };

class UIBarButtonItem : public UIBarItem {
public:
    using Action = std::function<void()>;

    UIBarButtonItem() = default;
    UIBarButtonItem(std::optional<std::string> title, UIBarButtonItemStyle style,
                    Action action = {});
    UIBarButtonItem(std::shared_ptr<UIImage> image, UIBarButtonItemStyle style, Action action = {});
    explicit UIBarButtonItem(std::shared_ptr<UIView> customView);

    [[nodiscard]] UIBarButtonItemStyle style() const { return style_; }
    void setStyle(UIBarButtonItemStyle style) { style_ = style; }
    [[nodiscard]] const std::shared_ptr<UIView>& customView() const { return customView_; }
    void setCustomView(std::shared_ptr<UIView> view);
    [[nodiscard]] const Action& action() const { return action_; }
    void setAction(Action action) { action_ = std::move(action); }

    // A hidden item keeps its place in the bar's items but is not shown and takes no tap; its
    // custom view is hidden with it.
    [[nodiscard]] bool isHidden() const { return hidden_; }
    void setHidden(bool hidden);

    // What a tap on the item does: runs the action of an enabled item.
    void sendAction() const;

private:
    std::shared_ptr<UIView> customView_;
    Action action_;
    UIBarButtonItemStyle style_ = UIBarButtonItemStyle::plain;
    bool hidden_ = false;
};
