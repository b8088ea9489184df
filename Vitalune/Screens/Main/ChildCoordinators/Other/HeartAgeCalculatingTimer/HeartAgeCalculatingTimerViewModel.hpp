#pragma once
// The heart-age countdown's state: the end of the calculating period as it was stored when the
// flow was made (never re-read while the screen is open) and the close requests. Owned by its
// coordinator; main queue only.

#include "Foundation/Date.hpp"
#include "Rx/PublishSubject.hpp"
#include "Vitalune/Core/UI/AppViewModel.hpp"

#include <memory>
#include <optional>
#include <variant>

class SessionService;

class HeartAgeCalculatingTimerViewModel : public AppViewModelProtocol {
public:
    HeartAgeCalculatingTimerViewModel(std::optional<Foundation::Date> heartAgeCalculatingEndDate,
                                      std::shared_ptr<SessionService> sessionService)
        : heartAgeCalculatingEndDate(heartAgeCalculatingEndDate),
          sessionService(std::move(sessionService)) {}

    Rx::PublishSubject<std::monostate> closeSubject;
    const std::optional<Foundation::Date> heartAgeCalculatingEndDate;
    const std::shared_ptr<SessionService> sessionService;
};
