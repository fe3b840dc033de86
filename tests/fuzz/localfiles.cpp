// Feeds arbitrary bytes to the readers of the client's own local and packaged files: the sound
// switch file, the image size table, the scrambled-image header, the build settings and the
// flat JSON of server texts. The first byte picks the reader.
#include "core/BuildSettings.h"
#include "core/CJson.h"
#include "core/WMusic.h"
#include "core/zrQoxCryptFileData.h"
#include "core/zrQoxPngResPool.h"

#include "base/Log.h"
#include <algorithm>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pq::setLogThreshold(pq::LogLevel::Error); // bad input is logged as a warning, expected here
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const uint8_t kind = data[0] % 5;
    std::vector<uint8_t> rest(data + 1, data + size);
    std::string text(rest.begin(), rest.end());
    switch (kind) {
    case 0: {
        WMusic::parseConfig(text);
        break;
    }
    case 1: {
        // A name length, the name, then the table.
        if (rest.empty()) break;
        size_t nameLength = std::min<size_t>(rest[0] % 40, rest.size() - 1);
        auto nameBegin = rest.begin() + 1;
        auto nameEnd = nameBegin + static_cast<long>(nameLength);
        std::string name(nameBegin, nameEnd);
        std::vector<uint8_t> table(nameEnd, rest.end());
        zrQoxPngResPool& pool = zrQoxPngResPool::sharedPngResPool();
        pool.setTable(std::move(table));
        int width = 0, height = 0;
        pool.findPng("gameResources/" + name, width, height);
        pool.findPng(name, width, height);
        break;
    }
    case 2: {
        zrQoxCryptFileData image("gameResources/ui/a.png", rest);
        if (image.getBuffer()) {
            volatile uint8_t sum = 0;
            for (size_t i = 0; i < image.getSize(); ++i)
                sum = sum + image.getBuffer()[i];
        }
        break;
    }
    case 3: {
        pq::BuildSettings::fromJson(text);
        break;
    }
    case 4: {
        CJson json;
        json.parse(text);
        json.GetJsonString();
        break;
    }
    }
    return 0;
}
