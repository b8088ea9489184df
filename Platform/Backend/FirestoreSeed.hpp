#pragma once
// The document database's seed format, for tests and `vitalune app --documents FILE`: one JSON
// object keyed by document path, each value the document's fields. Values JSON lacks are written
// as objects of one escape key:
//
//   { "courses/doc1": { "id": "c1", "order": 1, "rating": { "$double": 4 } },
//     "courses/bad":  { "created": { "$timestamp": 1700000000 }, "owner": { "$ref": "users/u1" },
//                       "score": { "$double": "NaN" } } }
//
// "$timestamp" takes seconds since 1970 (a fraction gives nanoseconds); "$ref" a document path;
// "$double" a number or "NaN", "Infinity", "-Infinity" (a double even when whole). Any other key
// starting with "$" is an error, so a mistyped escape never becomes a field.

#include "Backend/FirestoreValue.hpp"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Backend {

// A seed that cannot be read: the message names the file, the document path and the field.
class FirestoreSeedError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using FirestoreSeedDocuments = std::vector<std::pair<std::string, FieldMap>>;

// The documents of a seed, by path. Throws FirestoreSeedError.
[[nodiscard]] FirestoreSeedDocuments parseFirestoreSeed(const nlohmann::json& fixture);
// The longest seed file read (bytes); a longer one is refused once it passes it.
inline constexpr std::size_t maximumFirestoreSeedSize = 64u << 20;

// The same, read from `file`; a missing file, one longer than maximumFirestoreSeedSize, one that
// is not JSON and one nested deeper than Foundation::maximumJSONNesting also throw.
[[nodiscard]] FirestoreSeedDocuments readFirestoreSeed(const std::filesystem::path& file);

} // namespace Backend
