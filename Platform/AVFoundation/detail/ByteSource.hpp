#pragma once
// Where the bytes of a media file come from: a file, a web address, or bytes an owner hands over
// (a resource loader's answers). The player's media source reads through it by offset, so every
// reader keeps its own position. Implementations guard their own state: any thread may read.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace AVFoundationDetail {

// Bytes that cannot be reached: a missing file, an HTTP error status, a broken connection.
class ByteSourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ByteSource {
public:
    ByteSource() = default;
    ByteSource(const ByteSource&) = delete;
    ByteSource& operator=(const ByteSource&) = delete;
    virtual ~ByteSource() = default;

    // Copies up to into.size() bytes from `offset` into `into` and returns how many: fewer only
    // at the end, none past it. Throws ByteSourceError.
    virtual std::size_t read(std::uint64_t offset, std::span<std::uint8_t> into) = 0;
    // The whole length in bytes, when known.
    [[nodiscard]] virtual std::optional<std::uint64_t> length() = 0;
};

// A file by its path, or an http(s) address read with range requests, through the video
// library's own readers. A server that answers no byte ranges is read whole into memory when the
// address opens, up to `maxWholeWebBytes`. Throws ByteSourceError when it cannot be opened, and
// for such a server also when its answer breaks off or runs past that size.
[[nodiscard]] std::shared_ptr<ByteSource> openFileByteSource(const std::string& path);
[[nodiscard]] std::shared_ptr<ByteSource> openWebByteSource(const std::string& address);
inline constexpr std::uint64_t maxWholeWebBytes = 512ull * 1024 * 1024;

// Bytes held in memory.
class DataByteSource : public ByteSource {
public:
    explicit DataByteSource(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}
    std::size_t read(std::uint64_t offset, std::span<std::uint8_t> into) override;
    [[nodiscard]] std::optional<std::uint64_t> length() override { return bytes_.size(); }

private:
    const std::vector<std::uint8_t> bytes_;
};

} // namespace AVFoundationDetail
