/*
 * Cuts paths at their slashes and tells collections from documents by the number of segments.
 */
#include "Backend/detail/FirestorePath.hpp"

#include "Backend/FirestoreError.hpp"

namespace Backend::detail {

bool isPathSegment(const std::string& segment) {
    return !segment.empty() && segment != "." && segment != ".." &&
           segment.find('/') == std::string::npos;
}

// "rooms/a" has two segments, so it is a document path. A leading, trailing or doubled slash, or
// an empty path, yields an empty segment and fails.
bool isPath(const std::string& path, bool collection) {
    std::size_t count = 0;
    std::size_t start = 0;
    while (true) {
        const auto slash = path.find('/', start);
        ++count;
        // At the last segment slash is npos, so the length exceeds what is left and substr takes
        // the rest.
        if (!isPathSegment(path.substr(start, slash - start))) return false;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return (count % 2 == 1) == collection;
}

void checkPath(const std::string& path, bool collection) {
    if (!isPath(path, collection))
        throw FirestoreError(FirestoreError::Code::invalidArgument,
                             std::string("Not a ") + (collection ? "collection" : "document") +
                                 " path: \"" + path + "\"");
}

std::string lastPathSegment(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A path without a slash has no parent and gives an empty text.
std::string parentPath(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

} // namespace Backend::detail
