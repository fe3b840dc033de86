#pragma once
/// Small file questions of the resource updater.
#include <cstdint>
#include <string>
#include <string_view>

class DownloadHelper {
public:
    static bool IsFileExist(const std::string& path);
    /// The file's size in bytes; 0 when it cannot be opened.
    static int64_t FileLength(const std::string& path);
    /// The text after the last "?", else after the last "/", else after the last "\", else
    /// the whole text.
    static std::string FileName(std::string_view path);
};
