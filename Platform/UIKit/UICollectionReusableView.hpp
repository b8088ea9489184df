#pragma once
// The views a collection or table view lays out and reuses: supplementary views (headers and
// footers) and, derived from it, cells. A reused view is handed back by dequeue after
// prepareForReuse(). Main queue only.

#include "Rx/Observable.hpp"
#include "Rx/PublishSubject.hpp"
#include "UIKit/IndexPath.hpp"
#include "UIKit/UIView.hpp"

#include <string>

class UICollectionReusableView : public UIView {
public:
    UICollectionReusableView();
    explicit UICollectionReusableView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "UICollectionReusableView"; }

    // The identifier it was dequeued with ("" until then).
    [[nodiscard]] const std::string& reuseIdentifier() const { return reuseIdentifier_; }
    // Called just before a view that went off screen is handed out again.
    virtual void prepareForReuse() {}

private:
    friend class UICollectionView;
    friend class UITableView;
    std::string reuseIdentifier_;
};

// A collection view's cell: its subviews go into contentView. Highlight follows the finger,
// selection follows taps and selectItem; both call their setters, which subclasses override to
// show the state (call the base first).
class UICollectionViewCell : public UICollectionReusableView {
public:
    UICollectionViewCell();
    explicit UICollectionViewCell(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "UICollectionViewCell"; }

    // Added to the cell on first use (a view cannot take subviews while it is being built).
    [[nodiscard]] const std::shared_ptr<UIView>& contentView();
    [[nodiscard]] bool isHighlighted() const { return highlighted_; }
    virtual void setHighlighted(bool highlighted);
    // Each call of setHighlighted, after it ran, with its value (the press animations' hook).
    [[nodiscard]] Rx::Observable<bool> highlightedSetterInvoked() const { return highlightedSet_; }
    [[nodiscard]] bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected) { selected_ = selected; }

    void prepareForReuse() override;
    void layoutSubviews() override;

private:
    std::shared_ptr<UIView> contentView_;
    Rx::PublishSubject<bool> highlightedSet_;
    bool highlighted_ = false;
    bool selected_ = false;
};
