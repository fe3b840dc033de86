#pragma once
/// A small XML reader for the client's property lists: a tree of named nodes with byte values,
/// built by a recursive scan that understands elements, text, comments, processing
/// instructions and CDATA sections only. Attributes, self-closing elements and declarations
/// are dropped; an element's content is either its text (kept undecoded) or its child elements;
/// an element closes at the first closing tag of its name. The tree can be written back as
/// tab-indented text. Values carry their length, so text with zero bytes survives.
#include <memory>
#include <string>
#include <string_view>

struct tagMiniXmlNode;
using MiniXmlNodePtr = std::unique_ptr<tagMiniXmlNode>;

struct tagMiniXmlNode {
    tagMiniXmlNode* parent = nullptr;
    std::string name;
    std::string value;
    /// False when the element had no text (an empty element or one with children).
    bool hasValue = false;
    int childCount = 0;
    MiniXmlNodePtr firstChild;
    MiniXmlNodePtr nextSibling;
    tagMiniXmlNode* lastChild = nullptr;

    tagMiniXmlNode() = default;
    tagMiniXmlNode(const tagMiniXmlNode&) = delete;
    tagMiniXmlNode& operator=(const tagMiniXmlNode&) = delete;
    /// Frees the subtree without recursing along sibling lists.
    ~tagMiniXmlNode();
};

struct tagMiniXmlDoc {
    /// Nesting deeper than this fails the parse instead of exhausting the stack.
    static constexpr int kMaxDepth = 64;

    MiniXmlNodePtr root;
    /// The document text: the parsed input, or the text last built from the tree.
    std::string data;
};
using MiniXmlDocPtr = std::unique_ptr<tagMiniXmlDoc>;

// Byte searches of the scan. Offsets are byte positions; -1 means not found (or a position
// outside the text).

/// The first occurrence of pattern in the zero-terminated text.
int FindIndex(const char* text, const char* pattern);
/// The same, from position from.
int FindIndexEx(const char* text, const char* pattern, int from);
/// The same; -1 when from >= limit or the match starts after limit.
int FindIndexEx2(const char* text, const char* pattern, int from, int limit);
/// Naive search of pattern in the bytes; null for empty inputs.
const char* mvmemstr(const char* bytes, int length, const char* pattern, int patternLength);
int FindIndex_U(const char* bytes, int length, const char* pattern, int patternLength);
/// The first match lying in [from, length).
int FindIndexEx_U(const char* bytes, int length, const char* pattern, int patternLength, int from);
/// The first match lying in [from, end); -1 when from >= end.
int FindIndexEx2_U(const char* bytes, int length, const char* pattern, int patternLength, int from,
                   int end);
/// The first position at or after from whose byte is not in set.
int FindFirstNotOf(const char* text, const char* set, int from);
int FindFirstNotOf_U(const char* bytes, int length, const char* set, int setLength, int from);
/// Copies source[from..to] (both ends included, within the text) into destination, which holds
/// to - from + 2 bytes, and terminates it; an empty range gives the empty text.
void SubString(char* destination, const char* source, int from, int to);

MiniXmlNodePtr MiniXmlNode_New();
int MiniXmlNode_GetLevels(const tagMiniXmlNode* node);
int MiniXmlNode_GetChildCount(const tagMiniXmlNode* node);
tagMiniXmlNode* MiniXmlNode_GetChildByIndex(const tagMiniXmlNode* node, int index);
tagMiniXmlNode* MiniXmlNode_GetChildByName(const tagMiniXmlNode* node, std::string_view name);
tagMiniXmlNode* MiniXmlNode_GetLeastChild(const tagMiniXmlNode* node);
tagMiniXmlNode* MiniXmlNode_AddChildNode(tagMiniXmlNode* parent, MiniXmlNodePtr child);
/// Appends a child named name, with a copy of size bytes as its value when bytes is not null.
tagMiniXmlNode* MiniXmlNode_AddChild(tagMiniXmlNode* parent, const char* name, const void* bytes,
                                     int size);
/// The value of the first child of that name; null when there is none or it has no value.
const std::string* MiniXmlNode_GetChildTagValue(const tagMiniXmlNode* node, std::string_view name);
tagMiniXmlNode* MiniXmlNode_UpdateChildTagValue(tagMiniXmlNode* node, std::string_view name,
                                                const void* bytes, int size);
/// Unlinks the node from its parent and hands it to the caller; null for a node without one.
MiniXmlNodePtr MiniXmlNode_RemoveNode(tagMiniXmlNode* node);
void MiniXmlNode_Release(MiniXmlNodePtr node);
void MiniXmlNode_DeleteChildNode(tagMiniXmlNode* node);
/// Frees the node's children, unlinks it and frees it; a node without a parent (a root, owned
/// by its document) only loses its children.
void MiniXmlNode_DeleteNode(tagMiniXmlNode* node);

MiniXmlDocPtr MiniXmlDoc_New();
tagMiniXmlNode* MiniXmlDoc_GetRoot(const tagMiniXmlDoc* doc);
void MiniXmlDoc_SetRoot(tagMiniXmlDoc* doc, MiniXmlNodePtr node);
/// Parses a text (copied into the document): 0 on success, -1 on failure. An empty input
/// gives a root named "root".
int MiniXmlDoc_ParseXMLEx(tagMiniXmlDoc* doc, const void* bytes, int length);
/// Parses a whole file; a file that cannot be opened parses as the empty input.
int MiniXmlDoc_ParseXML(tagMiniXmlDoc* doc, const std::string& path);
/// The scan of the document text between two offsets, below parent (null for the top).
int MiniXmlDoc_ParseNode(tagMiniXmlDoc* doc, tagMiniXmlNode* parent, int start, int end);
int MiniXmlDoc_SetRootTag(tagMiniXmlDoc* doc, const char* name);
int MiniXmlDoc_CountXMLSize(const tagMiniXmlDoc* doc, const tagMiniXmlNode* node);
std::string MiniXmlDoc_BuildXML(const tagMiniXmlDoc* doc, const tagMiniXmlNode* node);
int MiniXmlDoc_RefreshXML(tagMiniXmlDoc* doc);
const std::string& MiniXmlDoc_GetXML(tagMiniXmlDoc* doc);
/// Writes the text to a file (atomically); 0 when at least one byte was written.
int MiniXmlDoc_Write(tagMiniXmlDoc* doc, const std::string& path);
void MiniXmlDoc_Release(MiniXmlDocPtr doc);
