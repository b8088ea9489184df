#include "AVFoundation/detail/ByteSource.hpp"

#include "Foundation/Shared.hpp"

extern "C" {
#include <libavformat/avio.h>
#include <libavutil/dict.h>
#include <libavutil/error.h>
}

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <mutex>
#include <vector>

namespace AVFoundationDetail {
namespace {

// One connection of the video library's readers; reads seek it where they ask.
class LibraryByteSource : public ByteSource {
public:
    LibraryByteSource(const std::string& address, const char* protocols) {
        AVDictionary* options = nullptr;
        av_dict_set(&options, "protocol_whitelist", protocols, 0);
        const int code = avio_open2(&context_, address.c_str(), AVIO_FLAG_READ, nullptr, &options);
        av_dict_free(&options);
        if (code < 0) {
            char text[AV_ERROR_MAX_STRING_SIZE] = {};
            av_strerror(code, text, sizeof text);
            throw ByteSourceError("cannot open " + address + ": " + text);
        }
        const auto size = avio_size(context_);
        if (size >= 0) length_ = static_cast<std::uint64_t>(size);
    }
    ~LibraryByteSource() override { avio_closep(&context_); }

    std::size_t read(std::uint64_t offset, std::span<std::uint8_t> into) override {
        const std::lock_guard lock(mutex_);
        if (length_ && offset >= *length_) return 0;
        if (static_cast<std::uint64_t>(avio_tell(context_)) != offset &&
            avio_seek(context_, static_cast<std::int64_t>(offset), SEEK_SET) < 0)
            throw ByteSourceError("cannot seek to byte " + std::to_string(offset));
        std::size_t done = 0;
        while (done < into.size()) {
            const int chunk = static_cast<int>(std::min<std::size_t>(into.size() - done, 1 << 20));
            const int got = avio_read(context_, into.data() + done, chunk);
            if (got == AVERROR_EOF || got == 0) break;
            if (got < 0) throw ByteSourceError("cannot read byte " + std::to_string(offset + done));
            done += static_cast<std::size_t>(got);
        }
        return done;
    }

    std::optional<std::uint64_t> length() override { return length_; }

    // Whether the connection can be read from any offset (the server answers byte ranges).
    [[nodiscard]] bool isSeekable() const { return (context_->seekable & AVIO_SEEKABLE_NORMAL) != 0; }

    // Every byte from the start, read in order; throws ByteSourceError when the answer breaks off
    // before its announced length or runs past `limit` bytes.
    std::vector<std::uint8_t> readWhole(const std::string& address, std::uint64_t limit) {
        if (length_ && *length_ > limit) throw tooLong(address, limit);
        std::vector<std::uint8_t> bytes;
        bytes.reserve(length_.value_or(0));
        std::vector<std::uint8_t> chunk(1 << 20);
        for (;;) {
            const auto got = read(bytes.size(), chunk);
            if (got == 0) break;
            if (bytes.size() + got > limit) throw tooLong(address, limit);
            bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(got));
        }
        if (length_ && bytes.size() < *length_)
            throw ByteSourceError("the answer from " + address + " broke off after " +
                                  std::to_string(bytes.size()) + " of " +
                                  std::to_string(*length_) + " bytes");
        return bytes;
    }

private:
    static ByteSourceError tooLong(const std::string& address, std::uint64_t limit) {
        return ByteSourceError(address + " answers no byte ranges and is longer than the " +
                               std::to_string(limit) + " bytes read whole");
    }

    std::mutex mutex_; // guards the context's position
    AVIOContext* context_ = nullptr;
    std::optional<std::uint64_t> length_;
};

} // namespace

std::shared_ptr<ByteSource> openFileByteSource(const std::string& path) {
    // The "file:" prefix keeps a path with a colon from naming another protocol.
    return Foundation::makeShared<LibraryByteSource>("file:" + path, "file");
}

std::shared_ptr<ByteSource> openWebByteSource(const std::string& address) {
    auto connection = Foundation::makeShared<LibraryByteSource>(address, "http,https,tcp,tls");
    if (connection->isSeekable()) return connection;
    // Without byte ranges a reader cannot go back (a container's index often sits at the end),
    // so the answer is kept whole.
    return Foundation::makeShared<DataByteSource>(connection->readWhole(address, maxWholeWebBytes));
}

std::size_t DataByteSource::read(std::uint64_t offset, std::span<std::uint8_t> into) {
    if (offset >= bytes_.size()) return 0;
    const auto count = std::min<std::size_t>(into.size(), bytes_.size() - offset);
    std::memcpy(into.data(), bytes_.data() + offset, count);
    return count;
}

} // namespace AVFoundationDetail
