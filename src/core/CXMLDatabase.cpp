/*
 * A database goes from closed to open through one of the two parsing calls, and the node
 * operations work only while it is open. The iterator keeps no cursor: it holds a plain pointer to
 * the parent node, and the caller passes in the current child to get the next one. It does not
 * keep the document alive, so it must not be used after the database is closed or destroyed.
 */
#include "core/CXMLDatabase.h"

std::unique_ptr<CXMLDatabase> CXMLDatabase::New() {
    auto db = std::make_unique<CXMLDatabase>();
    db->Construct();
    return db;
}

CXMLDatabase::~CXMLDatabase() {
    if (open_) CloseDB();
}

bool CXMLDatabase::OpenDB(const std::string& path) {
    if (path.empty() || open_ || doc_) return false;
    path_ = path;
    doc_ = MiniXmlDoc_New();
    if (MiniXmlDoc_ParseXML(doc_.get(), path) != 0) {
        doc_.reset();
        // Both opening calls refuse while a document is held, so the one that failed to parse has
        // to go before another attempt can succeed.
        return false;
    }
    open_ = true;
    return true;
}

bool CXMLDatabase::OpenDBFromBuf(const void* bytes, int length) {
    if (length <= 0 || !bytes || open_ || doc_) return false;
    doc_ = MiniXmlDoc_New();
    if (MiniXmlDoc_ParseXMLEx(doc_.get(), bytes, length) != 0) {
        doc_.reset();
        return false;
    }
    open_ = true;
    return true;
}

void CXMLDatabase::CloseDB() {
    doc_.reset();
    open_ = false;
    path_.clear();
}

bool CXMLDatabase::SaveDB() {
    // Without a path there is nowhere to write; SaveDBToFile works without one because the caller
    // names the target.
    if (!open_ || !doc_ || path_.empty()) return false;
    return MiniXmlDoc_Write(doc_.get(), path_) == 0;
}

bool CXMLDatabase::SaveDBToFile(const std::string& path) {
    if (!open_ || !doc_) return false;
    return MiniXmlDoc_Write(doc_.get(), path) == 0;
}

bool CXMLDatabase::RemoveNode(tagMiniXmlNode* node) {
    // A node with no parent is not attached below anything, so it is refused like the root.
    if (!open_ || !node || node == GetRootNode() || !node->parent) return false;
    MiniXmlNode_DeleteNode(node);
    return true;
}

tagMiniXmlNode* CXMLDatabase::GetRootNode() const {
    return open_ ? MiniXmlDoc_GetRoot(doc_.get()) : nullptr;
}

std::unique_ptr<CXMLDatabaseIterator> CXMLDatabaseIterator::New(tagMiniXmlNode* node) {
    auto iterator = std::make_unique<CXMLDatabaseIterator>(node);
    iterator->ConstructL();
    return iterator;
}

tagMiniXmlNode* CXMLDatabaseIterator::GetFirstItemL() const {
    return GetItemFormIndexL(0);
}

tagMiniXmlNode* CXMLDatabaseIterator::GetNextItemL(const tagMiniXmlNode* item) const {
    return item ? item->nextSibling.get() : nullptr;
}

tagMiniXmlNode* CXMLDatabaseIterator::GetItemFormIndexL(int index) const {
    return MiniXmlNode_GetChildByIndex(node_, index);
}

int CXMLDatabaseIterator::GetIndexFormItemL(const tagMiniXmlNode* item) const {
    if (!node_ || !item) return -1;
    // Positions count direct children from 0, so the third child gives 2; a node from deeper in
    // the tree is not found and gives -1.
    int index = 0;
    for (const tagMiniXmlNode* child = node_->firstChild.get(); child;
         child = child->nextSibling.get(), ++index)
        if (child == item) return index;
    return -1;
}

int CXMLDatabaseIterator::GetItemCount() const {
    return MiniXmlNode_GetChildCount(node_);
}

tagMiniXmlNode* CXMLDatabaseIterator::GetItemByNameL(std::string_view name) const {
    return MiniXmlNode_GetChildByName(node_, name);
}
