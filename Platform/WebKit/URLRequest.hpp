#pragma once
// URLRequest: what a web view is asked to load: an address, how a cached answer may be used and
// the idle time-out in seconds. A value.

#include "Foundation/TimeInterval.hpp"
#include "Foundation/URL.hpp"

#include <iosfwd>

struct URLRequest {
    enum class CachePolicy {
        useProtocolCachePolicy,
        reloadIgnoringLocalCacheData,
        returnCacheDataElseLoad,
        returnCacheDataDontLoad,
    };

    explicit URLRequest(Foundation::URL url,
                        CachePolicy cachePolicy = CachePolicy::useProtocolCachePolicy,
                        Foundation::TimeInterval timeoutInterval = 60)
        : url(std::move(url)), cachePolicy(cachePolicy), timeoutInterval(timeoutInterval) {}

    Foundation::URL url;
    CachePolicy cachePolicy;
    Foundation::TimeInterval timeoutInterval; // seconds

    bool operator==(const URLRequest&) const = default;
};

std::ostream& operator<<(std::ostream& out, const URLRequest& request);
