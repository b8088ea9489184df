#pragma once
// UITabBar: the bar at the bottom of a tab-bar controller. It shows one entry per item (image and
// title, the selected one in the tint colour) spread evenly over its width, keeps the styling it
// is given, and reports a tap on an enabled item to its owner. Owned by its controller's view;
// main queue only.
//
// Item images are templates unless made `alwaysOriginal`: their silhouette is drawn in the
// state's colour (the tint colour when selected, the unselected tint otherwise, gray when the
// item is disabled). A badge value is drawn as a red capsule with white text over the image's
// top-right corner; an empty one as a small red dot.

#include "UIKit/UIView.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CGContext;
class UIImage;
class UITabBarItem;

class UITabBar : public UIView {
public:
    // The height of the item strip, above the bottom safe area.
    static constexpr CGFloat contentHeight = 49;

    UITabBar();
    explicit UITabBar(const CGRect& frame);
    ~UITabBar() override;

    [[nodiscard]] const std::vector<std::shared_ptr<UITabBarItem>>& items() const { return items_; }
    void setItems(std::vector<std::shared_ptr<UITabBarItem>> items, bool animated = false);
    [[nodiscard]] const std::shared_ptr<UITabBarItem>& selectedItem() const {
        return selectedItem_;
    }
    void setSelectedItem(std::shared_ptr<UITabBarItem> item);

    [[nodiscard]] bool isTranslucent() const { return translucent_; }
    void setTranslucent(bool translucent);
    [[nodiscard]] const std::optional<UIColor>& barTintColor() const { return barTintColor_; }
    void setBarTintColor(std::optional<UIColor> color);
    [[nodiscard]] const std::optional<UIColor>& unselectedItemTintColor() const {
        return unselectedTint_;
    }
    void setUnselectedItemTintColor(std::optional<UIColor> color);
    [[nodiscard]] const std::shared_ptr<UIImage>& backgroundImage() const {
        return backgroundImage_;
    }
    void setBackgroundImage(std::shared_ptr<UIImage> image);
    [[nodiscard]] const std::shared_ptr<UIImage>& shadowImage() const { return shadowImage_; }
    void setShadowImage(std::shared_ptr<UIImage> image);

    // Receives the item the user tapped (its owner selects it).
    void setTapHandler(std::function<void(const std::shared_ptr<UITabBarItem>&)> handler) {
        tapHandler_ = std::move(handler);
    }
    // The user taps the item at `index`: an enabled item is reported; true when it was.
    bool tapItem(std::size_t index);
    // The part of the bar (in its bounds) that shows the item at `index`.
    [[nodiscard]] CGRect itemFrame(std::size_t index) const;
    // The item whose part of the bar holds `point` (bar coordinates); none outside every item.
    [[nodiscard]] std::optional<std::size_t> itemIndex(const CGPoint& point) const;

    // A finger that lands on an item and lifts on the same item taps it (tapItem).
    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;
    void touchesMoved(const UITouchSet& touches, const UIEvent* event) override;
    void touchesEnded(const UITouchSet& touches, const UIEvent* event) override;
    void touchesCancelled(const UITouchSet& touches, const UIEvent* event) override;


    // The full width by the item strip plus the window's bottom safe area.
    [[nodiscard]] CGSize sizeThatFits(const CGSize& size) const override;
    void draw(const CGRect& rect) override;

private:
    void watchItems();
    // Where the item's image is drawn, and where its badge is (zero without a badge value).
    [[nodiscard]] CGRect imageFrame(std::size_t index) const;
    [[nodiscard]] CGRect badgeFrame(std::size_t index) const;
    void drawBadge(CGContext& context, std::size_t index) const;

    std::vector<std::shared_ptr<UITabBarItem>> items_;
    std::shared_ptr<UITabBarItem> selectedItem_;
    std::function<void(const std::shared_ptr<UITabBarItem>&)> tapHandler_;
    std::optional<UIColor> barTintColor_;
    std::optional<UIColor> unselectedTint_;
    std::shared_ptr<UIImage> backgroundImage_;
    std::shared_ptr<UIImage> shadowImage_;
    bool translucent_ = true;
    // The item under the finger that is down, while one is.
    std::optional<std::size_t> touchedItem_;
};
