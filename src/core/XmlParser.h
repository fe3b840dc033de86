#pragma once
/// The resource service's file list "info.xml": the version stamp, game version and pack
/// version, then one entry per pack with its size, file name and target directory. A list that
/// cannot be parsed, lacks an element, holds a size that is not a decimal number, or names a
/// file or directory that could leave the download directory is refused whole: a list is
/// either trusted entirely or not at all.
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

struct FileStruct {
    std::string versionStamp;
    int64_t size = 0;
    std::string fileName;
    /// Relative, with "/" separators; may be empty (the download directory itself).
    std::string targetDir;
    int64_t localLength = 0;
};

class XmlParser {
public:
    /// The largest pack size a list may give, so that sums cannot overflow.
    static constexpr int64_t kMaxPackSize = int64_t{1} << 40;

    XmlParser() = default;
    XmlParser(const XmlParser&) = delete;
    XmlParser& operator=(const XmlParser&) = delete;

    /// False, with nothing kept, when the file cannot be read or the list is refused.
    bool parseXmlFile(const std::string& path);
    bool parseXmlText(std::string_view text);
    /// Whether the last parse succeeded.
    bool isValid() const { return valid_; }

    /// True with no entries or with the cursor past the last one.
    bool empty();
    /// Copies the entry at the cursor and moves on: 0, or -1 when empty.
    int pop(FileStruct& entry);
    size_t fileCount() const { return files_.size(); }
    /// The sum of the entry sizes.
    int64_t totalSize() const { return totalSize_; }
    /// A copy of entry i; an empty entry for an index out of range.
    FileStruct getFileByIndex(size_t i) const;
    const std::vector<FileStruct>& files() const { return files_; }

    const std::string& getVersionstamp() const { return versionStamp_; }
    const std::string& getGameVersion() const { return gameVersion_; }
    const std::string& getPackVersion() const { return packVersion_; }
    const std::string& getEndText() const { return endText_; }

private:
    void clear();

    std::string versionStamp_, gameVersion_, packVersion_, endText_;
    std::vector<FileStruct> files_;
    int64_t totalSize_ = 0;
    bool valid_ = false;
    std::mutex cursorLock_;
    size_t cursor_ = 0;
};

/// A name from a list or a pack in the form used on disk ("\" becomes "/"), or "" when it is
/// absolute, has a ".." part or is empty.
std::string containedPath(std::string_view name);
