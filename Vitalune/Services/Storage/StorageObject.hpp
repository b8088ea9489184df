#pragma once
// The base of every object kept in the app's stores: a text primary key "id" and an indexed
// "date". A newly made object holds a new random upper-case UUID text and the current time.
// Stored objects are detached values; reading a store gives fresh copies.

#include "Foundation/Date.hpp"

#include <string>

struct StorageObject {
    std::string id;
    Foundation::Date date;

    StorageObject();
    // An object to be filled in from a stored one: no id and the reference date, without the
    // fresh UUID and clock reading a new object takes (what reading would only overwrite).
    struct Blank {};
    explicit StorageObject(Blank) {}

    // The store's answers about the type: the primary key and the indexed properties.
    [[nodiscard]] static const char* primaryKey() { return "id"; }
    [[nodiscard]] static const char* indexedProperty() { return "date"; }

    bool operator==(const StorageObject&) const = default;
};
