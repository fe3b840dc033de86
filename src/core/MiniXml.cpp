/*
 * Turns property-list text into a tree of nodes, lets callers search and edit the tree, and writes
 * it back as text. A parse copies the input into the document's data; a scanner reads that copy
 * and calls itself for the range between an element's start and closing tags. Nodes copy their
 * names and values, so data may be replaced once a scan is over. A parent owns its first child and
 * a node its next sibling, while parent and lastChild are plain pointers that adding and removing
 * must keep in step. Edits to the tree reach data only through MiniXmlDoc_RefreshXML.
 */
#include "core/MiniXml.h"

#include "base/Log.h"
#include "core/LocalFile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <unordered_map>

// The loop bound keeps comparisons inside the bytes: with 5 bytes and a pattern of 2, the last
// start tried is 3. Lengths decide where the search stops, so zero bytes match like any others.
const char* mvmemstr(const char* bytes, int length, const char* pattern, int patternLength) {
    if (!bytes || !pattern || length <= 0 || patternLength <= 0) return nullptr;
    for (int i = 0; i + patternLength <= length; ++i) {
        int j = 0;
        while (j < patternLength && bytes[i + j] == pattern[j])
            ++j;
        if (j == patternLength) return bytes + i;
    }
    return nullptr;
}

int FindIndexEx2_U(const char* bytes, int length, const char* pattern, int patternLength, int from,
                   int end) {
    if (!bytes || from < 0 || from >= end || end > length) return -1;
    // Only end - from bytes are searched, so the whole match must lie before end. The result is
    // turned back into an offset from bytes, not from the search start.
    const char* found = mvmemstr(bytes + from, end - from, pattern, patternLength);
    return found ? static_cast<int>(found - bytes) : -1;
}

int FindIndexEx_U(const char* bytes, int length, const char* pattern, int patternLength, int from) {
    return FindIndexEx2_U(bytes, length, pattern, patternLength, from, length);
}

int FindIndex_U(const char* bytes, int length, const char* pattern, int patternLength) {
    return FindIndexEx_U(bytes, length, pattern, patternLength, 0);
}

int FindIndexEx(const char* text, const char* pattern, int from) {
    if (!text || !pattern) return -1;
    int length = static_cast<int>(std::strlen(text));
    return FindIndexEx_U(text, length, pattern, static_cast<int>(std::strlen(pattern)), from);
}

int FindIndex(const char* text, const char* pattern) {
    return FindIndexEx(text, pattern, 0);
}

// Only the start of the match is held against limit, and a start equal to limit counts. Looking
// for "cd" in "abcd" from 0 with limit 2 gives 2, where FindIndexEx2_U with end 2 gives -1.
int FindIndexEx2(const char* text, const char* pattern, int from, int limit) {
    if (from >= limit) return -1;
    int found = FindIndexEx(text, pattern, from);
    return found > limit ? -1 : found;
}

int FindFirstNotOf_U(const char* bytes, int length, const char* set, int setLength, int from) {
    if (!bytes || from < 0) return -1;
    // A null set acts as an empty one: no byte belongs to it, so the first position looked at is
    // the answer.
    std::string_view members(set ? set : "", set && setLength > 0 ? setLength : 0);
    for (int i = from; i < length; ++i)
        if (members.find(bytes[i]) == std::string_view::npos) return i;
    return -1;
}

int FindFirstNotOf(const char* text, const char* set, int from) {
    if (!text || !set) return -1;
    return FindFirstNotOf_U(text, static_cast<int>(std::strlen(text)), set,
                            static_cast<int>(std::strlen(set)), from);
}

void SubString(char* destination, const char* source, int from, int to) {
    if (!destination) return;
    // Terminated before the checks, so a refused range leaves an empty text rather than old bytes.
    destination[0] = 0;
    if (!source || from < 0 || to < from) return;
    int length = static_cast<int>(std::strlen(source));
    // The byte at to is copied too, so to must be below the length. For "abcde", 1 to 3 gives
    // "bcd" with the terminator at index 3, while 1 to 5 gives the empty text.
    if (to >= length) return;
    std::memcpy(destination, source + from, static_cast<size_t>(to - from + 1));
    destination[to - from + 1] = 0;
}

