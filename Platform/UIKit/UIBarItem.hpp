#pragma once
// UIBarItem: what navigation bars, toolbars and tab bars show for one item: a title, an image, an
// enabled flag and a tag. The bar that shows an item installs a change handler so it redraws when
// the item changes. Shared as std::shared_ptr; main queue only.

#include "UIKit/NSAttributedString.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

class UIImage;
enum class UIControlState : std::uint32_t;

class UIBarItem {
public:
    UIBarItem() = default;
    UIBarItem(const UIBarItem&) = delete;
    UIBarItem& operator=(const UIBarItem&) = delete;
    virtual ~UIBarItem() = default;

    [[nodiscard]] const std::optional<std::string>& title() const { return title_; }
    void setTitle(std::optional<std::string> title);
    [[nodiscard]] const std::shared_ptr<UIImage>& image() const { return image_; }
    void setImage(std::shared_ptr<UIImage> image);
    [[nodiscard]] bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    [[nodiscard]] std::int64_t tag() const { return tag_; }
    void setTag(std::int64_t tag) { tag_ = tag; }
    // The name tests and the command-line driver find the item by ("#id"); empty when none.
    [[nodiscard]] const std::string& accessibilityIdentifier() const {
        return accessibilityIdentifier_;
    }
    void setAccessibilityIdentifier(std::string identifier) {
        accessibilityIdentifier_ = std::move(identifier);
    }

    // The title's attributes in a control state (empty when none were set for it).
    [[nodiscard]] NSAttributedString::Attributes titleTextAttributes(UIControlState state) const;
    void setTitleTextAttributes(NSAttributedString::Attributes attributes, UIControlState state);

    // The bar showing the item; called after every visible change. One bar at a time.
    void setChangeHandler(std::function<void()> handler) { changed_ = std::move(handler); }

protected:
    void changed() const {
        if (changed_) changed_();
    }

private:
    std::optional<std::string> title_;
    std::shared_ptr<UIImage> image_;
    std::function<void()> changed_;
    std::map<std::uint32_t, NSAttributedString::Attributes> titleAttributes_;
    std::int64_t tag_ = 0;
    std::string accessibilityIdentifier_;
    bool enabled_ = true;
};
