/*
 * Builds the message as path, colon and reason, with a root marker for an empty path.
 */
#include "Vitalune/Models/RemoteConfig/RemoteConfigDecodingError.hpp"

// The base class is initialised before path_, so the text is built before the path is moved away.
RemoteConfigDecodingError::RemoteConfigDecodingError(std::string path, const std::string& reason)
    : std::runtime_error((path.empty() ? std::string("<root>") : path) + ": " + reason),
      path_(std::move(path)) {}
