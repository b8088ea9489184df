/*
 * Turns the authentication kit's callback into a stream of one FIRAuthResponse and supplies that
 * type's time accessor and printing. login() does no work until subscribed; the callback then
 * stamps the time, picks success or error, and completes.
 */
#include "Vitalune/Services/FirebaseLogin/FirebaseLoginService.hpp"

#include "Foundation/Date.hpp"

#include <ostream>

Foundation::TimeInterval FIRAuthResponse::responseTime() const {
    // Works because both alternatives have a responseTime field; a new alternative would need one
    // too.
    return std::visit([](const auto& value) { return value.responseTime; }, value_);
}

std::ostream& operator<<(std::ostream& out, const FIRAuthResponse& response) {
    if (const auto* success = response.success())
        return out << "success(" << success->state << ", " << success->responseTime << ")";
    return out << "error(" << response.responseTime() << ")";
}

FirebaseLoginService::FirebaseLoginService(std::shared_ptr<Backend::Auth> auth_)
    : auth(std::move(auth_)) {}

Rx::Observable<FIRAuthResponse> FirebaseLoginService::login() const {
    // The closure copies the `auth` pointer instead of capturing `this`, so a stream can still be
    // subscribed to after the service is gone.
    return Rx::Observable<FIRAuthResponse>::create(
        [auth = auth](const Rx::AnyObserver<FIRAuthResponse>& observer) {
            auth->signInAnonymously([observer](const std::optional<Backend::AuthDataResult>& result,
                                               std::exception_ptr error) {
                const auto now = Foundation::Date::now().timeIntervalSinceReferenceDate;
                // A refusal's details are not kept: it becomes the `error` element.
                if (!error && result) {
                    observer.onNext(FIRAuthResponse::success(result->user.uid, now));
                } else {
                    observer.onNext(FIRAuthResponse::error(now));
                }
                observer.onCompleted();
            });
            return Rx::Disposable();
        });
}
