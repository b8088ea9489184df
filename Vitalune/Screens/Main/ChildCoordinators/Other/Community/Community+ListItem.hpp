#pragma once
// A community list item as a row of the animated lists: its identity is the item's, and two rows
// are equal only when they hold the same item object, so a new object in an old row's place
// reloads that row.

#include "Vitalune/Models/Community/CommunityResponse.hpp"

#include <memory>
#include <string>
#include <vector>

namespace CommunityView {

struct ListRow {
    std::shared_ptr<CommunityResponse> item;
    [[nodiscard]] std::string identity() const { return item->identity(); }
    bool operator==(const ListRow& other) const { return item == other.item; }
};

struct Section {
    int header = 0;
    std::vector<ListRow> items;
    [[nodiscard]] std::string identity() const { return std::to_string(header); }
    bool operator==(const Section&) const = default;
};

[[nodiscard]] std::vector<ListRow> rows(const std::vector<std::shared_ptr<CommunityResponse>>& items);

} // namespace CommunityView
