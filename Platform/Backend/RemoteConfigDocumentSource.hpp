#pragma once
// Where the remote-configuration kit gets its document from: a JSON object of remote key to value.
// A source only fetches the bytes; the kit parses and checks them. Sources are called on the kit's
// callback queue, one fetch at a time.

#include "Foundation/TimeInterval.hpp"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace Backend {

// A fetch that did not bring a document back: the source is not reachable, answered with an HTTP
// status other than 2xx, or took longer than the timeout. `status` is the HTTP status, 0 without one.
class RemoteConfigFetchError : public std::runtime_error {
public:
    RemoteConfigFetchError(const std::string& description, long status = 0)
        : std::runtime_error(description), status_(status) {}
    [[nodiscard]] long status() const { return status_; }

private:
    long status_;
};

class RemoteConfigDocumentSource {
public:
    // The longest document taken from any source (bytes): a longer one fails the fetch as soon as
    // it passes it, so no more is ever held.
    static constexpr std::size_t maximumDocumentSize = 4 * 1024 * 1024;

    virtual ~RemoteConfigDocumentSource() = default;
    // The document's bytes. Throws RemoteConfigFetchError.
    [[nodiscard]] virtual std::string fetchDocument(Foundation::TimeInterval timeout) = 0;
    // Where the document comes from, for log lines (never holds credentials).
    [[nodiscard]] virtual std::string description() const = 0;
};

// A document in a local file, read afresh on every fetch, up to maximumDocumentSize.
class RemoteConfigFileSource final : public RemoteConfigDocumentSource {
public:
    explicit RemoteConfigFileSource(std::filesystem::path path) : path_(std::move(path)) {}
    [[nodiscard]] std::string fetchDocument(Foundation::TimeInterval timeout) override;
    [[nodiscard]] std::string description() const override { return path_.string(); }

private:
    std::filesystem::path path_;
};

// A document served over HTTP(S) by a GET of `url`. A reply body longer than
// maximumDocumentSize fails the fetch as soon as it passes it.
class RemoteConfigHTTPSource final : public RemoteConfigDocumentSource {
public:
    explicit RemoteConfigHTTPSource(std::string url) : url_(std::move(url)) {}
    [[nodiscard]] std::string fetchDocument(Foundation::TimeInterval timeout) override;
    [[nodiscard]] std::string description() const override { return url_; }

private:
    std::string url_;
};

// The source an address names: "http://..." or "https://..." is fetched over HTTP, "file://..." or
// any other text is a file path. An empty address gives no source.
[[nodiscard]] std::shared_ptr<RemoteConfigDocumentSource>
makeRemoteConfigDocumentSource(const std::string& address);

} // namespace Backend