tagMiniXmlNode::~tagMiniXmlNode() {
    // Children are freed one by one so that a long sibling list does not recurse.
    while (firstChild) {
        // The child lets go of its sibling before it is freed at the end of the pass, so its
        // destructor only meets its own children and recursion follows nesting, not list length.
        MiniXmlNodePtr child = std::move(firstChild);
        firstChild = std::move(child->nextSibling);
    }
}

MiniXmlNodePtr MiniXmlNode_New() {
    return std::make_unique<tagMiniXmlNode>();
}

// Counts the node itself: null gives 0, a root 1, its child 2. The writer's indent and the
// starting depth of MiniXmlDoc_ParseNode both rest on this.
int MiniXmlNode_GetLevels(const tagMiniXmlNode* node) {
    int levels = 0;
    for (; node; node = node->parent)
        ++levels;
    return levels;
}

int MiniXmlNode_GetChildCount(const tagMiniXmlNode* node) {
    return node ? node->childCount : 0;
}

tagMiniXmlNode* MiniXmlNode_GetChildByIndex(const tagMiniXmlNode* node, int index) {
    if (!node || index < 0 || index >= node->childCount) return nullptr;
    tagMiniXmlNode* child = node->firstChild.get();
    for (int i = 0; child && i < index; ++i)
        child = child->nextSibling.get();
    return child;
}

tagMiniXmlNode* MiniXmlNode_GetChildByName(const tagMiniXmlNode* node, std::string_view name) {
    if (!node) return nullptr;
    for (tagMiniXmlNode* child = node->firstChild.get(); child; child = child->nextSibling.get())
        if (child->name == name) return child;
    return nullptr;
}

tagMiniXmlNode* MiniXmlNode_GetLeastChild(const tagMiniXmlNode* node) {
    return node ? node->lastChild : nullptr;
}

// Takes the child over in every case: with a null parent it is freed on return.
tagMiniXmlNode* MiniXmlNode_AddChildNode(tagMiniXmlNode* parent, MiniXmlNodePtr child) {
    if (!parent || !child) return nullptr;
    tagMiniXmlNode* added = child.get();
    added->parent = parent;
    // The child becomes the end of the list, so siblings it still owned are freed here.
    added->nextSibling.reset();
    if (parent->lastChild)
        parent->lastChild->nextSibling = std::move(child);
    else
        parent->firstChild = std::move(child);
    parent->lastChild = added;
    ++parent->childCount;
    return added;
}

tagMiniXmlNode* MiniXmlNode_AddChild(tagMiniXmlNode* parent, const char* name, const void* bytes,
                                     int size) {
    if (!name) return nullptr;
    MiniXmlNodePtr child = MiniXmlNode_New();
    child->name = name;
    // Non-null bytes with size 0 give a value that is present but empty; null bytes give no value,
    // and MiniXmlNode_GetChildTagValue tells the two apart.
    if (bytes && size >= 0) {
        child->value.assign(static_cast<const char*>(bytes), static_cast<size_t>(size));
        child->hasValue = true;
    }
    return MiniXmlNode_AddChildNode(parent, std::move(child));
}

const std::string* MiniXmlNode_GetChildTagValue(const tagMiniXmlNode* node, std::string_view name) {
    const tagMiniXmlNode* child = MiniXmlNode_GetChildByName(node, name);
    return child && child->hasValue ? &child->value : nullptr;
}

// Changes the first child of that name and creates none. Null bytes or a negative size take its
// value away.
tagMiniXmlNode* MiniXmlNode_UpdateChildTagValue(tagMiniXmlNode* node, std::string_view name,
                                                const void* bytes, int size) {
    tagMiniXmlNode* child = MiniXmlNode_GetChildByName(node, name);
    if (!child) return nullptr;
    if (bytes && size >= 0) {
        child->value.assign(static_cast<const char*>(bytes), static_cast<size_t>(size));
        child->hasValue = true;
    } else {
        child->value.clear();
        child->hasValue = false;
    }
    return child;
}

