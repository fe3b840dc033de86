// Feeds arbitrary text to the rich-text label in both forms: elements, XML elements, wrapping
// and pictures named by the text.
#include "base/Log.h"
#include "engine/FileSource.h"
#include "engine/Ref.h"
#include "spritekit/WColorImageLabelTTF.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace {
constexpr size_t kLongestText = 4096;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pq::setLogThreshold(pq::LogLevel::Error);
    // Pictures the text names come from an empty folder.
    auto root = std::filesystem::temp_directory_path() / "pq-richtext-fuzz";
    std::filesystem::create_directories(root);
    eng::setFiles(std::make_shared<eng::DirectoryFileSource>(root.string() + "/"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > kLongestText) return 0;
    WColorImageLabelTTF::Params p;
    p.text.assign(reinterpret_cast<const char*>(data), size);
    p.size = eng::Size(240, 120);
    p.fontSize = 16;
    p.tint = {10, 0, 0, 0};
    p.textColour = {20, 40, 60, 255};
    p.lineSpacing = 1;
    WColorImageLabelTTF::createWithImageTextXml(p);
    WColorImageLabelTTF::createWithImageText(p);
    eng::ReleasePool::instance().drain(); // what the end of a frame does
    return 0;
}
