/*
 * Turns described types into JSON and back, and compares the exact text. The sample types register
 * their members through Describe, and the attributes given there decide which members appear,
 * under what name and in what form. Reading forgives differences of case and scalar kind but
 * rejects values that do not fit. References to objects can carry a "$type" name, which is looked
 * up in the registry that the fixture fills and must suit the declared type.
 */
#include "data/json/JsonHelper.h"

#include <gmock/gmock.h>

#include "core/reflection/SerialisationAttributes.h"
#include "data/json/JsonValue.h"
#include "engine/object/Runtime.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/Asset.h"

namespace Halvix {
namespace {

using Engine::NonPublic;
using Engine::Ref;
using Engine::Type;
using JsonHelper::DeserialiseObject;
using JsonHelper::SerialiseObject;
using enum JsonTypeHandling;

enum class Grip { Loose, FingerTip };

// Members are written in the order in which Describe adds them, and the expected texts below rely
// on it. The League property has no setter, so a value read for it is passed over.
struct Bowler {
    static void Describe(Type<Bowler>& type) {
        type.Field("Score", &Bowler::score)
            .Field("Speed", &Bowler::speed)
            .Field("Nickname", &Bowler::nickname, SerialiseNameAttribute("nick"))
            .Field("Usual", &Bowler::usual)
            .Field("Today", &Bowler::today, SerialiseEnumerationAsStringAttribute("grip", true))
            .Field("Ignored", &Bowler::ignored, SerialiseIgnoreAttribute())
            .Field("included", &Bowler::included, NonPublic(), SerialiseIncludeAttribute())
            .Field("secret", &Bowler::secret, NonPublic())
            .Property(
                "League", [](const Bowler&) { return 3; }, nullptr);
    }

    // A double cannot hold this value exactly, so the digits show whether integers stay integers.
    std::int64_t score = INT64_MAX;
    // Written as 0.1, the shortest text for the float; widened to double first it would show
    // further digits.
    float speed = 0.1f;
    std::optional<std::string> nickname;
    Grip usual = Grip::FingerTip;
    std::optional<Grip> today = Grip::FingerTip;
    int ignored = 0, included = 1, secret = 2;
};

struct Member {
    static void Describe(Type<Member>& type) { type.Field("Inherited", &Member::inherited); }

    int inherited = 1;
};

// Opting in governs the members this type adds itself: Unmarked is dropped, while Inherited from
// the base is still written without a mark.
struct ShyMember : Member {
    static void Describe(Type<ShyMember>& type) {
        type.Base<Member>()
            .With(SerialiseOptInAttribute())
            .Field("Unmarked", &ShyMember::unmarked)
            .Field("name", &ShyMember::marked, SerialiseIncludeAttribute());
    }

    int unmarked = 2, marked = 3;
};

// The enumeration attribute sits on an int, which serialising must refuse with a message naming
// the member.
struct Mislabelled {
    static void Describe(Type<Mislabelled>& type) {
        type.Field("Count", &Mislabelled::count, SerialiseEnumerationAsStringAttribute("", false));
    }

    int count = 0;
};

struct Prize : Engine::Object {
    static void Describe(Type<Prize>& type) { type.Field("Next", &Prize::next); }

    Ref<Prize> next;
};

struct Trophy : Prize {
    static void Describe(Type<Trophy>& type) { type.Base<Prize>().Field("Year", &Trophy::year); }

    int year = 0;
};

// Creation sets the width to 10, so a reader can tell whether an object was created as an asset
// before its members were filled in.
struct Poster : Engine::Asset {
    static void Describe(Type<Poster>& type) {
        type.Field("name", &Poster::title).Field("Width", &Poster::width);
    }

    void HandleCreated() override { width = 10; }

    std::string title;
    int width = 0;
};

class Json : public testing::Test {
protected:
    // Poster is registered although no Prize can be one, so that its refusal below is due to the
    // type being unrelated and not to the name being unknown.
    Json() { runtime.Get<Engine::TypeRegistry>().Add<Trophy, Poster>(); }

    Engine::Runtime runtime;
};

TEST_F(Json, AttributesChooseTheMembersAndTheirNames) {
    const std::string common =
        R"({"Score":9223372036854775807,"Speed":0.1,"nick":null,"Usual":1,"grip":"fingertip",)";
    EXPECT_EQ(SerialiseObject(Bowler()), common + R"("included":1,"League":3})");
    // The flag adds non-public members that have no attribute, here "secret"; "included" is marked
    // and appears either way.
    EXPECT_EQ(SerialiseObject(Bowler(), true), common + R"("included":1,"secret":2,"League":3})");
    EXPECT_EQ(SerialiseObject(ShyMember()), R"({"Inherited":1,"name":3})");
    EXPECT_EQ(SerialiseObject(Member(), false, Off, true), "{\n  \"Inherited\": 1\n}");
    EXPECT_THAT([] { SerialiseObject(Mislabelled()); },
                testing::ThrowsMessage<Engine::InvalidOperationError>(
                    testing::StartsWith("Cannot convert: Count: with ")));
}

TEST_F(Json, ReadingIsLenientAboutNamesAndScalars) {
    // Every member needs some leniency or is passed over: quoted digits become a number, 42
    // becomes text, "loose" matches without case, 7 is kept though Grip has no such value, and 5.0
    // fits an int because it is whole.
    const char* text = R"({"score":"-9223372036854775807","Speed":2,"nick":42,"Usual":"loose","grip":7,
                           "Ignored":9,"included":5.0,"secret":9,"League":9,"Unknown":[{}]})";
    const auto bowler = DeserialiseObject<Bowler>(text);
    EXPECT_EQ(
        SerialiseObject(bowler, true),
        R"({"Score":-9223372036854775807,"Speed":2.0,"nick":"42","Usual":0,"grip":7,"included":5,"secret":2,"League":3})");
    EXPECT_EQ(bowler.ignored, 0);
    // The same flag lets reading reach the non-public member that was left at 2 above.
    EXPECT_EQ(DeserialiseObject<Bowler>(text, true).secret, 9);
    EXPECT_FALSE(DeserialiseObject<std::optional<Bowler>>("null"));
    EXPECT_TRUE(DeserialiseObject<std::vector<int>>(" ").empty());
}

