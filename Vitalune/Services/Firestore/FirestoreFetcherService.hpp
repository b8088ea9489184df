#pragma once
// Carries the document database for the paged queries of the content and community services.
// Made by the content service over its database; holds no mutable state.

#include "Backend/Firestore.hpp"

#include <memory>

class FirestoreFetcherService {
public:
    explicit FirestoreFetcherService(std::shared_ptr<Backend::Firestore> db) : db(std::move(db)) {}

    const std::shared_ptr<Backend::Firestore> db;
};

// Carries the document database for the update-date bookkeeping of the content service.
class FirestoreUpdateDateService {
public:
    explicit FirestoreUpdateDateService(std::shared_ptr<Backend::Firestore> db)
        : db(std::move(db)) {}

    const std::shared_ptr<Backend::Firestore> db;
};
