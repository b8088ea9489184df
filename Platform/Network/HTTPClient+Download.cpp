#include "Network/HTTPClient.hpp"

#include "Foundation/FileError.hpp"
#include "Foundation/FileManager.hpp"
#include "Foundation/UUID.hpp"

#include <fstream>
#include <system_error>

namespace Network {

namespace {

// Writes `body` into a fresh file of the temporary folder; throws Foundation::FileError.
std::filesystem::path writeTemporary(const Foundation::Data& body) {
    const auto folder = Foundation::FileManager::defaultManager()->temporaryDirectory().path();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const auto path =
        std::filesystem::path(folder) / ("download-" + Foundation::UUID().uuidString());
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(body.data()),
               static_cast<std::streamsize>(body.size()));
    if (!file) throw Foundation::FileError("cannot write the download to", path);
    return path;
}

} // namespace

Rx::Disposable HTTPClient::download(Request request, Foundation::DispatchQueue completionQueue,
                                    DownloadCompletion completion) const {
    return perform(std::move(request), queue_,
                   [completionQueue, completion](const Result<Response>& result) {
                       if (!result.isSuccess()) {
                           const auto error = result.error();
                           completionQueue.async([completion, error] {
                               completion(Result<Download>::failure(error));
                           });
                           return;
                       }
                       Download download;
                       try {
                           download.location = writeTemporary(result.get().body);
                       } catch (const Foundation::FileError&) {
                           const auto error = std::current_exception();
                           completionQueue.async([completion, error] {
                               completion(Result<Download>::failure(error));
                           });
                           return;
                       }
                       download.response = result.get();
                       download.response.body.clear();
                       completionQueue.async([completion, download] {
                           completion(Result<Download>::success(download));
                           std::error_code ignored;
                           std::filesystem::remove(download.location, ignored);
                       });
                   });
}

} // namespace Network
