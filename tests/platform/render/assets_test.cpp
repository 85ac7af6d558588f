/*
 * Checks how a sprite name becomes a file path and how an image's size is read from its PNG
 * header. The fixture tests run against a small asset tree written under the temp folder, and
 * AssetPaths is pointed at it until the test ends. The last test clears that root and expects a
 * usable assets folder to be found without it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Log.h"
#include "platform/render/AssetPaths.h"
#include "platform/render/SpriteSizes.h"

namespace ks {
namespace {
namespace fs = std::filesystem;

// Writes the first 24 bytes of a PNG (signature and IHDR size) - all a size look-up reads.
void WritePngHeader(const fs::path& p, unsigned w, unsigned h) {
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    const unsigned char head[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                  0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    out.write(reinterpret_cast<const char*>(head), sizeof head);
    // PNG stores both numbers with the high byte first, so a width of 32 goes out as 0, 0, 0, 32.
    for (unsigned v : {w, h})
        for (int s = 24; s >= 0; s -= 8) out.put(static_cast<char>((v >> s) & 0xff));
}

struct AssetsFixture : ::testing::Test {
    // The process id keeps test runs going on at the same time out of each other's folder.
    fs::path root = fs::temp_directory_path() / ("ks_assets_test_" + std::to_string(::getpid()));
    void SetUp() override {
        Log::SetQuiet(true);
        WritePngHeader(root / "sprites" / "fx" / "spark.png", 32, 16);
        WritePngHeader(root / "tiles" / "grass.png", 64, 64);
        // The stream can't create folders, so this relies on the first WritePngHeader call having
        // made "sprites". The text is longer than 24 bytes, so it has to be rejected for its
        // content, not for being short.
        std::ofstream(root / "sprites" / "broken.png") << "not a png at all, but long enough to read";
        AssetPaths::SetRoot(root);
    }
    void TearDown() override {
        // The root is static state and would otherwise still name the deleted folder in later
        // tests.
        AssetPaths::Reset();
        fs::remove_all(root);
        Log::SetQuiet(false);
    }
};

TEST_F(AssetsFixture, SpriteNamesResolveUnderSpritesThenTilesThenTheRoot) {
    EXPECT_EQ(AssetPaths::FindSprite("fx/spark"), root / "sprites" / "fx" / "spark.png");
    EXPECT_EQ(AssetPaths::FindSprite("grass"), root / "tiles" / "grass.png");
    EXPECT_EQ(AssetPaths::FindSprite("tiles/grass"), root / "tiles" / "grass.png");
    EXPECT_TRUE(AssetPaths::FindSprite("nothing").empty());
    EXPECT_TRUE(AssetPaths::FindSprite("").empty());
}

TEST_F(AssetsFixture, SpriteSizesComeFromPngHeadersAndBadFilesGiveNone) {
    SpriteSizes sizes;
    auto spark = sizes.Get("fx/spark");
    ASSERT_TRUE(spark);
    EXPECT_EQ(spark->width, 32);
    EXPECT_EQ(spark->height, 16);
    EXPECT_FALSE(sizes.Get("broken"));
    EXPECT_FALSE(sizes.Get("missing"));
}

TEST(AssetPaths, FindsTheSourceTreeAssetsWhenNothingIsSet) {
    AssetPaths::Reset();
    const fs::path& found = AssetPaths::Root();
    ASSERT_FALSE(found.empty());
    EXPECT_TRUE(AssetPaths::IsAssetsFolder(found));
}

}  // namespace
}  // namespace ks
