#pragma once
// The order of a post's comments in the explorer, and the protocol through which the filter
// header reports the order the user chose.

enum class CommunityPostExplorerFilter { top = 0, newest = 1 };

class CommunityPostExplorerFilterDelegate {
public:
    virtual ~CommunityPostExplorerFilterDelegate() = default;
    virtual void filterDidChange(CommunityPostExplorerFilter filter) = 0;
};
