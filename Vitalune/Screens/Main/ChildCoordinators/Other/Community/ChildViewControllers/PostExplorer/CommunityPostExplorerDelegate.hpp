#pragma once
// The feed screen as the post explorer's delegate: the feed model the explorer hands its results
// to.

#include <memory>

class CommunityViewModel;

class CommunityPostExplorerDelegate {
public:
    virtual ~CommunityPostExplorerDelegate() = default;
    [[nodiscard]] virtual std::shared_ptr<CommunityViewModel> feedViewModel() const = 0;
};