MiniXmlNodePtr MiniXmlNode_RemoveNode(tagMiniXmlNode* node) {
    if (!node || !node->parent) return nullptr;
    tagMiniXmlNode* parent = node->parent;
    // Points at the owning pointer that leads to the current node, either the parent's firstChild
    // or a sibling's nextSibling, so the first child and later ones are unlinked alike.
    MiniXmlNodePtr* link = &parent->firstChild;
    tagMiniXmlNode* previous = nullptr;
    while (*link && link->get() != node) {
        previous = link->get();
        link = &(*link)->nextSibling;
    }
    if (!*link) return nullptr;
    // The node is moved out first; putting its successor into the link while the link still owned
    // it would free it.
    MiniXmlNodePtr removed = std::move(*link);
    *link = std::move(removed->nextSibling);
    // For an only child previous is null, which leaves lastChild null as an empty list needs.
    if (parent->lastChild == node) parent->lastChild = previous;
    --parent->childCount;
    removed->parent = nullptr;
    return removed;
}

void MiniXmlNode_Release(MiniXmlNodePtr node) {
    node.reset();
}

void MiniXmlNode_DeleteChildNode(tagMiniXmlNode* node) {
    if (!node) return;
    while (node->firstChild) {
        MiniXmlNodePtr child = std::move(node->firstChild);
        node->firstChild = std::move(child->nextSibling);
    }
    // The node lives on, unlike in its destructor. A stale lastChild would make the next
    // MiniXmlNode_AddChildNode write into a freed child.
    node->lastChild = nullptr;
    node->childCount = 0;
}

void MiniXmlNode_DeleteNode(tagMiniXmlNode* node) {
    if (!node) return;
    MiniXmlNode_DeleteChildNode(node);
    MiniXmlNode_RemoveNode(node); // the returned owner frees it here
}

MiniXmlDocPtr MiniXmlDoc_New() {
    return std::make_unique<tagMiniXmlDoc>();
}

tagMiniXmlNode* MiniXmlDoc_GetRoot(const tagMiniXmlDoc* doc) {
    return doc ? doc->root.get() : nullptr;
}

// The old root is freed with its whole tree, so node pointers taken from it end here.
void MiniXmlDoc_SetRoot(tagMiniXmlDoc* doc, MiniXmlNodePtr node) {
    if (doc) doc->root = std::move(node);
}

namespace {

constexpr std::string_view kProcessingStart = "<?";
constexpr std::string_view kProcessingEnd = "?>";
constexpr std::string_view kCommentStart = "<!--";
constexpr std::string_view kCommentEnd = "-->";
constexpr std::string_view kCdataStart = "<![CDATA[";
constexpr std::string_view kCdataEnd = "]]>";
constexpr std::string_view kNameSpace = "\t\r\n ";
constexpr size_t npos = std::string_view::npos;

// One parse of one document text. Closing-tag searches remember their last answer per name:
// an unclosed element would otherwise make every later element of the same name search the
// rest of the text again.
class Scanner {
public:
    Scanner(tagMiniXmlDoc& doc) : doc_(doc), text_(doc.data) {}

    int scan(tagMiniXmlNode* parent, size_t start, size_t end, int depth);

private:
    // The range last searched for one closing tag and the answer, npos for a miss.
    struct CloseSearch {
        size_t from, limit, found;
    };

    // First "</name>" lying wholly within [from, limit), or npos.
    size_t findClose(const std::string& tag, size_t from, size_t limit);

