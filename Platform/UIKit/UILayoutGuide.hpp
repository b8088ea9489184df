#pragma once
// UILayoutGuide: a rectangle in a view's coordinate space that takes part in the constraint layout
// without being a view. A free guide (added with addLayoutGuide) is placed by its constraints; the
// safe-area and layout-margins guides of a view follow the view's bounds less its insets. Owned by
// its view, shared as std::shared_ptr; main queue only.

#include "CoreGraphics/CGGeometry.hpp"
#include "UIKit/NSLayoutAnchor.hpp"
#include "UIKit/detail/LayoutItem.hpp"

#include <memory>
#include <string>

class UILayoutGuide : public detail::LayoutItem,
                      public std::enable_shared_from_this<UILayoutGuide> {
public:
    // What places the guide: its own constraints, or its owner's insets.
    enum class Kind { free, safeArea, layoutMargins };

    UILayoutGuide() = default;
    explicit UILayoutGuide(Kind kind) : kind_(kind) {}
    ~UILayoutGuide() override;

    [[nodiscard]] Kind kind() const { return kind_; }
    [[nodiscard]] std::shared_ptr<UIView> owningView() const;
    [[nodiscard]] const std::string& identifier() const { return identifier_; }
    void setIdentifier(std::string identifier) { identifier_ = std::move(identifier); }
    // The frame in the owning view's bounds space: the inset bounds for the built-in guides, the
    // solved frame (from the last layout pass) for a free guide.
    [[nodiscard]] CGRect layoutFrame() const;

    [[nodiscard]] NSLayoutXAxisAnchor leftAnchor();
    [[nodiscard]] NSLayoutXAxisAnchor rightAnchor();
    [[nodiscard]] NSLayoutXAxisAnchor leadingAnchor();
    [[nodiscard]] NSLayoutXAxisAnchor trailingAnchor();
    [[nodiscard]] NSLayoutXAxisAnchor centerXAnchor();
    [[nodiscard]] NSLayoutYAxisAnchor topAnchor();
    [[nodiscard]] NSLayoutYAxisAnchor bottomAnchor();
    [[nodiscard]] NSLayoutYAxisAnchor centerYAnchor();
    [[nodiscard]] NSLayoutDimension widthAnchor();
    [[nodiscard]] NSLayoutDimension heightAnchor();

    // For UIView::addLayoutGuide / removeLayoutGuide and the layout engine.
    void setOwningView(UIView* view);
    void setSolvedFrame(const CGRect& frame) { solvedFrame_ = frame; }

    // detail::LayoutItem
    [[nodiscard]] UIView* layoutContainer() const override { return owner_; }
    [[nodiscard]] std::weak_ptr<detail::LayoutItem> weakLayoutItem() override;
    [[nodiscard]] std::string layoutClassName() const override { return "UILayoutGuide"; }
    [[nodiscard]] UIView* layoutOwnerView() const override { return owner_; }

private:
    [[nodiscard]] NSLayoutAnchor anchor(NSLayoutAttribute attribute);

    Kind kind_ = Kind::free;
    UIView* owner_ = nullptr;
    std::string identifier_;
    CGRect solvedFrame_;
};
