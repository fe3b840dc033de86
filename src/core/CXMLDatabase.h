#pragma once
/// One parsed mini-XML document (`CXMLDatabase`) and a walker over the children of one of its
/// nodes (`CXMLDatabaseIterator`).
#include "core/MiniXml.h"

#include <memory>
#include <string>

class CXMLDatabase {
public:
    /// A new closed database.
    static std::unique_ptr<CXMLDatabase> New();
    virtual ~CXMLDatabase();
    /// The second construction step; a database needs nothing further.
    void Construct() {}

    /// Parses a file; false for an empty path, when already open, or when the parse fails.
    bool OpenDB(const std::string& path);
    /// Parses a text in memory; false for no bytes, when already open, or when it fails.
    bool OpenDBFromBuf(const void* bytes, int length);
    void CloseDB();
    bool SaveDB();
    bool SaveDBToFile(const std::string& path);
    /// Deletes a node of the document; the root and null are refused.
    bool RemoveNode(tagMiniXmlNode* node);
    tagMiniXmlNode* GetRootNode() const;
    bool isOpen() const { return open_; }

private:
    MiniXmlDocPtr doc_;
    bool open_ = false;
    std::string path_;
};

class CXMLDatabaseIterator {
public:
    static std::unique_ptr<CXMLDatabaseIterator> New(tagMiniXmlNode* node);
    explicit CXMLDatabaseIterator(tagMiniXmlNode* node) : node_(node) {}
    virtual ~CXMLDatabaseIterator() = default;

    virtual tagMiniXmlNode* GetFirstItemL() const;
    virtual tagMiniXmlNode* GetNextItemL(const tagMiniXmlNode* item) const;
    virtual tagMiniXmlNode* GetItemFormIndexL(int index) const;
    virtual int GetIndexFormItemL(const tagMiniXmlNode* item) const;
    virtual int GetItemCount() const;
    virtual tagMiniXmlNode* GetItemByNameL(std::string_view name) const;
    /// The second construction step, run by `New`; an iterator needs nothing further.
    virtual void ConstructL() {}

private:
    tagMiniXmlNode* node_;
};
