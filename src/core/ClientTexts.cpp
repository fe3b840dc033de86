/*
 * Loading picks the file for a language, reads its bytes and turns the property list into a map
 * that the caller owns. Lookups go through a separate borrowed pointer, so a loaded map has no
 * effect on them until it is passed to setClientTexts. Failures while loading are logged and end
 * in an empty map.
 */
#include "core/ClientTexts.h"

#include "base/Log.h"
#include "core/CXMLDatabase.h"
#include "core/FileData.h"
#include "core/IFileManager.h"

namespace pq {

namespace {
// Borrowed, never freed here: the owner must lend another map or null before it destroys this one.
const ClientTextMap* lent = nullptr;
constexpr const char* kFallbackLanguage = "zh-Hans";
} // namespace

ClientTextMap readClientTexts(std::span<const uint8_t> plist) {
    ClientTextMap texts;
    auto db = CXMLDatabase::New();
    if (!db->OpenDBFromBuf(plist.data(), static_cast<int>(plist.size()))) {
        logWarn("texts", "client texts unparsable");
        return texts;
    }
    tagMiniXmlNode* dict = MiniXmlNode_GetChildByName(db->GetRootNode(), "dict");
    if (!dict) {
        logWarn("texts", "client texts have no dict");
        return texts;
    }
    auto it = CXMLDatabaseIterator::New(dict);
    tagMiniXmlNode* first = it->GetFirstItemL();
    if (first) logInfo("texts", "pos tag ", first->name);
    // A plist dict lists keys and values as alternating siblings, so each round takes a key and
    // the sibling after it. The texts are copied into the map, since the parsed tree goes away
    // with `db`.
    for (tagMiniXmlNode* item = first; item; item = it->GetNextItemL(item)) {
        if (!item->name.starts_with("key")) continue;
        tagMiniXmlNode* text = it->GetNextItemL(item);
        if (!text) break;
        // A value of another kind is not stored, but it is still stepped over together with its
        // key.
        if (text->name.starts_with("string")) texts.try_emplace(item->value, text->value);
        item = text;
    }
    return texts;
}

std::string clientTextFile(const std::string& language) {
    std::string wanted = "gameResources/clientText_" + language + ".plist";
    std::string resolved = IFileManager::GetAllFilePathFirstInDocument(wanted);
    if (IFileManager::IsFileExist(resolved)) return resolved;
    // The fallback path is returned without a check; if that file is absent too, loadClientTexts
    // notices when the read yields nothing.
    return IFileManager::GetAllFilePathFirstInDocument(std::string("gameResources/clientText_") +
                                                       kFallbackLanguage + ".plist");
}

ClientTextMap loadClientTexts(const std::string& language) {
    auto bytes = jovcommon::FileData::getFileData(clientTextFile(language), "rb");
    if (!bytes) {
        logWarn("texts", "no client texts for ", language);
        return {};
    }
    return readClientTexts(*bytes);
}

void setClientTexts(const ClientTextMap* texts) {
    lent = texts;
}

const ClientTextMap* lentClientTexts() {
    return lent;
}

} // namespace pq

const std::string& lookupClientText(const std::string& key) {
    // Being static, it outlives the call, so a reference to it can be returned for a missing key.
    static const std::string empty;
    if (!pq::lent) return empty;
    auto it = pq::lent->find(key);
    return it == pq::lent->end() ? empty : it->second;
}
