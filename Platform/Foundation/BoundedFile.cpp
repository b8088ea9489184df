#include "Foundation/BoundedFile.hpp"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace Foundation {

std::string readFileWithin(const std::filesystem::path& path, std::size_t limit) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw FileError("could not open", path, {errno, std::generic_category()});
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const auto got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            const std::error_code code{errno, std::generic_category()};
            ::close(fd);
            throw FileError("could not read", path, code);
        }
        if (got == 0) break;
        if (static_cast<std::size_t>(got) > limit - bytes.size()) {
            ::close(fd);
            throw FileTooLongError(path, limit);
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return bytes;
}

} // namespace Foundation
