/*
 * Checks the leases that the cache manager grants on its files, one holder at a time for each URL.
 * Further callers wait in a queue, and the next gets the file when the holder disposes of its
 * lease or its write ends. The fixture notes each grant and keeps the latest lease, so a test acts
 * on whoever holds the file at that moment.
 */
#include "data/files/File.h"
#include "support/data/WorkersTest.h"

namespace Halvix {
namespace {

using Engine::ToBytes;
using testing::ElementsAre;

class CacheManagerThreads : public WorkersTest {
protected:
    // Gives back no handle when the lease is granted at once, and otherwise a handle with which
    // the caller can leave the queue.
    Ref<IHandle> Ask(const std::string& name, const char* url = "abc") {
        return cache->GetPath("Images", url, [this, name](const Ref<CacheManager::IFilePath>& granted) {
            outcomes.push_back(name + " holds");
            lease = granted;
        });
    }

    Ref<CacheManager::IFilePath> lease;
};

TEST_F(CacheManagerThreads, FilesAreNamedByTheirUrlAndStayInTheirFolder) {
    EXPECT_EQ(CacheManager::GetPath("Images", "abc", "png").Text(),
              GetRuntime().DataFolder() + "/Data/Images/900150983CD24FB0D6963F7D28E17F72.png");
    EXPECT_EQ(CacheManager::GetFilename("abc"), "900150983CD24FB0D6963F7D28E17F72");
    // An extension with path separators would lead out of the folder and is refused.
    EXPECT_THROW(CacheManager::GetFilename("abc", "/../../escape"), ArgumentError);
}

TEST_F(CacheManagerThreads, WaitersTakeOverInOrderUnlessTheyWithdraw) {
    EXPECT_FALSE(Ask("other", "another URL"));
    EXPECT_FALSE(Ask("first"));
    const auto second = Ask("second"), third = Ask("third");
    // The handle is dropped, but the caller keeps its place in the queue.
    Ask("fourth");

    // Disposing grants the file to the next caller at once and so replaces the lease member. The
    // copy keeps hold of the first one for the second call.
    const auto firstLease = lease;
    firstLease->Dispose();
    EXPECT_THROW_SAYING(firstLease->Dispose(), InvalidOperationError, "FilePath has already been disposed");
    EXPECT_FALSE(second->Cancel());
    EXPECT_TRUE(third->Cancel());
    EXPECT_FALSE(third->Cancel());
    // These are two different leases: the first call ends that of second and passes over third,
    // which has withdrawn, so the next call ends that of fourth.
    lease->Dispose();
    lease->Dispose();
    EXPECT_THAT(outcomes, ElementsAre("other holds", "first holds", "second holds", "fourth holds"));
    EXPECT_FALSE(Ask("later"));
}

TEST_F(CacheManagerThreads, AWriteEndsItsLeaseBeforeItReports) {
    Ask("writer");
    Ask("reader");
    EXPECT_FALSE(lease->Exists());
    lease->WriteAndDispose(ToBytes("picture"), Noted("write"));
    EXPECT_THROW_SAYING(lease->WriteAndDispose({}), InvalidOperationError, "File is already being written");
    Settle();
    // The reader is granted the file before the writer hears of its success, so a callback that
    // asks for the file again finds it already passed on.
    EXPECT_THAT(outcomes, ElementsAre("writer holds", "reader holds", "write complete"));
    EXPECT_EQ(File::ReadAllText(lease->Path()), "picture");
}

TEST_F(CacheManagerThreads, ShutdownCancelsEveryRunningWrite) {
    for (const char* name : {"a", "b"}) {
        // Each name is also the URL, so the two writes do not wait for each other.
        Ask(name, name);
        lease->WriteAndDispose(ToBytes("picture"), Noted(name));
    }
    BaseManager::Activation(cache).ShutdownInitialiser();
    Settle();
    EXPECT_THAT(outcomes, ElementsAre("a holds", "b holds", "a cancelled", "b cancelled"));
}

TEST_F(CacheManagerThreads, ExtractingSkipsTheFilesThatAreThere) {
    const SystemPath folder = SystemPath::PersistentDataPath();
    File::WriteAllText(folder.AppendRelativePath("kept"), "edited");
    AddContent("bundled/kept.txt", "shipped");
    AddContent("bundled/fresh.txt", "shipped");
    cache->ExtractAssets(".", "bundled");
    Settle();
    EXPECT_EQ(File::ReadAllText(folder.AppendRelativePath("kept")), "edited");
    // The extracted file loses its extension, and the one that was there keeps its edited text.
    EXPECT_THAT(File::ReadAllText(folder.AppendRelativePath("fresh")), testing::StartsWith("shipped"));
}

}  // namespace
}  // namespace Halvix
