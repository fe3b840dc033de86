#pragma once
// What the sprite-kit tests share: files laid out as the client finds them (a download directory
// of the test's own in front of the application package the resource builder made, and the
// engine reading through the same lookup), writers of the kit's binary formats for small
// fixtures, and a fresh engine with a headless GL context for the tests that look at pixels.
#include "core/FileData.h"
#include "core/IFileManager.h"
#include "core/WGameCmUtil.h"
#include "engine/EngineFixture.h"
#include "engine/FileSource.h"
#include "engine/SpriteFrame.h"
#include "spritekit/zrQoxAnimationPool.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace kittest {

/// The package the resource builder wrote for this build tree (bin/../package).
inline std::filesystem::path builtPackageDir() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "package";
}

/// The engine's file source over the client's own lookup: download directory, then package.
class LookupSource final : public eng::FileSource {
public:
    std::string resolve(std::string_view name) const override {
        return IFileManager::GetAllFilePathFirstInDocument(name);
    }
    bool exists(std::string_view path) const override { return IFileManager::IsFileExist(path); }
    std::optional<std::vector<uint8_t>> read(std::string_view path) const override {
        return jovcommon::FileData::getFileData(path, "rb");
    }
};

/// Big-endian bytes of the kit's file formats.
struct Bytes {
    std::string s;
    Bytes& u8(int v) {
        s += static_cast<char>(v & 0xFF);
        return *this;
    }
    Bytes& i16(int v) { return u8(v >> 8).u8(v); }
    Bytes& i32(int64_t v) { return u8(int(v >> 24)).u8(int(v >> 16)).u8(int(v >> 8)).u8(int(v)); }
    Bytes& raw(std::string_view t) {
        s += t;
        return *this;
    }
    /// A NUL-padded field (cut to the width).
    Bytes& name(std::string_view t, size_t width) {
        std::string f(t.substr(0, std::min(width, t.size())));
        f.resize(width, '\0');
        s += f;
        return *this;
    }
};

struct TileDef {
    int wco = 0, chunk = 0, x = 0, y = 0;
    bool flipY = false, flipX = false;
    int rotation = 0, z = 0;
};
struct EquipDef {
    std::string name;
    std::vector<TileDef> tiles;
};
struct PartDef {
    std::string name;
    std::vector<EquipDef> equips;
};
using FrameDef = std::vector<PartDef>;
struct AnimDef {
    std::string name;
    std::vector<int> frames;
};
struct SetDef {
    std::vector<std::string> wcos;
    std::vector<FrameDef> frames;
    std::vector<AnimDef> animations;
};

inline std::string writeIwco(const SetDef& set) {
    Bytes b;
    b.raw("iwco").i32(int64_t(set.wcos.size()));
    for (const auto& w : set.wcos)
        b.name(w, 32).u8(1);
    b.i16(int(set.frames.size()));
    for (const FrameDef& frame : set.frames) {
        b.i16(int(frame.size()));
        for (const PartDef& part : frame) {
            b.name(part.name, 16).i16(int(part.equips.size()));
            for (const EquipDef& e : part.equips) {
                b.name(e.name, 16).i16(1).i16(1).i16(2).i16(3).i16(4).i16(5); // one hit rectangle
                b.i16(int(e.tiles.size()));
                for (const TileDef& t : e.tiles)
                    b.i32(t.wco)
                        .i32(t.chunk)
                        .i32(t.x)
                        .i32(t.y)
                        .u8(t.flipY)
                        .u8(t.flipX)
                        .i16(t.rotation)
                        .i16(t.z);
            }
        }
    }
    b.i16(int(set.animations.size()));
    for (const AnimDef& a : set.animations) {
        b.name(a.name, 16).i16(int(a.frames.size()));
        for (int f : a.frames)
            b.i32(f);
    }
    return b.s;
}

struct ChunkDef {
    int x = 0, y = 0, w = 0, h = 0, texture = 0;
};

/// A WCO atlas file. With `gap`, filler bytes stand between the chunks, the texture table and
/// the trailer, so the table is only found through the trailer.
inline std::string writeWco(const std::vector<ChunkDef>& chunks,
                            const std::vector<std::string>& extensions, size_t gap = 0) {
    Bytes b;
    b.raw("wco").i32(int64_t(chunks.size()));
    for (const ChunkDef& c : chunks)
        b.i16(c.x).i16(c.y).i16(c.w).i16(c.h).i32(c.texture);
    b.raw(std::string(gap, 'x'));
    size_t tableAt = b.s.size();
    for (const auto& e : extensions)
        b.name(e, 8).i16(0).i16(0);
    b.raw(std::string(gap, 'y'));
    b.i32(int64_t(tableAt)).i32(int64_t(extensions.size()));
    return b.s;
}

inline std::string png(int w, int h, eng::Color4B c) {
    eng::Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = image.pixel(x, y);
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    auto bytes = image.encodePng();
    return std::string(bytes.begin(), bytes.end());
}

/// A fresh engine, pool and caches per test, with the client's file lookup: files the test
/// writes are in the download directory, everything else comes from the built package.
class KitTest : public enginetest::EngineTest {
protected:
    std::filesystem::path root;
    std::filesystem::path download;

    void SetUp() override {
        EngineTest::SetUp();
        static int serial = 0;
        root = std::filesystem::temp_directory_path() /
               ("pq-kit-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
        std::filesystem::remove_all(root);
        download = root / "download";
        std::filesystem::create_directories(download);
        IFileManager::setResourcePath(download.string() + "/");
        jovcommon::FileData::setResourcePath((builtPackageDir() / "pelloquin.apk").string());
        eng::setFiles(std::make_shared<LookupSource>());
        WGameCmUtil::lockLanguage("en");
        zrQoxAnimationPool::sharedAnimationPool().reset();
    }
    void TearDown() override {
        zrQoxAnimationPool::sharedAnimationPool().reset();
        eng::SpriteFrameCache::instance().removeSpriteFrames();
        EngineTest::TearDown();
        eng::setFiles(nullptr);
        IFileManager::setResourcePath("");
        std::filesystem::remove_all(root);
    }
    /// Writes a file into the download directory (folders made as needed).
    void write(const std::string& name, std::string_view bytes) {
        auto path = download / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    }
    /// A frame drawn on the headless context (`useGL()` first).
    eng::Image shoot() {
        director.mainLoop();
        return director.renderer().readPixels();
    }
};

} // namespace kittest
