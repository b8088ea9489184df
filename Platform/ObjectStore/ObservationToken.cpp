/*
 * Ties an observer's registration to the token's lifetime: destruction, assignment over a token
 * and explicit calls all end it through invalidate(), while a move hands both pointers on and
 * leaves the source empty.
 */
#include "ObjectStore/ObservationToken.hpp"

#include "ObjectStore/Detail/ChangeRegistry.hpp"

namespace ObjectStore {

ObservationToken::ObservationToken(std::weak_ptr<Detail::ChangeRegistry> registry,
                                   std::shared_ptr<Detail::Registration> registration)
    : registry_(std::move(registry)), registration_(std::move(registration)) {}

ObservationToken::ObservationToken(ObservationToken&& other) noexcept
    : registry_(std::move(other.registry_)), registration_(std::move(other.registration_)) {}

ObservationToken& ObservationToken::operator=(ObservationToken&& other) noexcept {
    if (this != &other) {
        invalidate();
        registry_ = std::move(other.registry_);
        registration_ = std::move(other.registration_);
    }
    return *this;
}

ObservationToken::~ObservationToken() {
    invalidate();
}

void ObservationToken::invalidate() noexcept {
    if (!registration_) return;
    {
        // Cleared under the registration's own mutex, which is released before the registry is
        // called, so the two steps never nest this lock around remove().
        std::lock_guard lock(registration_->mutex);
        registration_->active = false;
    }
    // The registry may already be gone; then there is nothing to remove from.
    if (const auto registry = registry_.lock()) registry->remove(*registration_);
    registration_.reset();
    registry_.reset();
}

std::uint64_t ObservationToken::id() const {
    return registration_ ? registration_->id : 0;
}

} // namespace ObjectStore
