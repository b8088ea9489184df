#pragma once
// The rows of today's task table made of the challenge tab's own cells: the progress card, the
// information card, the task rows and the section header. The tab's view and the progress
// screen's view give them to their table. Stateless; main queue only.

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Challenge/ChallengeView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Challenge/ChildViews/ChallengeTaskTable.hpp"

#include <memory>
#include <optional>

class ChallengeView::TaskRows final : public ChallengeTaskTable::Rows {
public:
    void registerIn(UITableView& table) const override;
    [[nodiscard]] std::shared_ptr<UITableViewCell>
    progressRow(UITableView& table, const IndexPath& at, int daysLeft) const override;
    bool updateProgressRow(const std::shared_ptr<UITableViewCell>& cell,
                           int daysLeft) const override;
    [[nodiscard]] std::shared_ptr<UIView> sectionHeader(UITableView& table) const override;
    [[nodiscard]] InfoRow infoRow(UITableView& table, const IndexPath& at,
                                  bool isDayCompleted) const override;
    [[nodiscard]] TaskRow
    taskRow(UITableView& table, const IndexPath& at,
            const std::optional<ChallengeTaskTable::Task>& task) const override;
    [[nodiscard]] std::shared_ptr<UIButton>
    markButton(const std::shared_ptr<UITableViewCell>& cell) const override;
};
