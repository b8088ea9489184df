#pragma once
// The database's error code carried by a stream's error: 0 for none, -1 for another error.

#include "Backend/FirestoreError.hpp"

#include <exception>

inline int firestoreCode(std::exception_ptr error) {
    if (!error) return 0;
    try {
        std::rethrow_exception(error);
    } catch (const Backend::FirestoreError& e) {
        return static_cast<int>(e.code());
    } catch (...) {
        return -1;
    }
}
