/*
 * Pins down how URLs are normalised, split, extended and escaped, and which texts are refused as
 * not absolute.
 */
#include "engine/net/Url.h"

#include <gtest/gtest.h>

#include "engine/object/Errors.h"

namespace Engine {
namespace {

TEST(Url, IsNormalisedAndTakenApart) {
    // Trimming, lower-casing, dropping the default port and resolving "a/.." all happen at once,
    // while %2B stays escaped until LocalPath() decodes it.
    const Url url(" HTTPS://Example.COM:443/a/../my clip%2B.mp4?x=1%262#top ");
    EXPECT_EQ(url.Text(), "https://example.com/my%20clip%2B.mp4?x=1%262#top");
    EXPECT_EQ(url.Scheme(), "https");
    EXPECT_EQ(url.Host(), "example.com");
    EXPECT_EQ(url.LocalPath(), "/my clip+.mp4");
    EXPECT_EQ(url.Query(), "?x=1%262");
    // A new parameter goes after the existing query but before the fragment.
    EXPECT_EQ(url.WithQueryParameter("_p", "a&b").Text(),
              "https://example.com/my%20clip%2B.mp4?x=1%262&_p=a%26b#top");
}

TEST(Url, TakesDeepLinksAndFilesButNothingRelative) {
    EXPECT_EQ(Url("Lanes1://other/12").Path(), "/12");
    EXPECT_EQ(Url("lanes1://other").WithQueryParameter("a", "b").Text(), "lanes1://other/?a=b");
    EXPECT_EQ(Url("lanes1://").Host(), "");
    EXPECT_EQ(Url::FromFilePath("/my files/50%#.png").LocalPath(), "/my files/50%#.png");
    for (const char* text : {"", "example.com/a", "/a/b", "http://", "http://a b/", "http://host:port/"}) {
        EXPECT_FALSE(Url::TryParse(text)) << text;
    }
    EXPECT_THROW(Url("nothing"), FormatError);
}

TEST(Url, EscapesWorkOnBytes) {
    EXPECT_EQ(EscapeUrl("a b/é~"), "a%20b%2F%C3%A9~");
    // Malformed escapes such as %zz and a cut-off %4 pass through unchanged, and a plus sign does
    // not become a space.
    EXPECT_EQ(UnescapeUrl("%c3%A9+%zz%4"), "é+%zz%4");
}

}  // namespace
}  // namespace Engine
