#pragma once
// A table view's row and its section header or footer view. A cell's subviews go into its
// contentView, whose constraints can decide the row's height; textLabel is made on first use.
// Main queue only.

#include "UIKit/UICollectionReusableView.hpp"

#include <memory>

class UILabel;

class UITableViewCell : public UICollectionViewCell {
public:
    enum class SelectionStyle { none, blue, gray, defaultStyle };

    UITableViewCell();
    explicit UITableViewCell(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "UITableViewCell"; }

    [[nodiscard]] const std::shared_ptr<UILabel>& textLabel();
    [[nodiscard]] SelectionStyle selectionStyle() const { return selectionStyle_; }
    void setSelectionStyle(SelectionStyle style) { selectionStyle_ = style; }

    void layoutSubviews() override;

private:
    std::shared_ptr<UILabel> textLabel_;
    SelectionStyle selectionStyle_ = SelectionStyle::defaultStyle;
};

class UITableViewHeaderFooterView : public UICollectionReusableView {
public:
    UITableViewHeaderFooterView();

    [[nodiscard]] std::string className() const override { return "UITableViewHeaderFooterView"; }

    // Added to the view on first use.
    [[nodiscard]] const std::shared_ptr<UIView>& contentView();
    [[nodiscard]] const std::shared_ptr<UILabel>& textLabel();

    void layoutSubviews() override;

private:
    std::shared_ptr<UIView> contentView_;
    std::shared_ptr<UILabel> textLabel_;
};
