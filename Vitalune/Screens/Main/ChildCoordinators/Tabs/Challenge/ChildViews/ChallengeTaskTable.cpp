/*
 * Turns the stored day states into table rows and the user's taps into changes of those states.
 * The data source methods work out the row counts and cells from today's tasks and from whether
 * any is still open, and the cells' controls are subscribed to as each cell is made. A tap leads
 * back to a task by its index, which is checked again against the store. A change is saved first
 * and shown after, because the table's counts come from the store. Subjects then report to the
 * screen what it must act on.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Challenge/ChildViews/ChallengeTaskTable.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Extensions/UIKit/UIView+Helpers.hpp"
#include "Vitalune/Services/Analytics/AnalyticsContentEvents.hpp"
#include "Vitalune/Services/Analytics/AnalyticsEvent.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"

#include "Foundation/UserDefaults.hpp"
#include "Rx/DisposeBag.hpp"
#include "Rx/Rx.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIAlertController.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIGestureRecognizer+Rx.hpp"
#include "UIKit/UILayoutGuide.hpp"
#include "UIKit/UITableViewCell.hpp"
#include "UIKit/UITapGestureRecognizer.hpp"
#include "UIKit/UIViewController.hpp"

#include <algorithm>
#include <string>

namespace {

using ButtonType = ChallengeConfig::ChallengeTaskButtonType;

// Registers the cells before the table is handed out, so they are known before it has a data
// source to ask for rows.
std::shared_ptr<UITableView> makeTableView(CGFloat contentTop,
                                           const ChallengeTaskTable::Rows& rows) {
    const auto table =
        Foundation::makeShared<UITableView>(CGRect::zero(), UITableView::Style::grouped);
    table->setSectionHeaderHeight(UITableView::automaticDimension);
    table->setSectionFooterHeight(1);
    table->setRowHeight(UITableView::automaticDimension);
    table->setSeparatorStyle(UITableView::SeparatorStyle::none);
    table->setBackgroundColor(UIColor::clearColor());
    table->setShowsVerticalScrollIndicator(false);
    table->setShowsHorizontalScrollIndicator(false);
    // The system adds no safe area inset of its own, so `contentTop` is the whole top inset and
    // the offset below matches it.
    table->setContentInsetAdjustmentBehavior(UIScrollViewContentInsetAdjustmentBehavior::never);
    table->setContentInset({contentTop, 0, 40, 0});
    // At rest the first row sits below the inset, as a table first shows its top.
    table->setContentOffset({0, -contentTop});
    table->setBounces(true);
    rows.registerIn(*table);
    return table;
}

// False for an empty list, so a day without tasks counts as completed.
bool hasUnchecked(const std::vector<ChallengeConfig::ChallengeTaskData>& tasks) {
    return std::any_of(tasks.begin(), tasks.end(), [](const auto& task) { return !task.isChecked; });
}

} // namespace

// Members are initialised in the order the header declares them: `tableView` reads `*rows` before
// `rows_` takes the pointer by move. Declaring `rows_` ahead of `tableView` would leave a null
// pointer to read.
ChallengeTaskTable::ChallengeTaskTable(const CGRect& frame, CGFloat contentTop,
                                       std::shared_ptr<const Rows> rows)
    : AppSubView(frame), daysLeft(ChallengeConfig::daysCount()),
      tableView(makeTableView(contentTop, *rows)),
      store_(Foundation::makeShared<ChallengeConfig>(Foundation::UserDefaults::standard())),
      rows_(std::move(rows)) {}

// Handlers kept by cells and alerts hold the table through this weak pointer, so they do not keep
// it alive. The table must already be owned by a shared pointer.
std::weak_ptr<ChallengeTaskTable> ChallengeTaskTable::weakTable() {
    return std::static_pointer_cast<ChallengeTaskTable>(
        std::static_pointer_cast<AppSubView>(shared_from_this()));
}

void ChallengeTaskTable::setupViews() {
    const auto self = weakTable().lock();
    tableView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self));
    tableView->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self));
    setBackgroundColor(UIColor::named("secondary_bg_gray").value_or(UIColor::whiteColor()));
    addSubview(tableView);
}

void ChallengeTaskTable::setup() {
    AppSubView::setup();
    tableView->makeConstraints([this](ConstraintMaker& make) {
        make.top().left().right().equalToSuperview();
        make.bottom().equalTo(safeAreaLayoutGuide()->bottomAnchor());
    });
}

// With 7 stored days, indexes 0 to 6 are valid and 7 gives none. The result is a copy: changing it
// has no effect until updateTodayTaskState() stores it.
std::optional<std::vector<ChallengeTaskTable::Task>> ChallengeTaskTable::today() const {
    const auto days = storedChallengeDays(*Foundation::UserDefaults::standard());
    if (daysPassed < 0 || static_cast<std::size_t>(daysPassed) >= days.size()) return std::nullopt;
    return days[static_cast<std::size_t>(daysPassed)];
}

// The index may come from a handler set up when the cell was made, so it is checked against the
// tasks as they are now.
std::optional<ChallengeTaskTable::Task> ChallengeTaskTable::todayTask(int index) const {
    const auto tasks = today();
    if (!tasks || index < 0 || static_cast<std::size_t>(index) >= tasks->size()) return std::nullopt;
    return (*tasks)[static_cast<std::size_t>(index)];
}

// Also decides whether the information card shows: it is due exactly when this is false. Before
// the welcome is seen this is false even with open tasks, so the card appears then too.
bool ChallengeTaskTable::hasPendingTasksToday() const {
    if (!isWelcomeMessageSeen) return false;
    const auto tasks = today();
    return tasks && hasUnchecked(*tasks);
}

// Saves the whole list of days with only today's entry replaced, so the other days keep their
// states.
void ChallengeTaskTable::updateTodayTaskState(const std::vector<Task>& tasks) {
    auto days = storedChallengeDays(*Foundation::UserDefaults::standard());
    if (daysPassed < 0 || static_cast<std::size_t>(daysPassed) >= days.size()) return;
    days[static_cast<std::size_t>(daysPassed)] = tasks;
    store_->saveDaysStates(days);
}

// The extra row is the information card. With 4 tasks, section 1 has 4 rows while tasks are
// pending and 5 otherwise.
int ChallengeTaskTable::numberOfRowsInSection(UITableView&, int section) {
    const auto tasks = today();
    if (!tasks) return 0;
    if (section == progressCellIndexPath.section) return 1;
    return static_cast<int>(tasks->size()) + (hasPendingTasksToday() ? 0 : 1);
}

std::shared_ptr<UITableViewCell> ChallengeTaskTable::cellForRowAt(UITableView& view,
                                                                  const IndexPath& path) {
    if (path == progressCellIndexPath) return rows_->progressRow(view, path, daysLeft);
    // The first row of section 1 is the card only when it is due; otherwise the same path is the
    // first task.
    if (path == infoCellIndexPath && !hasPendingTasksToday()) return makeInfoCell(path);
    return makeTaskCell(path);
}

std::shared_ptr<UIView> ChallengeTaskTable::viewForHeaderInSection(UITableView& view, int section) {
    if (section == progressCellIndexPath.section) return nullptr;
    return rows_->sectionHeader(view);
}

// One card serves two cases. The flag is false when tasks are still open, as before the welcome is
// seen, and true when the day is completed.
std::shared_ptr<UITableViewCell> ChallengeTaskTable::makeInfoCell(const IndexPath& at) {
    const auto tasks = today();
    const auto row = rows_->infoRow(*tableView, at, !tasks || !hasUnchecked(*tasks));
    tap(row.okButton)
        .subscribe([weak = weakTable(), at](const std::monostate&) {
            if (const auto self = weak.lock()) self->welcomeButtonTapped(at);
        })
        .disposed(row.disposeBag);
    return row.cell;
}

std::shared_ptr<UITableViewCell> ChallengeTaskTable::makeTaskCell(const IndexPath& at) {
    // The card, when due, moves the tasks down by one: row 1 is then task 0, while without the
    // card row 0 is. This must agree with numberOfRowsInSection().
    const int index = at.row() - (hasPendingTasksToday() ? 0 : 1);
    const auto row = rows_->taskRow(*tableView, at, todayTask(index));
    row.markButton->setAccessibilityIdentifier("challenge.mark." + std::to_string(index + 1));
    const auto weak = weakTable();
    // The bag that holds these subscriptions belongs to the row, so capturing the cell strongly
    // would keep it alive through its own handlers.
    const std::weak_ptr<UITableViewCell> weakCell = row.cell;
    tap(row.markButton)
        .subscribe([weak, index, at](const std::monostate&) {
            if (const auto self = weak.lock()) self->markButtonTapped(index, at);
        })
        .disposed(row.disposeBag);
    tap(row.actionButton)
        .subscribe([weak, weakCell, index](const std::monostate&) {
            const auto self = weak.lock();
            const auto cell = weakCell.lock();
            if (self && cell) self->actionButtonTapped(index, cell);
        })
        .disposed(row.disposeBag);
    const auto recognizer = Foundation::makeShared<UITapGestureRecognizer>();
    row.mediaContentView->addGestureRecognizer(recognizer);
    gestureEvents(recognizer)
        .subscribe([weak, weakCell, index](const std::shared_ptr<UITapGestureRecognizer>& tapped) {
            // Acts only on a completed tap, so other states of the recognizer do not tick the
            // task.
            if (tapped->state() != UIGestureRecognizer::recognized) return;
            const auto self = weak.lock();
            const auto cell = weakCell.lock();
            if (self && cell) self->mediaTileTapped(index, cell);
        })
        .disposed(row.disposeBag);
    // A reused row gets a new recognizer, so the old one leaves the tile.
    row.disposeBag.insert(Rx::Disposable([weakRecognizer = std::weak_ptr(recognizer), weakCell,
                                          weakTile = std::weak_ptr(row.mediaContentView)] {
        // The bag may also be emptied while the cell is being destroyed. The weak pointers are
        // then empty and there is nothing to remove.
        const auto cell = weakCell.lock();
        const auto tile = weakTile.lock();
        const auto tapRecognizer = weakRecognizer.lock();
        if (cell && tile && tapRecognizer) tile->removeGestureRecognizer(tapRecognizer);
    }));
    return row.cell;
}

void ChallengeTaskTable::welcomeButtonTapped(const IndexPath& at) {
    // Set before the check below, which depends on it. With open tasks the card is no longer due
    // and its row goes, so 4 tasks fall from 5 rows to 4. On a completed day the card stays.
    isWelcomeMessageSeen = true;
    if (hasPendingTasksToday()) tableView->deleteRows({at}, UITableView::RowAnimation::automatic);
    // The handlers of the visible cells captured their old positions; the reload makes the cells
    // again for the new ones.
    tableView->reloadData();
    welcomeMessageIsSeenSubject.onNext({});
}

// Ticking happens at once and is tracked. Unticking asks first, sends no event, and toggles only
// if the user agrees.
void ChallengeTaskTable::markButtonTapped(int taskIndex, const IndexPath& at) {
    const auto task = todayTask(taskIndex);
    if (!task) return;
    const auto weak = weakTable();
    if (task->isChecked) {
        showUncheckQuestion([weak, taskIndex, at] {
            if (const auto self = weak.lock()) self->toggleTask(taskIndex, at);
        });
        return;
    }
    AnalyticsService::shared()->track(
        AnalyticsEvent::challenge(AnalyticsChallengeEvent::cardCompleted(task->title)));
    toggleTask(taskIndex, at);
}

void ChallengeTaskTable::toggleTask(int taskIndex, const IndexPath& at) {
    // Read before the change is stored, since afterwards the old answer is gone.
    const bool wasPending = hasPendingTasksToday();
    auto tasks = today();
    if (!tasks || taskIndex < 0 || static_cast<std::size_t>(taskIndex) >= tasks->size()) return;
    auto& task = (*tasks)[static_cast<std::size_t>(taskIndex)];
    task.isChecked = !task.isChecked;
    // Must come before the table update, which asks the data source for new counts and cells, and
    // those read the store.
    updateTodayTaskState(*tasks);
    tableView->performBatchUpdates([&] {
        const bool pending = hasPendingTasksToday();
        // Once the welcome is seen, this differs only when the last open task is ticked or a task
        // of a completed day is unticked. The row count changes by one with it: 3 tasks make 3
        // rows while one is open and 4 when all are done.
        if (pending != wasPending) {
            if (pending)
                tableView->deleteRows({at}, UITableView::RowAnimation::automatic);
            else
                tableView->insertRows({at}, UITableView::RowAnimation::automatic);
        }
        // A progress card on screen is updated in place, so its bar can animate. With no such cell
        // at hand, the section is reloaded instead.
        if (!rows_->updateProgressRow(tableView->cellForRow(progressCellIndexPath), daysLeft))
            tableView->reloadSections({progressCellIndexPath.section});
        tableView->reloadSections({infoCellIndexPath.section});
    });
    const auto now = today();
    // `daysLeft` includes today, so 1 is the last day. Unticking cannot get here, as it leaves a
    // task open.
    if (daysLeft == 1 && now && !hasUnchecked(*now)) lastTaskInLastDayIsCheckedSubject.onNext({});
}

// Without a controller to present from, the question is not shown and the task stays ticked.
// Cancelling also changes nothing.
void ChallengeTaskTable::showUncheckQuestion(std::function<void()> onUncheck) {
    const auto controller = nearestViewController(*this);
    if (!controller) return;
    const auto alert = Foundation::makeShared<UIAlertController>(
        "Didn\u2019t do this task?", "Do you want to return this task to your to-do list?",
        UIAlertControllerStyle::actionSheet);
    alert->addAction(Foundation::makeShared<UIAlertAction>(
        "Uncomplete", UIAlertActionStyle::default_,
        [onUncheck = std::move(onUncheck)](UIAlertAction&) { onUncheck(); }));
    alert->addAction(Foundation::makeShared<UIAlertAction>("Cancel", UIAlertActionStyle::cancel,
                                                           [](UIAlertAction&) {}));
    controller->present(alert, true);
}

void ChallengeTaskTable::actionButtonTapped(int taskIndex, const std::shared_ptr<UITableViewCell>& cell) {
    // Copied before the tick below, so the subject sends the task as it was when tapped, with its
    // old `isChecked`.
    const auto task = todayTask(taskIndex);
    if (!task || !task->buttonActionType) return;
    // Showing the trends completes the task by itself, so the tap is passed on to the mark button
    // and takes the same path as a tick by hand, event included. Other kinds only notify the
    // screen.
    if (*task->buttonActionType == ButtonType::showTrends)
        if (const auto mark = rows_->markButton(cell))
            mark->sendActions(UIControlEvents::touchUpInside);
    buttonActionSubject.onNext(*task);
}

void ChallengeTaskTable::mediaTileTapped(int taskIndex, const std::shared_ptr<UITableViewCell>& cell) {
    const auto task = todayTask(taskIndex);
    if (!task || !task->mediaActionType) return;
    // Opening the media ticks the task whatever its kind. ChallengeTaskCollectionCell hides the
    // tile of a done task, so there this ticks and does not raise the untick question.
    if (const auto mark = rows_->markButton(cell))
        mark->sendActions(UIControlEvents::touchUpInside);
    mediaActionSubject.onNext(*task);
}
