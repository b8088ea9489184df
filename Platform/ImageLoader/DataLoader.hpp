#pragma once
// The pipeline's transport: fetches the bytes at an address. The default reads file addresses
// from disk and speaks http(s) through the network client; tests may put their own in place.
// Safe from any thread.

#include "Foundation/Data.hpp"
#include "Foundation/DispatchQueue.hpp"
#include "Foundation/URL.hpp"
#include "Network/Result.hpp"

#include <functional>

namespace ImageLoader {

class DataLoader {
public:
    using Completion = std::function<void(const Network::Result<Foundation::Data>&)>;
    virtual ~DataLoader() = default;
    // Calls `completion` once, on `queue`, with the bytes or a DataLoadingError.
    virtual void loadData(const Foundation::URL& url, Foundation::DispatchQueue queue,
                          Completion completion) = 0;
};

class URLDataLoader : public DataLoader {
public:
    void loadData(const Foundation::URL& url, Foundation::DispatchQueue queue,
                  Completion completion) override;
};

} // namespace ImageLoader