    tagMiniXmlDoc& doc_;
    std::string_view text_;
    std::unordered_map<std::string, CloseSearch> closes_;
};

// Suppose "</a>" was sought in [3, 90) and found at 40. A search of [10, 60) gets 40 at once,
// because nothing earlier matched, but one from 50 must read the text again. A miss over [3, 90)
// also answers any range inside it.
size_t Scanner::findClose(const std::string& tag, size_t from, size_t limit) {
    if (auto it = closes_.find(tag); it != closes_.end()) {
        const CloseSearch& c = it->second;
        if (from >= c.from) {
            if (c.found == npos && limit <= c.limit) return npos;
            if (c.found != npos && from <= c.found) {
                // The stored match is the first one, so when it does not fit below limit no later
                // one can.
                if (c.found + tag.size() <= limit) return c.found;
                if (limit <= c.limit) return npos;
            }
        }
    }
    size_t found = from < limit ? text_.substr(0, limit).find(tag, from) : npos;
    closes_[tag] = {from, limit, found};
    return found;
}

// In "<a><b>x</b></a>" the top call finds "</a>" at 11 and scans 3 to 11 below a. That call finds
// "</b>" at 7 and scans 6 to 7, where no "<" is left, so b gets the value "x".
int Scanner::scan(tagMiniXmlNode* parent, size_t start, size_t end, int depth) {
    if (depth > tagMiniXmlDoc::kMaxDepth) {
        pq::logWarn("xml", "nesting deeper than ", tagMiniXmlDoc::kMaxDepth);
        return -1;
    }
    // Cut only at the end, so positions in range and in text_ are the same numbers.
    std::string_view range = text_.substr(0, end);
    if (range.find('<', start) == npos) {
        if (!parent) return -1;
        // An empty element succeeds too, but keeps hasValue false.
        if (end > start) {
            parent->value.assign(text_.substr(start, end - start));
            parent->hasValue = true;
        }
        return 0;
    }
    // Stays -1 until an element closes. A range that has a "<" but neither a closed element nor a
    // CDATA section therefore fails.
    int result = -1;
    size_t b = start;
    while (b < end) {
        size_t c = range.find('<', b);
        if (c == npos) break;
        std::string_view at = text_.substr(c);
        if (c + 1 < end) {
            if (at.starts_with(kProcessingStart)) {
                size_t close = text_.find(kProcessingEnd, c + kProcessingStart.size());
                if (close == npos) return result;
                b = close + kProcessingEnd.size();
                continue;
            }
            if (at.starts_with(kCommentStart)) {
                size_t close = text_.find(kCommentEnd, c + kCommentStart.size());
                if (close == npos) return result;
                b = close + kCommentEnd.size();
                continue;
            }
            if (at.starts_with(kCdataStart)) {
                // CDATA needs an element to hold it. Its bytes become the whole value and the rest
                // of the range is not read.
                if (!parent) return -1;
                size_t from = c + kCdataStart.size();
                size_t close = text_.find(kCdataEnd, from);
                if (close == npos) return result;
                if (close > from) {
                    parent->value.assign(text_.substr(from, close - from));
                    parent->hasValue = true;
                }
                return 0;
            }
        }
        // An element: the name runs to the first space or ">".
        size_t gt = range.find('>', c + 1);
        if (gt == npos) break;
        int skipped =
            FindFirstNotOf_U(text_.data(), static_cast<int>(end), kNameSpace.data(),
                             static_cast<int>(kNameSpace.size()), static_cast<int>(c + 1));
        // Space between "<" and the name is skipped, but never past the ">".
        size_t nameStart = skipped < 0 ? gt : std::min(static_cast<size_t>(skipped), gt);
        size_t nameEnd = range.substr(0, gt).find(' ', nameStart);
        if (nameEnd == npos) nameEnd = gt;
        std::string name(text_.substr(nameStart, nameEnd - nameStart));

        // For <item id="1"> the name runs from 1 to 5, so the tag sought is "</item>" and the
        // attribute is dropped.
        std::string closeTag = "</" + name + ">";
        size_t close = findClose(closeTag, b, end);
        if (close == npos) {
            // Self-closing, a declaration or unclosed: dropped.
            b = gt + 1;
            continue;
        }
        MiniXmlNodePtr node = MiniXmlNode_New();
        node->name = std::move(name);
        // Taken before node is moved away; the object itself stays where it is under its new
        // owner.
        tagMiniXmlNode* added = node.get();
        if (parent) {
            MiniXmlNode_AddChildNode(parent, std::move(node));
        } else {
            // The last closed top-level element is the root.
            doc_.root = std::move(node);
        }
        // A closing tag inside the start tag ("<a </a>") leaves the element empty.
        int inner = close > gt ? scan(added, gt + 1, close, depth + 1) : 0;
        // The node is already linked, so a failure deeper down leaves the part built so far in the
        // tree.
        if (inner != 0) return inner;
        result = 0;
        b = close + closeTag.size();
    }
    return result;
}

template <typename Sink>
void buildNode(const tagMiniXmlNode* node, Sink& sink) {
    // Levels count up to the real root, so a subtree written alone keeps its indent.
    std::string indent(static_cast<size_t>(MiniXmlNode_GetLevels(node) - 1), '\t');
    sink(indent);
    sink("<");
    sink(node->name);
    sink(">");
    // Children take precedence: the value of a node that has any is not written. A root a with a
    // child b of value "x" gives 22 bytes, line ends and one tab included.
    if (node->firstChild) {
        sink("\r\n");
        for (const tagMiniXmlNode* child = node->firstChild.get(); child;
             child = child->nextSibling.get())
            buildNode(child, sink);
        sink(indent);
    } else {
        sink(node->value);
    }
    sink("</");
    sink(node->name);
    sink(">\r\n");
}

} // namespace

