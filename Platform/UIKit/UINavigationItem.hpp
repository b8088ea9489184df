#pragma once
// UINavigationItem: what a navigation bar shows while a controller is on top of the stack — the
// title (or a title view), the bar button items on each side and how the back control looks.
// Owned by its view controller; the bar showing it installs a change handler. Main queue only.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class UIBarButtonItem;
class UIView;

class UINavigationItem {
public:
    enum class LargeTitleDisplayMode { automatic, always, never };

    UINavigationItem() = default;
    explicit UINavigationItem(std::optional<std::string> title) : title_(std::move(title)) {}
    UINavigationItem(const UINavigationItem&) = delete;
    UINavigationItem& operator=(const UINavigationItem&) = delete;

    [[nodiscard]] const std::optional<std::string>& title() const { return title_; }
    void setTitle(std::optional<std::string> title);
    // Shown in place of the title when set.
    [[nodiscard]] const std::shared_ptr<UIView>& titleView() const { return titleView_; }
    void setTitleView(std::shared_ptr<UIView> view);

    // The item the bar shows as the back control of the controller pushed above this one.
    [[nodiscard]] const std::shared_ptr<UIBarButtonItem>& backBarButtonItem() const {
        return backItem_;
    }
    void setBackBarButtonItem(std::shared_ptr<UIBarButtonItem> item);
    [[nodiscard]] bool hidesBackButton() const { return hidesBackButton_; }
    void setHidesBackButton(bool hides, bool animated = false);

    [[nodiscard]] const std::vector<std::shared_ptr<UIBarButtonItem>>& leftBarButtonItems() const {
        return leftItems_;
    }
    void setLeftBarButtonItems(std::vector<std::shared_ptr<UIBarButtonItem>> items,
                               bool animated = false);
    [[nodiscard]] std::shared_ptr<UIBarButtonItem> leftBarButtonItem() const;
    void setLeftBarButtonItem(std::shared_ptr<UIBarButtonItem> item, bool animated = false);
    [[nodiscard]] const std::vector<std::shared_ptr<UIBarButtonItem>>& rightBarButtonItems() const {
        return rightItems_;
    }
    void setRightBarButtonItems(std::vector<std::shared_ptr<UIBarButtonItem>> items,
                                bool animated = false);
    [[nodiscard]] std::shared_ptr<UIBarButtonItem> rightBarButtonItem() const;
    void setRightBarButtonItem(std::shared_ptr<UIBarButtonItem> item, bool animated = false);

    [[nodiscard]] LargeTitleDisplayMode largeTitleDisplayMode() const { return largeTitleMode_; }
    void setLargeTitleDisplayMode(LargeTitleDisplayMode mode);

    // The bar showing the item; called after every change. One bar at a time.
    void setChangeHandler(std::function<void()> handler) { changed_ = std::move(handler); }

private:
    void changed() const {
        if (changed_) changed_();
    }

    std::optional<std::string> title_;
    std::shared_ptr<UIView> titleView_;
    std::shared_ptr<UIBarButtonItem> backItem_;
    std::vector<std::shared_ptr<UIBarButtonItem>> leftItems_;
    std::vector<std::shared_ptr<UIBarButtonItem>> rightItems_;
    std::function<void()> changed_;
    LargeTitleDisplayMode largeTitleMode_ = LargeTitleDisplayMode::automatic;
    bool hidesBackButton_ = false;
};
