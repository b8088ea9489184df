#pragma once
// UINavigationBar: the bar at the top of a navigation stack. It shows the top navigation item
// (title or title view, the bar button items, the back control) and stores every styling
// property it is given so that it can be read back: appearances, tint colours, title attributes,
// translucency, background and shadow images. Owned by its navigation controller's view; main
// queue only. The bar's content strip is `contentHeight` points tall, below the top safe area.
// When the bar prefers large titles and the top item does not refuse one, the item's title is
// drawn large, left-aligned, in a strip of `largeTitleHeight` points below the content strip
// (and not in the content strip).

#include "UIKit/NSAttributedString.hpp"
#include "UIKit/UINavigationBarAppearance.hpp"
#include "UIKit/UIView.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CGContext;
class UIImage;
class UINavigationItem;

enum class UIBarMetrics { default_, compact, defaultPrompt, compactPrompt };

class UINavigationBar : public UIView {
public:
    static constexpr CGFloat contentHeight = 44;
    static constexpr CGFloat largeTitleHeight = 52;

    UINavigationBar();
    explicit UINavigationBar(const CGRect& frame);
    ~UINavigationBar() override;

    // ---- Items, bottom to top.
    [[nodiscard]] const std::vector<std::shared_ptr<UINavigationItem>>& items() const {
        return items_;
    }
    void setItems(std::vector<std::shared_ptr<UINavigationItem>> items, bool animated = false);
    void pushItem(std::shared_ptr<UINavigationItem> item, bool animated = false);
    std::shared_ptr<UINavigationItem> popItem(bool animated = false);
    [[nodiscard]] std::shared_ptr<UINavigationItem> topItem() const;
    // The item below the top one.
    [[nodiscard]] std::shared_ptr<UINavigationItem> backItem() const;
    // What a tap on the system back control does (the navigation controller pops).
    void setBackAction(std::function<void()> action) { backAction_ = std::move(action); }
    // Whether the top item shows the system back control: there is an item below it, it does not
    // hide the back button and it has no left items of its own.
    [[nodiscard]] bool showsBackControl() const;
    // The tap on the system back control, as the user makes it.
    void tapBackControl();

    // ---- Styling.
    [[nodiscard]] const UINavigationBarAppearance& standardAppearance() const {
        return standardAppearance_;
    }
    void setStandardAppearance(UINavigationBarAppearance appearance);
    [[nodiscard]] const std::optional<UINavigationBarAppearance>& compactAppearance() const {
        return compactAppearance_;
    }
    void setCompactAppearance(std::optional<UINavigationBarAppearance> appearance);
    [[nodiscard]] const std::optional<UINavigationBarAppearance>& scrollEdgeAppearance() const {
        return scrollEdgeAppearance_;
    }
    void setScrollEdgeAppearance(std::optional<UINavigationBarAppearance> appearance);
    [[nodiscard]] const std::optional<UIColor>& barTintColor() const { return barTintColor_; }
    void setBarTintColor(std::optional<UIColor> color);
    [[nodiscard]] const NSAttributedString::Attributes& titleTextAttributes() const {
        return titleAttributes_;
    }
    void setTitleTextAttributes(NSAttributedString::Attributes attributes);
    [[nodiscard]] const NSAttributedString::Attributes& largeTitleTextAttributes() const {
        return largeTitleAttributes_;
    }
    void setLargeTitleTextAttributes(NSAttributedString::Attributes attributes);
    [[nodiscard]] bool prefersLargeTitles() const { return prefersLargeTitles_; }
    void setPrefersLargeTitles(bool prefers);
    [[nodiscard]] bool isTranslucent() const { return translucent_; }
    void setTranslucent(bool translucent);
    [[nodiscard]] std::shared_ptr<UIImage> backgroundImage(UIBarMetrics metrics) const;
    void setBackgroundImage(std::shared_ptr<UIImage> image, UIBarMetrics metrics);
    [[nodiscard]] const std::shared_ptr<UIImage>& shadowImage() const { return shadowImage_; }
    void setShadowImage(std::shared_ptr<UIImage> image);

    // Whether the top item's title shows as a large title: the bar prefers large titles, the top
    // item has a title and no title view, and its display mode is not `never`.
    [[nodiscard]] bool showsLargeTitle() const;
    // The bar's height below the top safe area: the content strip, plus the large-title strip
    // when a large title shows.
    [[nodiscard]] CGFloat barHeight() const;

    // The full width by the top safe area plus barHeight().
    [[nodiscard]] CGSize sizeThatFits(const CGSize& size) const override;
    // The item view under `point`, or the bar itself on its content strip while it shows the
    // back control; elsewhere (the status area, a strip without items) the touch goes through to
    // the views below the bar.
    [[nodiscard]] std::shared_ptr<UIView> hitTest(const CGPoint& point,
                                                  const UIEvent* event) override;
    void layoutSubviews() override;
    void draw(const CGRect& rect) override;

private:
    void itemsChanged();
    void watch(const std::shared_ptr<UINavigationItem>& item);
    [[nodiscard]] CGRect contentStrip() const;
    void drawLargeTitle(CGContext& context, const UINavigationItem& top) const;

    std::vector<std::shared_ptr<UINavigationItem>> items_;
    std::vector<std::shared_ptr<UIView>> itemViews_;
    std::function<void()> backAction_;
    UINavigationBarAppearance standardAppearance_;
    std::optional<UINavigationBarAppearance> compactAppearance_;
    std::optional<UINavigationBarAppearance> scrollEdgeAppearance_;
    std::optional<UIColor> barTintColor_;
    NSAttributedString::Attributes titleAttributes_;
    NSAttributedString::Attributes largeTitleAttributes_;
    std::shared_ptr<UIImage> backgroundImages_[4];
    std::shared_ptr<UIImage> shadowImage_;
    bool prefersLargeTitles_ = false;
    // The large-title state the last item views were placed for.
    bool largeTitleShown_ = false;
    bool translucent_ = true;
};
