#pragma once
// UINavigationBar: the bar at the top of a navigation stack. It shows the top navigation item
// (title or title view, the bar button items, the back control) and stores every styling
// property it is given so that it can be read back: appearances, tint colours, title attributes,
// translucency, background and shadow images. Owned by its navigation controller's view; main
// queue only. The bar's content strip is `contentHeight` points tall, below the top safe area.
// When the bar prefers large titles and the top item does not refuse one, the item's title is
// drawn large, left-aligned, in a strip of `largeTitleHeight` points below the content strip
// (and not in the content strip).
//
// The swipe back (UINavigationBar+PopTransition.cpp): while a finger drives a pop, the bar shows
// its top item going and the one below it coming, `progress` of the way (0: as the bar stands,
// 1: popped). The top item's title slides right and fades out, and its bar buttons fade out; the
// title below comes from where the back control shows it to the middle, fading in as the back
// control's title fades out along the same way; the chevron stays when the item below shows a
// back control of its own (whose title fades in), and fades out otherwise; the item below's bar
// buttons fade in. Custom views fade with their items (one that both items show stays). The bar
// takes no touches meanwhile, and item changes wait for the end, which shows the items as they
// are by then.

#include "UIKit/NSAttributedString.hpp"
#include "UIKit/UINavigationBarAppearance.hpp"
#include "UIKit/UIView.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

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

    // ---- The swipe back. Begins with the top item going (nothing happens without an item below
    // it, or while one runs); a progress (clamped to 0...1) set in an animation block animates;
    // the end takes the transition's views away and shows the items.
    void beginInteractivePop();
    void setInteractivePopProgress(CGFloat progress);
    void endInteractivePop();
    [[nodiscard]] bool isInInteractivePop() const { return popTransition_ != nullptr; }

private:
    // Points between the bar's sides and the back control.
    static constexpr CGFloat sideInset = 8;
    // Points between the bar's sides and the bar button items nearest them: the bar's layout
    // margins, as wide as a screen's own content margins.
    static constexpr CGFloat itemInset = 16;

    // A text the bar draws for an item, and where.
    struct TextRun {
        enum class Role { title, largeTitle, backChevron, backTitle, button };
        Role role;
        std::shared_ptr<NSAttributedString> text;
        CGRect frame;
    };
    struct PopTransition;

    void itemsChanged();
    void watch(const std::shared_ptr<UINavigationItem>& item);
    // Adds the item's custom views (bar buttons, title view) and constrains those that take
    // constraints; placeItemViews() gives the others their frames.
    void installItemViews(const UINavigationItem& item);
    void placeItemViews(const UINavigationItem& item);
    [[nodiscard]] CGRect contentStrip() const;
    // The texts the bar draws for `item` on top of `below` (none: the bottom item).
    [[nodiscard]] std::vector<TextRun> textRuns(const UINavigationItem& item,
                                                const UINavigationItem* below,
                                                bool largeTitle) const;
    [[nodiscard]] TextRun largeTitleRun(const UINavigationItem& item) const;
    [[nodiscard]] NSAttributedString::Attributes titleAttributes() const;
    [[nodiscard]] static std::optional<std::string> backTitle(const UINavigationItem& below);
    [[nodiscard]] static bool showsBackControl(const UINavigationItem& item,
                                               const UINavigationItem* below);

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
    // While a swipe back runs.
    std::shared_ptr<PopTransition> popTransition_;
};
