#include "ObjectStore/Errors.hpp"

namespace ObjectStore {

Error::Error(const std::string& message, std::string storeName, std::filesystem::path path,
             int resultCode)
    : std::runtime_error(message), storeName_(std::move(storeName)), path_(std::move(path)),
      resultCode_(resultCode) {}

std::string OpenError::fatalMessage() const {
    return "ObjectStore schema " + storeName() + " changed";
}

} // namespace ObjectStore