TEST_F(Json, TextThatDoesNotFitIsAnError) {
    // In turn: unclosed text, a second value, the wrong kind, null for a plain number, a fraction
    // for an integer, a number above the int limit of 2147483647, an unknown name, an object for
    // text, a number out of range, and nesting deep enough to exhaust the stack if followed
    // without a limit. That last one sits under an unknown member, so skipped values are covered
    // as well.
    const std::string texts[] = {"{",
                                 "{} {}",
                                 "[]",
                                 R"({"Score":null})",
                                 R"({"Score":1.5})",
                                 R"({"included":3000000000})",
                                 R"({"Usual":"Tight"})",
                                 R"({"nick":{}})",
                                 R"({"Speed":1e999})",
                                 R"({"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}"};
    for (const std::string& text : texts)
        EXPECT_THROW(DeserialiseObject<Bowler>(text), JsonError) << text.substr(0, 40);
}

TEST_F(Json, CollectionsAndUntypedValuesKeepTheirOrderAndKinds) {
    // Keys must keep their written order, "z" before "a", and 1 must stay distinct from 1.0.
    // Inside an untyped object "$type" is ordinary data.
    const std::string text =
        R"({"z":[1,1.0,"1",true,null],"$type":"only a key","a":{"b":0.30000000000000004}})";
    const auto object = DeserialiseObject<JsonObject>(text);
    EXPECT_EQ(SerialiseObject(object), text);
    const JsonObject inner = *object.at("a").As<JsonObject>();
    // Type names added by the On setting must not end up as extra entries when read back.
    EXPECT_EQ(DeserialiseObject<JsonObject>(SerialiseObject(inner, false, On)), inner);

    using Readings = Engine::OrderedMap<int, std::vector<double>>;
    // JSON has no infinite number, so it is written as a string, and integer keys become strings.
    // Key 2 stays before key 1 as inserted.
    const Readings readings{{2, {INFINITY}}, {1, {}}};
    EXPECT_EQ(SerialiseObject(readings), R"({"2":["Infinity"],"1":[]})");
    EXPECT_EQ(DeserialiseObject<Readings>(SerialiseObject(readings, false, On)), readings);
}

TEST_F(Json, ASubclassIsNamedOnlyWhereItIsNotTheDeclaredType) {
    const auto prize = Engine::New<Prize>();
    prize->next = Engine::New<Trophy>();
    // The outer object is exactly the declared Prize and gets no name; the inner Trophy differs
    // from its declared type and does.
    const std::string named =
        R"({"Next":{"$type":")" + Engine::TypeOf<Trophy>().FullName() + R"(","Next":null,"Year":0}})";
    EXPECT_EQ(SerialiseObject(prize), named);
    EXPECT_EQ(SerialiseObject(prize, false, Off), R"({"Next":{"Next":null,"Year":0}})");
    EXPECT_TRUE(DeserialiseObject<Ref<Prize>>(SerialiseObject(prize, false, On))->next.Is<Trophy>());
    // With handling off the name is ignored, so a plain Prize is made and Year is skipped as
    // unknown.
    EXPECT_FALSE(DeserialiseObject<Ref<Prize>>(named, false, Off)->next.Is<Trophy>());
    // The type name comes after Year, yet it has to be known before the object is made. The short
    // name is accepted as well as the full one.
    EXPECT_EQ(DeserialiseObject<Ref<Prize>>(R"({"Year":1999,"$type":"Trophy"})").Cast<Trophy>()->year, 1999);

    // A reference to itself would be followed for ever, so the loop must be reported as an error.
    prize->next = prize;
    EXPECT_THROW(SerialiseObject(prize), JsonError);
}

TEST_F(Json, OutsideTextCannotNameAnUnrelatedType) {
    EXPECT_THROW(DeserialiseObject<Ref<Prize>>(R"({"$type":"Poster"})"), JsonError);
    EXPECT_THROW(DeserialiseObject<Ref<Prize>>(R"({"$type":"Nothing"})"), JsonError);
}

TEST_F(Json, AnAssetIsCreatedAsOneBeforeItIsFilled) {
    EXPECT_EQ(DeserialiseObject<Ref<Poster>>("{}")->width, 10);
    const auto poster =
        DeserialiseObject<Ref<Poster>, JsonHelper::AssetContractResolver>(R"({"name":"x","Width":4})");
    EXPECT_EQ(SerialiseObject(poster), R"({"name":"","Width":4})");
}

}  // namespace
}  // namespace Halvix
