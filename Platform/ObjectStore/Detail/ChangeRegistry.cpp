/*
 * Keeps the list of observers and fans a committed change out to them. Database::observe adds a
 * registration and gets a token for it; Database::write calls notify after its commit, which
 * queues one task per matching registration. The list has its own mutex, and each registration has
 * another for its active flag, read only when the task runs.
 */
#include "ObjectStore/Detail/ChangeRegistry.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"

#include <algorithm>
#include <exception>

namespace ObjectStore::Detail {
namespace {

// Runs one delivery: nothing when the token went in the meantime; a failing observer is logged
// and never escapes the queue's task.
void deliver(const std::shared_ptr<Registration>& registration) {
    {
        // Held just for the check, so the observer runs unlocked; one already started runs to its
        // end even if the flag is cleared meanwhile.
        std::lock_guard lock(registration->mutex);
        if (!registration->active) return;
    }
    try {
        registration->observer();
    } catch (const std::exception& error) {
        Foundation::print("[ObjectStore] observer of " + registration->className + " in " +
                          registration->storeName + " failed: " + error.what());
    } catch (...) {
        Foundation::print("[ObjectStore] observer of " + registration->className + " in " +
                          registration->storeName + " failed");
    }
}

} // namespace

std::shared_ptr<ChangeRegistry> ChangeRegistry::shared() {
    return Foundation::Process::current().shared<ChangeRegistry>();
}

ObservationToken ChangeRegistry::add(std::filesystem::path path, std::string storeName,
                                     std::string className, Foundation::DispatchQueue queue,
                                     std::function<void()> observer) {
    auto registration = Foundation::makeShared<Registration>(std::move(queue));
    registration->path = std::move(path);
    registration->storeName = std::move(storeName);
    registration->className = std::move(className);
    registration->observer = std::move(observer);
    {
        std::lock_guard lock(mutex_);
        registration->id = nextId_++;
        registrations_.push_back(registration);
    }
    // The token gets a weak reference to the registry, so it does not keep the registry alive.
    return ObservationToken(weak_from_this(), std::move(registration));
}

void ChangeRegistry::remove(const Registration& registration) {
    std::lock_guard lock(mutex_);
    // Matches by address; a registration no longer listed changes nothing.
    std::erase_if(registrations_, [&](const auto& entry) { return entry.get() == &registration; });
}

void ChangeRegistry::notify(const std::filesystem::path& path,
                            const std::set<std::string>& classNames,
                            const std::vector<std::uint64_t>& excluding) {
    std::vector<std::shared_ptr<Registration>> due;
    {
        std::lock_guard lock(mutex_);
        for (const auto& registration : registrations_) {
            // Paths are compared as given, so both sides must pass the same form; Database passes
            // its stored path to add and notify alike.
            if (registration->path != path || !classNames.contains(registration->className)) {
                continue;
            }
            if (std::find(excluding.begin(), excluding.end(), registration->id) !=
                excluding.end()) {
                continue;
            }
            due.push_back(registration);
        }
    }
    // Queued after the list's lock is released; each task shares ownership, so its registration
    // outlives a removal from the list.
    for (const auto& registration : due) {
        registration->queue.async([registration] { deliver(registration); });
    }
}

} // namespace ObjectStore::Detail
