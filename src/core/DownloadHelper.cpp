/*
 * Forwards existence and size to IFileManager, while the file name is cut from the text alone.
 */
#include "core/DownloadHelper.h"

#include "core/IFileManager.h"

bool DownloadHelper::IsFileExist(const std::string& path) {
    return IFileManager::IsFileExist(path);
}

int64_t DownloadHelper::FileLength(const std::string& path) {
    return IFileManager::FileLength(path);
}

// The order of separators decides: "a/b?c/d" gives "c/d", because "?" is tried before "/".
std::string DownloadHelper::FileName(std::string_view path) {
    for (char separator : {'?', '/', '\\'}) {
        size_t at = path.rfind(separator);
        if (at != std::string_view::npos) return std::string(path.substr(at + 1));
    }
    return std::string(path);
}
