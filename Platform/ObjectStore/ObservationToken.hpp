#pragma once
// The registration of one change observer. Move-only; the observer stays registered while the
// token lives, and is never called once the token is released (destroyed or invalidate()d) on the
// observer's own queue.

#include <cstdint>
#include <memory>

namespace ObjectStore {

namespace Detail {
class ChangeRegistry;
struct Registration;
} // namespace Detail

class ObservationToken {
public:
    ObservationToken() = default;
    ObservationToken(std::weak_ptr<Detail::ChangeRegistry> registry,
                     std::shared_ptr<Detail::Registration> registration);
    ObservationToken(ObservationToken&& other) noexcept;
    ObservationToken& operator=(ObservationToken&& other) noexcept;
    ObservationToken(const ObservationToken&) = delete;
    ObservationToken& operator=(const ObservationToken&) = delete;
    ~ObservationToken();

    // Ends the observation; idempotent.
    void invalidate() noexcept;
    [[nodiscard]] bool isValid() const { return registration_ != nullptr; }
    // The id to pass to Database::write to leave this observer out of one commit's notification.
    [[nodiscard]] std::uint64_t id() const;

private:
    std::weak_ptr<Detail::ChangeRegistry> registry_;
    std::shared_ptr<Detail::Registration> registration_;
};

} // namespace ObjectStore
