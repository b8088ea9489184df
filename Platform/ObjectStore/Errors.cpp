/*
 * Gives the store's exceptions their name, path and result code and words their messages, with
 * systemReason turning a system error number into the text an AccessError shows.
 */
#include "ObjectStore/Errors.hpp"

#include <cctype>
#include <cerrno>
#include <system_error>

namespace ObjectStore {

Error::Error(const std::string& message, std::string storeName, std::filesystem::path path,
             int resultCode)
    : std::runtime_error(message), storeName_(std::move(storeName)), path_(std::move(path)),
      resultCode_(resultCode) {}

std::string OpenError::fatalMessage() const {
    return "ObjectStore schema " + storeName() + " changed";
}

namespace {
// The first letter is lowered because the text follows a colon within a message: "Permission
// denied" becomes "permission denied".
std::string systemReason(int systemError) {
    if (systemError == ENOSPC) return "the disk is full";
    auto text = std::generic_category().message(systemError);
    if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    return text;
}
} // namespace

// The base is built before the members, so `denied` is still whole when the message reads it and
// is moved from only afterwards.
AccessError::AccessError(std::string storeName, std::filesystem::path path,
                         std::filesystem::path denied, int systemError)
    : OpenError("cannot write store " + storeName + " at " + path.string() + ": " +
                    denied.string() + ": " + systemReason(systemError),
                storeName, path),
      denied_(std::move(denied)), systemError_(systemError) {}

std::string AccessError::reason() const {
    return systemReason(systemError_);
}

std::string AccessError::fatalMessage() const {
    return "ObjectStore " + storeName() + " cannot be written: " + denied_.string() + ": " +
           reason();
}

} // namespace ObjectStore