// Starting at the parent's level makes the depth limit count from the root, as in a full parse.
int MiniXmlDoc_ParseNode(tagMiniXmlDoc* doc, tagMiniXmlNode* parent, int start, int end) {
    if (!doc || start < 0 || end < start || static_cast<size_t>(end) > doc->data.size()) return -1;
    Scanner scanner(*doc);
    return scanner.scan(parent, static_cast<size_t>(start), static_cast<size_t>(end),
                        MiniXmlNode_GetLevels(parent));
}

int MiniXmlDoc_ParseXMLEx(tagMiniXmlDoc* doc, const void* bytes, int length) {
    if (!doc) return -1;
    doc->root.reset();
    if (!bytes || length <= 0) {
        doc->data.clear();
        doc->root = MiniXmlNode_New();
        doc->root->name = "root";
        return 0;
    }
    // Must come before the scanner is made, since the scanner keeps a view of this string.
    doc->data.assign(static_cast<const char*>(bytes), static_cast<size_t>(length));
    Scanner scanner(*doc);
    int result = scanner.scan(nullptr, 0, doc->data.size(), 0);
    return result == 0 ? 0 : -1;
}

int MiniXmlDoc_ParseXML(tagMiniXmlDoc* doc, const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "rb");
    // A file that cannot be opened becomes an empty document, while one that opens but cannot be
    // read whole fails.
    if (!file) return MiniXmlDoc_ParseXMLEx(doc, nullptr, 0);
    std::fclose(file);
    auto bytes = pq::readLocalFile(path);
    if (!bytes) return -1;
    return MiniXmlDoc_ParseXMLEx(doc, bytes->data(), static_cast<int>(bytes->size()));
}

int MiniXmlDoc_SetRootTag(tagMiniXmlDoc* doc, const char* name) {
    if (!doc || !doc->root || !name) return -1;
    doc->root->name = name;
    return 0;
}

// Runs the same walk as MiniXmlDoc_BuildXML with a counting sink, so both agree on the length; no
// terminator is counted.
int MiniXmlDoc_CountXMLSize(const tagMiniXmlDoc*, const tagMiniXmlNode* node) {
    if (!node) return 0;
    size_t size = 0;
    auto count = [&size](std::string_view part) { size += part.size(); };
    buildNode(node, count);
    return static_cast<int>(size);
}

std::string MiniXmlDoc_BuildXML(const tagMiniXmlDoc*, const tagMiniXmlNode* node) {
    std::string out;
    if (!node) return out;
    auto append = [&out](std::string_view part) { out.append(part); };
    buildNode(node, append);
    return out;
}

int MiniXmlDoc_RefreshXML(tagMiniXmlDoc* doc) {
    if (!doc || !doc->root) return -1;
    std::string text = MiniXmlDoc_BuildXML(doc, doc->root.get());
    if (text.empty()) return -1;
    doc->data = std::move(text);
    return 0;
}

const std::string& MiniXmlDoc_GetXML(tagMiniXmlDoc* doc) {
    static const std::string empty;
    if (!doc) return empty;
    // Without a root the refresh changes nothing and the text already held is returned. The
    // reference is to the document's own string, so a later parse or refresh changes what it
    // shows.
    MiniXmlDoc_RefreshXML(doc);
    return doc->data;
}

int MiniXmlDoc_Write(tagMiniXmlDoc* doc, const std::string& path) {
    if (!doc) return -1;
    MiniXmlDoc_RefreshXML(doc);
    if (doc->data.empty()) return -1;
    return pq::writeFileAtomically(path, std::string_view(doc->data)) ? 0 : -1;
}

void MiniXmlDoc_Release(MiniXmlDocPtr doc) {
    doc.reset();
}
