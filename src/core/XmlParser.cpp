/*
 * Turns the XML file list into entries that callers can take one by one or read by index. A parse
 * first clears the old state, gathers everything in local variables and stores it in the members
 * only once the whole list has passed, so a refusal leaves nothing behind. The mutex covers the
 * cursor alone: several threads may call `pop`, but a parse must not overlap with them or with the
 * other readers.
 */
#include "core/XmlParser.h"

#include "base/Log.h"
#include "core/CheckedXml.h"
#include "core/LocalFile.h"
#include "core/ResourceName.h"

#include <tinyxml.h>

#include <charconv>

namespace {

constexpr const char* kArea = "updater";
// A file list is small; anything larger is not one. With this bound and the bound on one size
// no sum of sizes, nor three times it, can overflow.
constexpr size_t kMaxListBytes = 16u << 20;
constexpr int kHeadFields = 3;

std::string textOf(const TiXmlElement* element) {
    const char* text = element ? element->GetText() : nullptr;
    return text ? text : "";
}

// Returns false so that a caller can log and fail in one statement.
bool refuse(const char* reason) {
    pq::logWarn(kArea, "file list refused: ", reason);
    return false;
}

bool parseSize(const std::string& text, int64_t& size) {
    const char* end = text.data() + text.size();
    auto [last, error] = std::from_chars(text.data(), end, size);
    // The whole text must be consumed, so "12kB" fails, as do an overflowing number and leading
    // blanks. A minus sign is accepted here; the caller sorts out such sizes.
    return error == std::errc() && last == end && !text.empty();
}

} // namespace

std::string containedPath(std::string_view name) {
    std::string path(name);
    // Backslashes are turned first, so that the check below sees a ".." part however it was
    // separated.
    for (char& c : path)
        if (c == '\\') c = '/';
    return pq::isContainedName(path) ? path : "";
}

void XmlParser::clear() {
    versionStamp_.clear();
    gameVersion_.clear();
    packVersion_.clear();
    endText_.clear();
    files_.clear();
    totalSize_ = 0;
    valid_ = false;
    std::lock_guard<std::mutex> hold(cursorLock_);
    cursor_ = 0;
}

bool XmlParser::parseXmlFile(const std::string& path) {
    // Done before reading, so that a failed read leaves no entries of an earlier list.
    clear();
    auto bytes = pq::readLocalFile(path, kMaxListBytes);
    if (!bytes) return false;
    return parseXmlText(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

bool XmlParser::parseXmlText(std::string_view text) {
    clear();
    TiXmlDocument document;
    std::string why;
    if (!pq::parseCheckedXml(document, text, why)) return refuse(why.c_str());
    const TiXmlElement* root = document.RootElement();
    if (!root) return refuse("no root element");

    const TiXmlElement* head[kHeadFields] = {};
    const TiXmlElement* child = root->FirstChildElement();
    // The head is taken by position, not by element name. Once a child is missing all later slots
    // stay null, so testing the last one is enough.
    for (int i = 0; i < kHeadFields; ++i, child = child ? child->NextSiblingElement() : nullptr)
        head[i] = child;
    if (!head[kHeadFields - 1]) return refuse("fewer than three head elements");
    std::string stamp = textOf(head[0]), game = textOf(head[1]), pack = textOf(head[2]);

    const TiXmlElement* list = root->FirstChildElement("filelist");
    if (!list) return refuse("no filelist");
    std::vector<FileStruct> files;
    int64_t total = 0;
    for (const TiXmlElement* file = list->FirstChildElement("file"); file;
         file = file->NextSiblingElement("file")) {
        const TiXmlElement* fields[] = {
            file->FirstChildElement("filestamp"), file->FirstChildElement("filesize"),
            file->FirstChildElement("filename"), file->FirstChildElement("targetdir")};
        for (const TiXmlElement* field : fields)
            if (!field) return refuse("a file entry lacks an element");
        FileStruct entry;
        entry.versionStamp = textOf(fields[0]);
        if (!parseSize(textOf(fields[1]), entry.size)) return refuse("a size is not a number");
        // Entries of size zero or less are dropped before their names are checked, but they must
        // still have all four elements.
        if (entry.size <= 0) continue;
        // An entry's tags take more than 64 bytes, so 16 MiB hold fewer than 2^18 entries; at 2^40
        // each the sum stays under 2^58.
        if (entry.size > kMaxPackSize) return refuse("a size is out of range");
        entry.fileName = containedPath(textOf(fields[2]));
        if (entry.fileName.empty()) return refuse("a file name leaves the download directory");
        std::string dir = textOf(fields[3]);
        // `containedPath` gives "" for a refused path as well, so an allowed empty directory must
        // be told apart first.
        if (!dir.empty()) {
            entry.targetDir = containedPath(dir);
            if (entry.targetDir.empty()) return refuse("a target directory leaves its root");
        }
        total += entry.size;
        files.push_back(std::move(entry));
    }
    versionStamp_ = std::move(stamp);
    gameVersion_ = std::move(game);
    packVersion_ = std::move(pack);
    files_ = std::move(files);
    totalSize_ = total;
    valid_ = true;
    return true;
}

bool XmlParser::empty() {
    // With several threads the answer may be outdated on return; the result of `pop` is what
    // counts.
    std::lock_guard<std::mutex> hold(cursorLock_);
    return cursor_ >= files_.size();
}

int XmlParser::pop(FileStruct& entry) {
    std::lock_guard<std::mutex> hold(cursorLock_);
    if (cursor_ >= files_.size()) return -1;
    // Copy and advance happen under one lock, so no two threads get the same entry. On -1 the
    // caller's entry is left untouched.
    entry = files_[cursor_++];
    return 0;
}

FileStruct XmlParser::getFileByIndex(size_t i) const {
    // Independent of the cursor: entries already popped can still be read.
    return i < files_.size() ? files_[i] : FileStruct{};
}
