#pragma once
// The table of today's challenge tasks that the challenge tab and the challenge progress screen
// share: section 0 holds the progress card, section 1 (under "Today's tasks") an information card
// when it is due and then today's tasks in plan order. The table keeps no copy of the tasks:
// every count, cell and tap reads the stored day states ("challengeDaysStates" in the standard
// user defaults) afresh, and every tick writes them back at once. A day index outside the stored
// days (negative, or past their end) is no today: both sections are empty and nothing is
// written. The screens subclass it for their header, the table's top inset and the rows it shows,
// and hear the user's taps through the four subjects. Made with make<T>(); main queue only.

#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Services/Challenge/ChallengeConfig.hpp"

#include "Rx/PublishSubject.hpp"
#include "UIKit/IndexPath.hpp"
#include "UIKit/UITableView.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

class UIButton;
class UIControl;
class UITableViewCell;

namespace Rx {
class DisposeBag;
}

class ChallengeTaskTable : public AppSubView, public UITableViewDataSource, public UITableViewDelegate {
public:
    using Task = ChallengeConfig::ChallengeTaskData;

    // The cells the table shows, which the screen above it defines: the table asks them to be
    // registered and made, and finds their buttons, and keeps every rule of what they show and
    // what a tap does.
    class Rows {
    public:
        // A made information card, and the button the table subscribes to through `disposeBag`,
        // which the cell's reuse renews.
        struct InfoRow {
            std::shared_ptr<UITableViewCell> cell;
            Rx::DisposeBag& disposeBag;
            std::shared_ptr<UIControl> okButton;
        };
        // A made task row, and the controls the table subscribes to through `disposeBag`.
        struct TaskRow {
            std::shared_ptr<UITableViewCell> cell;
            Rx::DisposeBag& disposeBag;
            std::shared_ptr<UIButton> markButton;
            std::shared_ptr<UIControl> actionButton;
            std::shared_ptr<UIView> mediaContentView;
        };

        virtual ~Rows() = default;

        // Registers the progress card, the information card, the task row and the section header.
        virtual void registerIn(UITableView& table) const = 0;
        // The progress card at `at`, showing `daysLeft` without animation.
        [[nodiscard]] virtual std::shared_ptr<UITableViewCell>
        progressRow(UITableView& table, const IndexPath& at, int daysLeft) const = 0;
        // Shows `daysLeft`, animated, in `cell` when it is a progress card; false when it is not.
        virtual bool updateProgressRow(const std::shared_ptr<UITableViewCell>& cell,
                                       int daysLeft) const = 0;
        [[nodiscard]] virtual std::shared_ptr<UIView> sectionHeader(UITableView& table) const = 0;
        [[nodiscard]] virtual InfoRow infoRow(UITableView& table, const IndexPath& at,
                                              bool isDayCompleted) const = 0;
        // The task row at `at`, filled with `task` when there is one.
        [[nodiscard]] virtual TaskRow taskRow(UITableView& table, const IndexPath& at,
                                              const std::optional<Task>& task) const = 0;
        // The mark button of `cell` when it is a task row; none otherwise.
        [[nodiscard]] virtual std::shared_ptr<UIButton>
        markButton(const std::shared_ptr<UITableViewCell>& cell) const = 0;
    };

    const IndexPath progressCellIndexPath = IndexPath::forRow(0, 0);
    const IndexPath infoCellIndexPath = IndexPath::forRow(0, 1);
    // Days left including today, at least 1; set by the controller, which then reloads.
    int daysLeft;
    // Today's day index, the position of today in the stored days; set by the controller.
    int daysPassed = 0;
    // Set by the controller from the stored flag, and to true by the welcome card's button.
    bool isWelcomeMessageSeen = false;

    Rx::PublishSubject<std::monostate> welcomeMessageIsSeenSubject;
    Rx::PublishSubject<std::monostate> lastTaskInLastDayIsCheckedSubject;
    Rx::PublishSubject<Task> buttonActionSubject;
    Rx::PublishSubject<Task> mediaActionSubject;

    const std::shared_ptr<UITableView> tableView;

    // The welcome message has been seen and today has a task not yet ticked.
    [[nodiscard]] bool hasPendingTasksToday() const;
    // Stores `tasks` as today's; nothing when there is no today.
    void updateTodayTaskState(const std::vector<Task>& tasks);

    [[nodiscard]] int numberOfSections(UITableView&) override { return 2; }
    [[nodiscard]] int numberOfRowsInSection(UITableView& view, int section) override;
    [[nodiscard]] std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& view,
                                                                const IndexPath& path) override;
    [[nodiscard]] std::shared_ptr<UIView> viewForHeaderInSection(UITableView& view,
                                                                 int section) override;

protected:
    // `contentTop`: the table's top content inset, room for the screen's header (points).
    ChallengeTaskTable(const CGRect& frame, CGFloat contentTop, std::shared_ptr<const Rows> rows);

    // Makes the view the table's data source and delegate and adds the table; subclasses add
    // their header after it.
    void setupViews() override;
    // Pins the table to the view's top, sides and the safe area's bottom.
    void setup() override;

private:
    // Today's tasks; none when the index is outside the stored days.
    [[nodiscard]] std::optional<std::vector<Task>> today() const;
    [[nodiscard]] std::optional<Task> todayTask(int index) const;
    [[nodiscard]] std::shared_ptr<UITableViewCell> makeInfoCell(const IndexPath& at);
    [[nodiscard]] std::shared_ptr<UITableViewCell> makeTaskCell(const IndexPath& at);
    void welcomeButtonTapped(const IndexPath& at);
    void markButtonTapped(int taskIndex, const IndexPath& at);
    void toggleTask(int taskIndex, const IndexPath& at);
    void showUncheckQuestion(std::function<void()> onUncheck);
    void actionButtonTapped(int taskIndex, const std::shared_ptr<UITableViewCell>& cell);
    void mediaTileTapped(int taskIndex, const std::shared_ptr<UITableViewCell>& cell);
    [[nodiscard]] std::weak_ptr<ChallengeTaskTable> weakTable();

    const std::shared_ptr<ChallengeConfig> store_;
    const std::shared_ptr<const Rows> rows_;
};
