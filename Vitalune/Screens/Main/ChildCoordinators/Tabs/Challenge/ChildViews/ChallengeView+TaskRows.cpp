/*
 * Supplies the task table with its rows: each row method dequeues a reusable cell and fills it
 * from the arguments, and some also hand back the cell's buttons and dispose bag. registerIn() has
 * to run on a table before the other methods dequeue from it, since dequeuing relies on the
 * registered classes. No row is remembered here, so updateProgressRow() and markButton() are given
 * a cell and find out its type with a cast.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Challenge/ChildViews/ChallengeView+TaskRows.hpp"

#include "Vitalune/Extensions/UIKit/BouncingButton.hpp"
#include "Vitalune/Extensions/UIKit/UITableView+Registration.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Challenge/ChildViews/Cells/ChallengeView+ChallengeInfoCollectionCell.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Challenge/ChildViews/Cells/ChallengeView+ChallengeProgressCollectionCell.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Challenge/ChildViews/Cells/ChallengeView+ChallengeTaskCollectionCell.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Challenge/ChildViews/Headers/ChallengeView+ChallengeCollectionHeader.hpp"

using Rows = ChallengeView::TaskRows;

void Rows::registerIn(UITableView& table) const {
    registerCell<ChallengeProgressCollectionCell>(table);
    registerCell<ChallengeInfoCollectionCell>(table);
    registerCell<ChallengeTaskCollectionCell>(table);
    registerHeaderFooter<ChallengeCollectionHeader>(table);
}

std::shared_ptr<UITableViewCell> Rows::progressRow(UITableView& table, const IndexPath& at,
                                                   int daysLeft) const {
    const auto cell = dequeueCell<ChallengeProgressCollectionCell>(table, at);
    // The flag is false for a row being dequeued and true in updateProgressRow(), which tells the
    // cell a first fill from an update in place.
    cell->configure(daysLeft, false);
    return cell;
}

bool Rows::updateProgressRow(const std::shared_ptr<UITableViewCell>& cell, int daysLeft) const {
    // A null pointer or a cell of another type makes the cast yield null; the caller then gets
    // false and nothing has been changed.
    const auto progress = std::dynamic_pointer_cast<ChallengeProgressCollectionCell>(cell);
    if (!progress) return false;
    progress->configure(daysLeft, true);
    return true;
}

std::shared_ptr<UIView> Rows::sectionHeader(UITableView& table) const {
    return dequeueHeaderFooter<ChallengeCollectionHeader>(table);
}

Rows::InfoRow Rows::infoRow(UITableView& table, const IndexPath& at, bool isDayCompleted) const {
    const auto cell = dequeueCell<ChallengeInfoCollectionCell>(table, at);
    cell->configure(isDayCompleted);
    // The bag comes from the cell itself, so subscriptions put into it belong to this cell and not
    // to the whole table.
    return {cell, cell->disposeBag, cell->okButton};
}

Rows::TaskRow Rows::taskRow(UITableView& table, const IndexPath& at,
                            const std::optional<ChallengeTaskTable::Task>& task) const {
    const auto cell = dequeueCell<ChallengeTaskCollectionCell>(table, at);
    // With no task configure() is skipped, yet the cell and its controls are still returned.
    if (task) cell->configure(*task);
    return {cell, cell->disposeBag, cell->markButton, cell->actionButton, cell->mediaContentView};
}

std::shared_ptr<UIButton> Rows::markButton(const std::shared_ptr<UITableViewCell>& cell) const {
    const auto row = std::dynamic_pointer_cast<ChallengeTaskCollectionCell>(cell);
    return row ? row->markButton : nullptr;
}
