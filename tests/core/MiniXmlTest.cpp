/*
 * Parses short XML texts and compares the resulting trees, written as compact strings, with the
 * expected ones. A parse returns 0 on success and -1 on failure, and the helper struct keeps the
 * document alive while a test looks at its nodes. Later tests edit and write a tree, open it
 * through the database wrapper and its iterator, and pin down the text search functions with exact
 * indexes. Many expected results differ from standard XML, so they record this parser's own rules.
 */
#include "core/MiniXml.h"
#include "core/CXMLDatabase.h"

#include <gtest/gtest.h>

namespace {

// The order of the members matters: result is initialised by parsing into doc, so doc must be
// declared, and thus built, first. Node pointers from root() are good only while this object
// lives.
struct Parsed {
    MiniXmlDocPtr doc = MiniXmlDoc_New();
    int result = 0;
    explicit Parsed(std::string_view text)
        : result(MiniXmlDoc_ParseXMLEx(doc.get(), text.data(), static_cast<int>(text.size()))) {}
    tagMiniXmlNode* root() const { return MiniXmlDoc_GetRoot(doc.get()); }
};

// The tree as a compact text: name=value or name(children).
std::string shape(const tagMiniXmlNode* node) {
    if (!node) return "<null>";
    std::string out = node->name;
    // A node without a value prints its bare name, which keeps it apart from one with an empty
    // value, printed as "a=".
    if (node->hasValue) out += "=" + node->value;
    if (node->firstChild) {
        out += "(";
        for (auto* child = node->firstChild.get(); child; child = child->nextSibling.get())
            out += shape(child) + (child->nextSibling ? "," : "");
        out += ")";
    }
    return out;
}

} // namespace

