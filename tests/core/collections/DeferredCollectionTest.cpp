/*
 * Exercises collections that can be changed while they are being walked. A range-for, or a paired
 * Acquire and Release, holds the changes back: queries and newly started walks answer as if they
 * had been applied, while a walk already open skips removed members and does not reach added ones.
 * The tests change small collections during such a hold and compare the joined members during and
 * after it. Binary search and tuple printing are checked at the end.
 */
#include <gmock/gmock.h>

#include "core/collections/BinarySearch.h"
#include "core/collections/DeferredDictionary.h"
#include "core/collections/DeferredHashSet.h"
#include "core/collections/DeferredList.h"
#include "core/collections/Tuple.h"

namespace Halvix {
namespace {

template <class Collection>
std::string Walk(Collection&& collection) {
    std::string visited;
    for (const auto& member : collection) visited += member;
    return visited;
}

template <class Collection>
Collection Holding(std::string_view members) {
    Collection collection;
    for (const char member : members) collection.Add(member);
    return collection;
}

template <class Collection>
class DeferredSequenceTest : public testing::Test {};
using Sequences = testing::Types<DeferredList<char>, DeferredHashSet<char>>;
TYPED_TEST_SUITE(DeferredSequenceTest, Sequences);

TYPED_TEST(DeferredSequenceTest, ChangesDuringAWalkShowInQueriesAndLaterWalksOnly) {
    auto members = Holding<TypeParam>("ab");
    std::string visited;
    for (const char member : members) {
        visited += member;
        members.Add('c');
        EXPECT_EQ(members.Count(), 3);
        members.Remove('b');
        EXPECT_FALSE(members.Contains('b'));
        EXPECT_THAT(Walk(members), testing::UnorderedElementsAre('a', 'c'));
        // Clear is refused while a walk is open, unlike Add and Remove.
        EXPECT_THROW(members.Clear(), Engine::InvalidOperationError);
    }
    EXPECT_EQ(visited, "a");
    EXPECT_EQ(Walk(members), "ac");
}

TYPED_TEST(DeferredSequenceTest, AnExceptionEndsTheWalk) {
    auto members = Holding<TypeParam>("ab");
    // Unwinding has to close the walk; if it stayed open, the Release below would succeed and
    // Clear would be refused.
    EXPECT_ANY_THROW(for (const char member : members) throw member);
    EXPECT_THROW(members.Release(), Engine::InvalidOperationError);
    members.Clear();
    EXPECT_EQ(members.Count(), 0);
}

TEST(DeferredCollectionTest, AMemberRemovedAndAddedAgainStaysInASetAndMovesToTheEndOfAList) {
    auto set = Holding<DeferredHashSet<char>>("ab");
    set.Acquire();
    EXPECT_TRUE(set.Remove('a'));
    EXPECT_FALSE(set.Remove('a'));
    EXPECT_TRUE(set.Add('a'));
    EXPECT_FALSE(set.Add('a'));
    set.Add('x');
    set.Remove('x');
    set.Release();
    EXPECT_EQ(Walk(set), "ab");

    auto list = Holding<DeferredList<char>>("ab");
    list.Acquire();
    list.Remove('a');
    list.Add('a');
    // The callback chooses the index from the list as already changed: with 'a' moved behind 'b'
    // the front is 'b', so 'm' goes to index 1 and the result is "bma".
    list.Insert('m', [](const std::vector<char>& items, char) { return items.front() == 'b' ? 1 : 0; });
    // A fixed index is refused during the hold, while the computed one above is accepted.
    EXPECT_THROW(list.Insert(0, 'x'), Engine::InvalidOperationError);
    EXPECT_THROW(list.Remove('x'), Engine::KeyNotFoundError);
    list.Release();
    EXPECT_EQ(Walk(list), "bma");
}

TEST(DeferredCollectionTest, ADictionaryAnswersForItsPendingChanges) {
    DeferredDictionary<std::string, char> map;
    map.Add("k", '1');
    map.Add("gone", '0');
    // Taken before the changes, this view later loses "gone" but does not gain "j".
    auto keysBefore = map.Keys();
    for (const std::string& key : map.Keys()) {
        ASSERT_EQ(key, "k");
        map.Set(key, '2');
        EXPECT_EQ(map["k"], '2');
        map.Add("j", '3');
        map.Remove("gone");
        EXPECT_THAT([&] { map.Add("j", '4'); }, testing::ThrowsMessage<Engine::ArgumentError>(
                                                    "The key 'j' already exists in this dictionary."));
        EXPECT_THAT([&] { map["gone"]; },
                    testing::ThrowsMessage<Engine::KeyNotFoundError>("Cannot find key gone"));
        // During the walk the order differs from the later one: j's '3' comes before k's '2',
        // though the keys finally read "kj".
        EXPECT_EQ(Walk(map.Values()), "32");
    }
    EXPECT_EQ(Walk(keysBefore), "k");
    EXPECT_EQ(Walk(map.Keys()), "kj");
}

TEST(BinarySearchTest, GivesTheIndexOrTheComplementOfTheInsertionPoint) {
    using IEnumerableBinarySearch::BinarySearch;
    const std::vector<int> numbers{10, 20, 30};
    // A miss gives the bitwise complement of the insertion point: 25 belongs at index 2, so ~2 =
    // -3, and 5 belongs at 0, so ~0 = -1.
    for (const auto& [key, answer] : {std::pair{20, 1}, {30, 2}, {5, -1}, {25, -3}, {35, -4}}) {
        EXPECT_EQ(BinarySearch(numbers, key, std::minus<>()), answer) << key;
    }
    EXPECT_EQ(BinarySearch(std::vector<int>(), 1, std::minus<>()), -1);
    EXPECT_THROW(BinarySearch(numbers, 1, 2, 1, std::minus<>()), Engine::OutOfRangeError);
}

TEST(TupleTest, AMissingMemberReadsAsNothing) {
    EXPECT_EQ((Tuple<int, std::optional<std::string>>{1, std::nullopt}.ToString()), "(item1=1, item2=)");
}

}  // namespace
}  // namespace Halvix
