#pragma once
// One ordering clause of a paged document query: the field to order by and the direction.

#include <string>

struct FetchPageFilter {
    std::string key;
    bool descending = false;

    bool operator==(const FetchPageFilter&) const = default;
};
