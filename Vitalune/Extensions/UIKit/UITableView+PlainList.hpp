#pragma once
// A plain table for lists drawn by their cells: clear, without separators or scroll indicators,
// no inset adjustment, 24 points of inset at the bottom and rows as tall as their content.

#include "Foundation/Shared.hpp"
#include "UIKit/UITableView.hpp"

#include <memory>

[[nodiscard]] inline std::shared_ptr<UITableView> makePlainListTable() {
    auto table = Foundation::makeShared<UITableView>(CGRect::zero(), UITableView::Style::plain);
    table->setBackgroundColor(UIColor::clearColor());
    table->setSeparatorStyle(UITableView::SeparatorStyle::none);
    table->setShowsVerticalScrollIndicator(false);
    table->setShowsHorizontalScrollIndicator(false);
    table->setContentInsetAdjustmentBehavior(UIScrollViewContentInsetAdjustmentBehavior::never);
    table->setContentInset({0, 0, 24, 0});
    table->setRowHeight(UITableView::automaticDimension);
    table->setEstimatedRowHeight(UITableView::automaticDimension);
    return table;
}