// Entities stay undecoded, and blanks are kept in a value but dropped between tags. An empty tag
// such as <e/> leaves no node, and text beside child elements is lost. Of several top-level
// elements the last complete one becomes the root: x then y gives y, while x then an unclosed z
// gives x.
TEST(MiniXml, AcceptedSyntax) {
    struct Case {
        const char* text;
        const char* tree;
    } cases[] = {
        {"<a><b>x</b><c>y</c></a>", "a(b=x,c=y)"},
        {"<a>  <b>x</b>\n <c>y</c> </a>", "a(b=x,c=y)"},
        {"<a> x </a>", "a= x "},
        {"<a>&amp;</a>", "a=&amp;"},
        {"<a><![CDATA[<b>]]></a>", "a=<b>"},
        {"<a><![CDATA[]]></a>", "a"},
        {"<a><e/><c>z</c></a>", "a(c=z)"},
        {"<a><b attr=\"1\">v</b></a>", "a(b=v)"},
        {"<?xml version=\"1.0\"?><!DOCTYPE plist><plist><dict></dict></plist>", "plist(dict)"},
        {"<a><!-- note --><b>1</b></a>", "a(b=1)"},
        {"<a>text<b>1</b>more</a>", "a(b=1)"},
        {"<x>1</x><y>2</y>", "y=2"},
        {"<x>1</x><z>", "x=1"},
        {"<a></a>", "a"},
        {"< \t\nb>v</b>", "b=v"},
        // A closing tag inside the start tag closes the element there, empty.
        {"<r><a </a><b>1</b></r>", "r(a,b=1)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Parsed p(c.text);
        EXPECT_EQ(p.result, 0);
        EXPECT_EQ(shape(p.root()), c.tree);
    }
}

// An element holding nothing but a comment, a processing instruction or an empty tag fails,
// although each of these is accepted beside a real child.
TEST(MiniXml, Failures) {
    for (const char* text : {"<a><!-- only a comment --></a>", "<a><?pi?></a>", "plain text",
                             "<?xml version=\"1.0\"?>", "<a>1</a><![CDATA[x]]>", "<a",
                             // The outer a closes at the first "</a>", leaving "<a>x" unclosed.
                             "<a><a>x</a></a>", "<a><e/></a>"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Parsed(text).result, -1);
    }
    // Empty input is no failure: it leaves the document with a root named "root".
    Parsed empty("");
    EXPECT_EQ(empty.result, 0);
    EXPECT_EQ(shape(empty.root()), "root");
}

TEST(MiniXml, DeepNestingFailsInsteadOfOverflowing) {
    // nest(2) gives "<n0><n1>x</n1></n0>". Each level needs its own name, because an element
    // closes at the first closing tag of its name and equal nested names would fail for that
    // reason instead of depth.
    auto nest = [](int depth) {
        std::string text;
        for (int i = 0; i < depth; ++i)
            text += "<n" + std::to_string(i) + ">";
        text += "x";
        for (int i = depth - 1; i >= 0; --i)
            text += "</n" + std::to_string(i) + ">";
        return text;
    };
    // The limit itself is still accepted and one level more is refused. The last depth would
    // exhaust the stack if the parser went down without a limit.
    EXPECT_EQ(Parsed(nest(tagMiniXmlDoc::kMaxDepth)).result, 0);
    EXPECT_EQ(Parsed(nest(tagMiniXmlDoc::kMaxDepth + 1)).result, -1);
    EXPECT_EQ(Parsed(nest(100000)).result, -1);
}

TEST(MiniXml, ValuesKeepTheirLength) {
    // The length 10 is given because a string built from the bare literal would end at the zero
    // byte: 3 for the start tag, 3 for the value, 4 for the end tag.
    std::string text("<a>x\0y</a>", 10);
    Parsed p(text);
    ASSERT_TRUE(p.root());
    EXPECT_EQ(p.root()->value, std::string("x\0y", 3));
}

// Each node owns its next sibling, so freeing the chain by plain destructors would nest 200000
// calls deep. The freeing happens when p goes out of scope.
TEST(MiniXml, LongSiblingListsAreFreedWithoutRecursion) {
    std::string text = "<list>";
    for (int i = 0; i < 200000; ++i)
        text += "<i>1</i>";
    text += "</list>";
    Parsed p(text);
    ASSERT_EQ(p.result, 0);
    EXPECT_EQ(MiniXmlNode_GetChildCount(p.root()), 200000);
}

TEST(MiniXml, TreeEditingAndWriting) {
    Parsed p("<a><b>1</b><c>2</c></a>");
    tagMiniXmlNode* a = p.root();
    tagMiniXmlNode* b = MiniXmlNode_GetChildByName(a, "b");
    // Levels count from 1 at the root.
    EXPECT_EQ(MiniXmlNode_GetLevels(b), 2);
    EXPECT_EQ(MiniXmlNode_GetChildByIndex(a, 1)->name, "c");
    EXPECT_EQ(MiniXmlNode_GetChildByIndex(a, 2), nullptr);
    EXPECT_EQ(*MiniXmlNode_GetChildTagValue(a, "c"), "2");
    EXPECT_EQ(MiniXmlNode_GetChildTagValue(a, "z"), nullptr);
    MiniXmlNode_UpdateChildTagValue(a, "b", "xyz", 3);
    // A null value with length 0 makes a node that is written as an empty pair of tags.
    MiniXmlNode_AddChild(a, "d", nullptr, 0);
    EXPECT_EQ(MiniXmlNode_GetLeastChild(a)->name, "d");
    EXPECT_EQ(MiniXmlDoc_GetXML(p.doc.get()),
              "<a>\r\n\t<b>xyz</b>\r\n\t<c>2</c>\r\n\t<d></d>\r\n</a>\r\n");
    EXPECT_EQ(MiniXmlDoc_CountXMLSize(p.doc.get(), a),
              static_cast<int>(MiniXmlDoc_GetXML(p.doc.get()).size()));

    // Removing unlinks the node and hands its ownership to the caller, so it can still be read;
    // deleting, further down, keeps nothing.
    MiniXmlNodePtr removed = MiniXmlNode_RemoveNode(MiniXmlNode_GetChildByName(a, "d"));
    ASSERT_TRUE(removed);
    EXPECT_EQ(removed->parent, nullptr);
    EXPECT_EQ(MiniXmlNode_GetLeastChild(a)->name, "c");
    MiniXmlNode_DeleteNode(MiniXmlNode_GetChildByName(a, "b"));
    EXPECT_EQ(shape(a), "a(c=2)");
    // The written text parses back to the same tree.
    Parsed again(MiniXmlDoc_GetXML(p.doc.get()));
    EXPECT_EQ(shape(again.root()), "a(c=2)");
}

TEST(MiniXml, DatabaseAndIterator) {
    auto db = CXMLDatabase::New();
    EXPECT_FALSE(db->OpenDBFromBuf("", 0));
    // The text is well formed but fails to parse, and a failed open leaves no root and does not
    // block the next open.
    EXPECT_FALSE(db->OpenDBFromBuf("<a><!--x--></a>", 15));
    EXPECT_EQ(db->GetRootNode(), nullptr);
    const char text[] = "<r><p>1</p><q>2</q></r>";
    // sizeof counts the closing zero of the literal, which is not part of the text.
    ASSERT_TRUE(db->OpenDBFromBuf(text, sizeof text - 1));
    // A database that is already open refuses another text, and its root cannot be removed.
    EXPECT_FALSE(db->OpenDBFromBuf(text, sizeof text - 1));
    EXPECT_FALSE(db->RemoveNode(db->GetRootNode()));

    auto it = CXMLDatabaseIterator::New(db->GetRootNode());
    EXPECT_EQ(it->GetItemCount(), 2);
    tagMiniXmlNode* q = it->GetNextItemL(it->GetFirstItemL());
    EXPECT_EQ(q->name, "q");
    EXPECT_EQ(it->GetIndexFormItemL(q), 1);
    // The root is not among its own children, hence -1.
    EXPECT_EQ(it->GetIndexFormItemL(db->GetRootNode()), -1);
    EXPECT_EQ(it->GetItemByNameL("p"), it->GetItemFormIndexL(0));
    EXPECT_TRUE(db->RemoveNode(q));
    // The iterator counts the live children, so it sees the removal made through the database.
    EXPECT_EQ(it->GetItemCount(), 1);
    EXPECT_EQ(CXMLDatabaseIterator(nullptr).GetItemCount(), 0);

    std::string path = testing::TempDir() + "/minixml-db.xml";
    ASSERT_TRUE(db->SaveDBToFile(path));
    // Closing first makes sure that the tree compared below comes from the file.
    db->CloseDB();
    ASSERT_TRUE(db->OpenDB(path));
    EXPECT_EQ(shape(db->GetRootNode()), "r(p=1)");
}

TEST(MiniXml, SearchHelpers) {
    const char text[] = "ab<cd>ab";
    // The two matches start at 0 and 6. A search from 7 sees only "b", and a start beyond the text
    // finds nothing.
    EXPECT_EQ(FindIndex(text, "ab"), 0);
    EXPECT_EQ(FindIndexEx(text, "ab", 1), 6);
    EXPECT_EQ(FindIndexEx(text, "ab", 7), -1);
    EXPECT_EQ(FindIndexEx(text, "ab", 99), -1);
    // The limited form refuses a start at or past the limit and a match starting after it.
    EXPECT_EQ(FindIndexEx2(text, "ab", 1, 6), 6);
    EXPECT_EQ(FindIndexEx2(text, "ab", 1, 5), -1);
    EXPECT_EQ(FindIndexEx2(text, "ab", 6, 6), -1);

    // The zero bytes at 1 and 6 would stop a search for C strings; these functions take lengths
    // and go past them.
    const char bytes[] = {'x', 0, '<', '/', 'a', '>', 0, 'y'};
    EXPECT_EQ(mvmemstr(bytes, 8, "</a>", 4), bytes + 2);
    EXPECT_EQ(mvmemstr(bytes, 0, "</a>", 4), nullptr);
    EXPECT_EQ(mvmemstr(bytes, 8, "", 0), nullptr);
    EXPECT_EQ(FindIndex_U(bytes, 8, "y", 1), 7);
    EXPECT_EQ(FindIndexEx_U(bytes, 8, "\0", 1, 2), 6);
    // A match must lie wholly in [from, end).
    EXPECT_EQ(FindIndexEx2_U(bytes, 8, "</a>", 4, 0, 6), 2);
    // The match fills 2 to 5, so it needs an end of 6. An empty range finds nothing, and an end
    // beyond the 8 bytes is refused even though "y" is there at 7.
    EXPECT_EQ(FindIndexEx2_U(bytes, 8, "</a>", 4, 0, 5), -1);
    EXPECT_EQ(FindIndexEx2_U(bytes, 8, "</a>", 4, 3, 3), -1);
    EXPECT_EQ(FindIndexEx2_U(bytes, 8, "y", 1, 0, 99), -1);

    EXPECT_EQ(FindFirstNotOf(" \t x", " \t", 0), 3);
    EXPECT_EQ(FindFirstNotOf("   ", " ", 0), -1);
    EXPECT_EQ(FindFirstNotOf_U(bytes, 8, "x", 1, 0), 1);

    // The filler shows up in the comparison if the terminator is not written.
    char out[8] = "zzzzzzz";
    SubString(out, "hello", 1, 3);
    EXPECT_STREQ(out, "ell");
    // A range running past the text gives an empty string, not the remaining "lo".
    SubString(out, "hello", 3, 9);
    EXPECT_STREQ(out, "");
}
