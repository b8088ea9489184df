/*
 * Makes the text labels of table cells and of header and footer views on demand and keeps them
 * fitted to their content view. Asking for textLabel() creates the label inside the content view,
 * inset by 16 points at each side; every later layout pass sets its frame again from the content
 * view's bounds.
 */
#include "UIKit/UITableViewCell.hpp"

#include "Foundation/Shared.hpp"
#include "UIKit/UILabel.hpp"

namespace {
// Points between the label and the leading and trailing edges.
constexpr CGFloat labelInset = 16;

CGRect labelFrame(const CGRect& bounds) {
    return bounds.insetBy(labelInset, 0);
}
} // namespace

UITableViewCell::UITableViewCell() : UITableViewCell(CGRect::zero()) {}

UITableViewCell::UITableViewCell(const CGRect& frame) : UICollectionViewCell(frame) {}

const std::shared_ptr<UILabel>& UITableViewCell::textLabel() {
    if (!textLabel_) {
        textLabel_ = Foundation::makeShared<UILabel>();
        textLabel_->setFrame(labelFrame(contentView()->bounds()));
        contentView()->addSubview(textLabel_);
    }
    return textLabel_;
}

void UITableViewCell::layoutSubviews() {
    UICollectionViewCell::layoutSubviews();
    // Tests the member instead of calling textLabel(), which would create a label in each cell
    // laid out.
    if (textLabel_) textLabel_->setFrame(labelFrame(contentView()->bounds()));
}

UITableViewHeaderFooterView::UITableViewHeaderFooterView()
    : contentView_(Foundation::makeShared<UIView>(CGRect::zero())) {}

const std::shared_ptr<UIView>& UITableViewHeaderFooterView::contentView() {
    // The content view exists from construction but joins the hierarchy here, at index 0 so that
    // it lies behind subviews added earlier.
    if (!contentView_->superview()) {
        contentView_->setFrame(bounds());
        insertSubview(contentView_, 0);
    }
    return contentView_;
}

const std::shared_ptr<UILabel>& UITableViewHeaderFooterView::textLabel() {
    if (!textLabel_) {
        textLabel_ = Foundation::makeShared<UILabel>();
        textLabel_->setFrame(labelFrame(contentView()->bounds()));
        contentView()->addSubview(textLabel_);
    }
    return textLabel_;
}

void UITableViewHeaderFooterView::layoutSubviews() {
    UICollectionReusableView::layoutSubviews();
    contentView()->setFrame(bounds());
    if (textLabel_) textLabel_->setFrame(labelFrame(contentView()->bounds()));
}
