#pragma once
// Signs the app in to the hosted backend anonymously, once per subscription. Made once by the
// service container over the authentication kit's default instance; holds no state.

#include "Vitalune/Services/FirebaseLogin/FIRAuthResponse.hpp"

#include "Backend/Auth.hpp"
#include "Rx/Observable.hpp"

#include <memory>

class FirebaseLoginService {
public:
    explicit FirebaseLoginService(std::shared_ptr<Backend::Auth> auth = Backend::Auth::auth());
    FirebaseLoginService(const FirebaseLoginService&) = delete;
    FirebaseLoginService& operator=(const FirebaseLoginService&) = delete;

    // A cold stream: each subscription starts one anonymous sign-in and delivers exactly one
    // element, `success` with the user's id or `error` (for a refusal, and for an answer with
    // neither a result nor an error), then completes; it never fails. The element comes on the
    // thread the kit answers on. Disposing does not cancel the sign-in.
    [[nodiscard]] Rx::Observable<FIRAuthResponse> login() const;

    const std::shared_ptr<Backend::Auth> auth;
};
