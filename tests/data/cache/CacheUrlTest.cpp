/*
 * Checks how a URL becomes a file in the cache folder and how a download moves from its partial
 * file to the finished one. The download is written beside its target with .dl added and takes the
 * final name when it is marked complete.
 */
#include "data/cache/CacheUrl.h"

#include <gtest/gtest.h>

#include "engine/object/Runtime.h"
#include "support/engine/TemporaryFolder.h"

namespace Halvix {
namespace {

class CacheUrlTest : public testing::Test {
protected:
    Testing::TemporaryFolder folder;
    Engine::Runtime runtime{{.dataFolder = folder.Path()}};
};

TEST_F(CacheUrlTest, IsNamedByTheDigestOfItsUrl) {
    EXPECT_EQ(CacheUrl::GetId("abc"), "900150983CD24FB0D6963F7D28E17F72");
    // Each character outside ASCII counts as one question mark, so such URLs can share a digest.
    EXPECT_EQ(CacheUrl::GetId("aé€"), CacheUrl::GetId("a??"));

    const std::string url = "https://example.com/clip.mp4?v=1.2";
    // The extension comes from the path of the URL. The dot in the query plays no part.
    EXPECT_EQ(CacheUrl(url).DownloadPath().Text(),
              folder / ("Halvix/CacheUrl/Internal/" + CacheUrl::GetId(url) + ".mp4.dl"));
    // Without a URL the entry is just invalid, and its names are not checked.
    EXPECT_FALSE(CacheUrl::Valid(CacheUrl("", "not", "../checked")));
    EXPECT_THROW(CacheUrl().Path(), Engine::InvalidOperationError);
    EXPECT_THROW(CacheUrl("no address"), Engine::FormatError);
}

TEST_F(CacheUrlTest, AServerCannotSteerTheFileOutOfItsFolder) {
    // None of these endings is taken as an extension, be it a dot in a folder name, an encoded
    // separator or a bare dot, so the file is plainly called 7.
    for (const std::string path :
         {"v1.2/clip", "a.%2F..%2F..%2Fescape", "a.%5C..%5Cescape", "a.b%00", "a.", "a%2F.."}) {
        EXPECT_EQ(CacheUrl("https://example.com/" + path, "Promo", "7").Path().Text(),
                  folder / "Halvix/CacheUrl/Promo/7")
            << path;
    }
    for (const char* name : {"", "..", "a/b", "a\n", "é"}) {
        EXPECT_THROW(CacheUrl("https://example.com/", "Promo", name), Engine::ArgumentError);
        EXPECT_THROW(CacheUrl("https://example.com/", name, "7"), Engine::ArgumentError);
    }
}

TEST_F(CacheUrlTest, APartialFileBecomesTheCachedOneButNeverReplacesIt) {
    const CacheUrl entry("https://example.com/clip.mp4", "Promo", "7");
    // With no partial file there is nothing to move, which counts as success but does not make the
    // entry complete.
    EXPECT_TRUE(entry.MarkComplete());
    EXPECT_FALSE(entry.Complete());

    folder.Write("Halvix/CacheUrl/Promo/7.mp4.dl", "first");
    EXPECT_TRUE(entry.MarkComplete());
    EXPECT_TRUE(entry.Complete());

    folder.Write("Halvix/CacheUrl/Promo/7.mp4.dl", "second");
    // A finished file is already there, so the move is refused and the partial file stays until it
    // is cleared.
    EXPECT_FALSE(entry.MarkComplete());
    EXPECT_TRUE(entry.ClearIncomplete());
    EXPECT_FALSE(entry.Incomplete());
    EXPECT_EQ(folder.Read("Halvix/CacheUrl/Promo/7.mp4"), "first");
}

}  // namespace
}  // namespace Halvix
