#include "Backend/FirestoreRules.hpp"

#include <algorithm>

namespace Backend {
namespace {

// Whether the collection of the document at `documentPath` is the one `pattern` names.
bool inCollection(const std::string& pattern, const std::string& documentPath) {
    const auto slash = documentPath.rfind('/');
    if (slash == std::string::npos) return false;
    const std::string_view collection(documentPath.data(), slash);
    std::size_t p = 0;
    std::size_t c = 0;
    while (true) {
        const auto patternEnd = std::min(pattern.find('/', p), pattern.size());
        const auto collectionEnd = std::min(collection.find('/', c), collection.size());
        const std::string_view want(pattern.data() + p, patternEnd - p);
        if (want != "*" && want != collection.substr(c, collectionEnd - c)) return false;
        const bool patternDone = patternEnd == pattern.size();
        const bool collectionDone = collectionEnd == collection.size();
        if (patternDone || collectionDone) return patternDone && collectionDone;
        p = patternEnd + 1;
        c = collectionEnd + 1;
    }
}

} // namespace

std::shared_ptr<const FirestoreRules> FirestoreRules::standard() {
    auto rules = std::make_shared<FirestoreRules>();
    rules->makeReadOnly("courses");
    return rules;
}

FirestoreRules& FirestoreRules::allow(std::string collectionPattern, Rule rule) {
    entries_.push_back({std::move(collectionPattern), std::move(rule)});
    return *this;
}

FirestoreRules& FirestoreRules::makeReadOnly(std::string collectionPattern) {
    entries_.push_back({std::move(collectionPattern), {}});
    return *this;
}

bool FirestoreRules::allows(const FirestoreWriteRequest& request) const {
    if (request.userID.empty()) return false;
    const auto applies = [&](const Entry& entry) {
        return inCollection(entry.pattern, request.path);
    };
    if (std::any_of(entries_.begin(), entries_.end(),
                    [&](const Entry& entry) { return !entry.rule && applies(entry); }))
        return false;
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& entry) {
        return entry.rule && applies(entry) && entry.rule(request);
    });
}

} // namespace Backend
