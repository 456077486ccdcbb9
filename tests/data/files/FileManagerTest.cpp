/*
 * Checks reading and writing on worker threads, with outcomes delivered on the main thread as
 * frames run. Each operation must end exactly once, as complete, failed, cancelled or with an
 * exception. The tests count the files in the folder afterwards, since a write must leave neither
 * a temporary file nor a half-written target behind.
 */
#include <latch>

#include "data/files/Directory.h"
#include "support/data/WorkersTest.h"

namespace Halvix {
namespace {

using Engine::Bytes;
using Engine::ToBytes;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

// An object that can point to itself. Its field is described by name so that the serialiser
// follows it.
struct Chain : Engine::Object {
    static void Describe(Engine::Type<Chain>& type) { type.Field("Next", &Chain::next); }

    Ref<Chain> next;
};

class FileManagerThreads : public WorkersTest {
protected:
    SystemPath At(const char* name) const { return folder.AppendRelativePath(name); }

    SystemPath folder = SystemPath::PersistentDataPath();
};

TEST_F(FileManagerThreads, WhatIsWrittenIsReadBackOnALaterFrame) {
    const auto write = files->WriteJsonFile(At("new/scores"), std::vector{1, 2}, Noted("write"));
    // The worker has finished here, yet nothing is noted, because the outcome waits for a frame.
    Service<Engine::ThreadPool>().WaitUntilIdle();
    EXPECT_TRUE(outcomes.empty());
    Settle();
    EXPECT_FALSE(write->Cancel());
    EXPECT_THAT(outcomes, ElementsAre("write complete"));
    // The folder did not exist before the write, and the single file in it shows that no temporary
    // one is left.
    EXPECT_EQ(Directory::GetFiles(At("new")).size(), 1u);

    Bytes bytes;
    std::vector<int> scores;
    files->ReadFile(At("new/scores"), [&](const Bytes& data) { bytes = data; });
    files->ReadJsonFile<std::vector<int>>(At("new/scores"),
                                          [&](const std::vector<int>& data) { scores = data; });
    Settle();
    EXPECT_EQ(bytes, ToBytes("[1,2]"));
    EXPECT_THAT(scores, ElementsAre(1, 2));
}

TEST_F(FileManagerThreads, OnlyAMissingFileIsAFailureAndNoErrorLeavesATemporaryFile) {
    Directory::CreateDirectory(At("folder"));
    File::WriteAllText(At("text"), "not JSON");
    const auto loop = New<Chain>();
    // A loop has no finite JSON form, so the write below must end with an exception.
    loop->next = loop;

    files->ReadFile(At("missing"), Noted<Bytes>("missing"));
    files->ReadJsonFile(At("missing"), Noted<int>("missing JSON"));
    // The path is a folder, so opening it fails in a way that is reported as an exception and not
    // as a missing file.
    files->ReadFile(At("folder"), Noted<Bytes>("read"));
    files->ReadJsonFile(At("text"), Noted<int>("parse"));
    files->WriteFile(At("folder"), ToBytes("data"), Noted("write"));
    files->WriteJsonFile(At("loop"), loop, Noted("serialise"));
    EXPECT_TRUE(outcomes.empty());
    Settle();
    // The workers may finish in any order, so only the set of outcomes is compared.
    EXPECT_THAT(outcomes, UnorderedElementsAre("missing failed", "missing JSON failed", "read exception",
                                               "parse exception", "write exception", "serialise exception"));
    // Just the text file is counted, as the other entry is a folder.
    EXPECT_EQ(Directory::GetFiles(folder).size(), 1u);
}

TEST_F(FileManagerThreads, AnEarlyCancelLeavesTheOldTarget) {
    File::WriteAllText(At("save"), "old");
    std::latch gate(1);
    // Keeps up to 64 workers busy, so that the write is still queued when it is cancelled.
    for (int worker = 0; worker < 64; ++worker) Service<Engine::ThreadPool>().Run([&gate] { gate.wait(); });

    const auto write = files->WriteFile(At("save"), ToBytes("new"), Noted("write"));
    EXPECT_TRUE(write->Cancel());
    EXPECT_FALSE(write->Cancel());
    // Must come before Settle, because the waiting jobs would otherwise never end. They hold the
    // latch by reference and have to be done with it before the test returns.
    gate.count_down();
    Settle();
    EXPECT_THAT(outcomes, ElementsAre("write cancelled"));
    EXPECT_EQ(File::ReadAllText(At("save")), "old");
    EXPECT_EQ(Directory::GetFiles(folder).size(), 1u);
}

TEST_F(FileManagerThreads, DeactivationCancelsOnlyWhatIsNotPersistent) {
    files->ReadFile(At("missing"), Noted<Bytes>("plain"), false);
    files->ReadFile(At("missing"), Noted<Bytes>("persistent"), true);
    BaseManager::Activation(files).DeactivateInitialiser();
    Settle();
    // The persistent read goes on and ends in the ordinary way, which for a missing file is a
    // failure.
    EXPECT_THAT(outcomes, ElementsAre("plain cancelled", "persistent failed"));
}

TEST_F(FileManagerThreads, RacingWritesAndCancelsEachEndOnceAndNoReaderSeesHalfAFile) {
    constexpr int writes = 90;
    constexpr std::size_t size = 50'000;
    // The first read may come before any write has landed, so the file starts out whole, filled
    // with zeros.
    File::WriteAllBytes(At("shared"), Bytes(size));
    std::vector<Ref<IHandle>> handles;
    int wholeReads = 0;
    for (int index = 0; index < writes; ++index) {
        handles.push_back(files->WriteFile(At("shared"), Bytes(size, index), Noted(std::to_string(index))));
        files->ReadFile(At("shared"), [&](const Bytes& data) {
            // Each write fills the file with its own index, so a read is whole when every byte
            // equals the first. A mixture of two writes or a short file would not be counted.
            wholeReads += !data.empty() && data == Bytes(size, data[0]);
        });
        // Cancels either the write just started or the one before it, which has had more time to
        // run: index 6 cancels 6, while index 9 cancels 8.
        if (index % 3 == 0) handles[index - index % 2]->Cancel();
        if (index % 10 == 0) RunFrames();
    }
    Settle();

    EXPECT_EQ(wholeReads, writes);
    std::multiset<int> ended;
    // The conversion reads the leading number of a note and ignores the outcome after it.
    for (const std::string& line : outcomes) ended.insert(std::stoi(line));
    for (int index = 0; index < writes; ++index) EXPECT_EQ(ended.count(index), 1u) << index;
    // A cancel may come too late, so either ending is allowed, but no failure or exception.
    EXPECT_THAT(outcomes, testing::Each(testing::ContainsRegex("complete|cancelled")));
    EXPECT_EQ(Directory::GetFiles(folder).size(), 1u);
}

}  // namespace
}  // namespace Halvix
