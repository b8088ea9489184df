#pragma once
// The path rules of the document database: segments, and collection versus document paths.

#include <string>

namespace Backend::detail {

// Non-empty, neither "." nor "..", no "/".
[[nodiscard]] bool isPathSegment(const std::string& segment);
// Good segments, an odd count for a collection and an even one for a document.
[[nodiscard]] bool isPath(const std::string& path, bool collection);
// Throws FirestoreError (invalidArgument) unless isPath(path, collection).
void checkPath(const std::string& path, bool collection);
[[nodiscard]] std::string lastPathSegment(const std::string& path);
// Everything before the last "/" (the collection of a document, the document of a collection).
[[nodiscard]] std::string parentPath(const std::string& path);

} // namespace Backend::detail
