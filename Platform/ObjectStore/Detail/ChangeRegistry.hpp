#pragma once
// Internal: the process-wide registry of change observers, keyed by canonical store path, so that
// every handle on one file sees the commits of every other. A shared instance of the Process;
// thread-safe (one mutex guards the list, and no observer is called while it is held).

#include "ObjectStore/ObservationToken.hpp"

#include "Foundation/DispatchQueue.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace ObjectStore::Detail {

struct Registration {
    explicit Registration(Foundation::DispatchQueue queue) : queue(std::move(queue)) {}

    std::uint64_t id = 0;
    std::filesystem::path path;
    std::string storeName;
    std::string className;
    Foundation::DispatchQueue queue;
    std::function<void()> observer;

    std::mutex mutex; // guards active
    bool active = true;
};

class ChangeRegistry : public std::enable_shared_from_this<ChangeRegistry> {
public:
    // The current process's registry.
    [[nodiscard]] static std::shared_ptr<ChangeRegistry> shared();

    [[nodiscard]] ObservationToken add(std::filesystem::path path, std::string storeName,
                                       std::string className, Foundation::DispatchQueue queue,
                                       std::function<void()> observer);
    void remove(const Registration& registration);
    // Queues one call of every observer of `path` whose type is in `classNames` and whose id is
    // not in `excluding`, on its queue, in the order the observers registered.
    void notify(const std::filesystem::path& path, const std::set<std::string>& classNames,
                const std::vector<std::uint64_t>& excluding);

private:
    std::mutex mutex_; // guards everything below
    std::uint64_t nextId_ = 1;
    std::vector<std::shared_ptr<Registration>> registrations_;
};

} // namespace ObjectStore::Detail
