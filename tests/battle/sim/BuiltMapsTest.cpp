// The maps and craters the resource builder shipped, read back by the client's own readers:
// every catalogue map loads with its pieces and pixel files, its byte map is the size the map
// says, its spawn points stand just above ground, and a blast cuts both the cells and the
// pictures.
#include "battle/sim/BattleUtil.h"
#include "battle/sim/WBPixelByte.h"
#include "battle/sim/WBPixelSprite.h"
#include "battle/sim/WMap.h"
#include "battle/sim/WMover.h"
#include "engine/FileSource.h"
#include "spritekit/WImage.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace {

// Starts from the running executable and not from the working directory: two levels up from the
// binary, then package/assets. It relies on /proc, so it works on Linux only.
std::filesystem::path packageAssets() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "package" /
           "assets";
}

// Sets the shipped package as the engine's file source but reads the catalogue from the source
// tree. Each map the server lists is thus looked up among the files the client gets.
class BuiltMaps : public ::testing::Test {
protected:
    void SetUp() override {
        eng::setFiles(std::make_shared<eng::DirectoryFileSource>(packageAssets().string()));
        std::ifstream in(std::string(PQ_SOURCE_DIR) + "/resources/server/maps.json");
        catalogue = nlohmann::json::parse(in).at("maps");
    }
    // The file source is global, so tests that run later in this process would otherwise still
    // read from the package.
    void TearDown() override { eng::setFiles(nullptr); }
    nlohmann::json catalogue;
};

TEST_F(BuiltMaps, EveryCatalogueMapLoadsAndStandsItsFighters) {
    std::unique_ptr<WImage> burn;
    std::unique_ptr<CraterMask> mask;
    // Fills both output pointers. One crater serves all the maps, and each terrain and sprite
    // borrows it through a raw pointer.
    BattleUtil::getCircleImg("gameResources/battle/explode/weapon1b.png", burn, mask);
    ASSERT_TRUE(burn && mask);
    ASSERT_GE(catalogue.size(), 3u);
    for (const nlohmann::json& entry : catalogue) {
        const std::string name = entry.at("name");
        SCOPED_TRACE(name);
        std::optional<WMap> map = WMap::GetMapFromResource(name);
        ASSERT_TRUE(map);
        EXPECT_EQ(map->bgImages.size(), 1u);
        EXPECT_EQ(map->midImages.size(), 1u);
        ASSERT_EQ(map->points.size(), 6u);

        std::vector<eng::Ptr<WBPixelSprite>> sprites;
        std::vector<std::optional<WMemoryPixelByte>> files;
        files.reserve(map->pixelImages.size());
        int withFiles = 0, unbreakable = 0;
        for (const WMap::PIXELIMG& image : map->pixelImages) {
            eng::Ptr<WBPixelSprite> piece =
                WBPixelSprite::create(image.path, {image.size.x, image.size.y});
            ASSERT_TRUE(piece) << image.path;
            piece->setPosition(image.pos.x, image.pos.y);
            piece->setBreakable(image.isBreakable);
            unbreakable += !image.isBreakable;
            // An image without a pixel file still gets an empty entry, which keeps files and
            // sprites aligned by index for the loop below.
            files.push_back(image.pixelFile.empty() ? std::nullopt
                                                    : BattleUtil::read(image.pixelFile));
            if (!image.pixelFile.empty()) {
                ASSERT_TRUE(files.back()) << image.pixelFile;
                ++withFiles;
            }
            sprites.push_back(piece);
        }
        EXPECT_GE(withFiles, 2);
        EXPECT_EQ(unbreakable, 1); // the stone floor
        // Built in a second pass because terrainPiece() takes the address of an element of files,
        // which must not move any more.
        std::vector<WBTerrainPiece> pieces;
        for (size_t i = 0; i < sprites.size(); ++i)
            pieces.push_back(sprites[i]->terrainPiece(files[i] ? &*files[i] : nullptr));
        WBPixelByte terrain;
        terrain.init(pieces);
        EXPECT_EQ(terrain.width(), int(map->pixelSize.x));
        EXPECT_EQ(terrain.height(), int(map->pixelSize.y));
        // The floor's bottom row is unbreakable everywhere.
        EXPECT_EQ(terrain.cell(terrain.width() / 2, terrain.height() - 1), 2);

        // The fighter moves from the spawn point to 80 below it and must meet ground on the way.
        // For these points a smaller y is lower, while the terrain's cells count their rows from
        // the top.
        for (const b2Vec2& p : map->points) {
            WMover fighter;
            fighter.prevPos = p;
            fighter.pos = b2Vec2(p.x, p.y - 80);
            b2Vec2 contact;
            EXPECT_TRUE(terrain.CheckCollision(fighter, &contact, nullptr, nullptr, true))
                << p.x << ", " << p.y;
            EXPECT_NEAR(contact.y, p.y, 80);
        }

        // A blast at the first spawn point cuts cells and the piece's picture alike.
        const b2Vec2 at(map->points[0].x, map->points[0].y - 10);
        // The blast is centred 10 below the spawn point, where its circle reaches the ground. The
        // digest is taken first because drawBreaken() changes the cells in place.
        const uint64_t before = terrain.digest();
        terrain.setBreakCircleImage(burn.get(), mask.get());
        EXPECT_TRUE(terrain.drawBreaken(at.x, at.y));
        EXPECT_NE(terrain.digest(), before);
        int cut = 0;
        // The pictures are cut separately from the cells, so each sprite needs the crater as well.
        // A blast may miss some pieces; at least one has to report a cut.
        for (eng::Ptr<WBPixelSprite>& piece : sprites) {
            piece->setBreakCircleImage(burn.get(), mask.get());
            cut += piece->drawBreaken(at.x, at.y);
        }
        EXPECT_GE(cut, 1);
    }
}

TEST_F(BuiltMaps, CraterMasksStayInsideTheirBurns) {
    for (const char* weapon : {"weapon1b", "weapon2b", "weapon3b", "weapon42b"}) {
        SCOPED_TRACE(weapon);
        std::unique_ptr<WImage> burn;
        std::unique_ptr<CraterMask> mask;
        BattleUtil::getCircleImg(std::string("gameResources/battle/explode/") + weapon + ".png",
                                 burn, mask);
        ASSERT_TRUE(burn && mask);
        // Equal widths let one x address both the mask and the burn picture in the loop below.
        EXPECT_EQ(burn->width(), mask->width);
        // The corners keep the ground, the centre is cut, the rim is scorched.
        EXPECT_FALSE(mask->selects(0, 0));
        EXPECT_TRUE(mask->selects(mask->width / 2, mask->height / 2));
        // Counts the pixels of the middle row that the mask leaves standing but the burn paints. A
        // pixel has four bytes and the fourth is its alpha, hence the + 3.
        int scorched = 0;
        for (int x = 0; x < mask->width; ++x)
            scorched += !mask->selects(x, mask->height / 2) &&
                        burn->pixels()[(size_t(mask->height / 2) * burn->width() + x) * 4 + 3] > 0;
        EXPECT_GT(scorched, 4);
    }
}

} // namespace
