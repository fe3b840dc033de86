// Feeds arbitrary text to the mini XML parser, the client-text walk and the text builder.
#include "core/MiniXml.h"
#include "core/CXMLDatabase.h"
#include "core/ClientTexts.h"

#include "base/Log.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pq::setLogThreshold(pq::LogLevel::Error); // bad input is logged as a warning, expected here
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MiniXmlDocPtr doc = MiniXmlDoc_New();
    if (MiniXmlDoc_ParseXMLEx(doc.get(), data, static_cast<int>(size)) == 0) {
        const std::string& text = MiniXmlDoc_GetXML(doc.get());
        MiniXmlDocPtr again = MiniXmlDoc_New();
        MiniXmlDoc_ParseXMLEx(again.get(), text.data(), static_cast<int>(text.size()));
        // Take the tree apart from the top, as an editor would.
        tagMiniXmlNode* root = MiniXmlDoc_GetRoot(doc.get());
        while (tagMiniXmlNode* child = MiniXmlNode_GetChildByIndex(root, 0))
            MiniXmlNode_DeleteNode(child);
    }
    pq::readClientTexts(std::span(data, size));
    return 0;
}
