/*
 * Checks the helpers that print, number, create and query types through their registered
 * descriptions. A small family of shapes supplies the cases: an abstract base, a concrete class, a
 * template that makes serialisation opt-in and a class derived from it. The fixture registers all
 * four, since lookups by name or base work on registered types. The attribute tests at the end
 * need no fixture.
 */
#include "core/reflection/TypeHelper.h"

#include <map>

#include "core/reflection/EditorAttributes.h"
#include "core/reflection/ReflectionTypeQuery.h"
#include "core/reflection/SerialisationAttributes.h"
#include "support/engine/EngineTest.h"

namespace Halvix {
namespace {

using namespace Engine;

// Abstract, so it can be asked about as a base but does not count as an implementation itself.
struct Shape : Object {
    virtual int Sides() const = 0;
};

struct Square : Shape {
    static void Describe(Type<Square>& type) {
        // Each member is a case of its own: a non-public field included by its attribute, a plain
        // one, an ignored one, a non-public one without attribute that shares the variable of the
        // ignored one, and a getter that throws.
        type.Base<Shape>()
            .Field("secret", &Square::secret, NonPublic(), SerialiseNameAttribute("s"))
            .Field("scores", &Square::scores)
            .Field("cache", &Square::cache, SerialiseIgnoreAttribute())
            .Field("hidden", &Square::cache, NonPublic())
            .Property(
                "broken", [](Square&) -> int { throw InvalidOperationError("unreadable"); }, nullptr)
            .AnimationEvent("Rename", &Square::Rename);
    }
    int Sides() const override { return 4; }
    void Rename(const std::string& name) { secret = name; }

    std::string secret = "x";
    std::map<std::string, std::vector<int>> scores = {{"a", {1, 2}}};
    int cache = 0;
};

template <class T>
struct Boxed : Square {
    // With opt-in, only members that carry a serialising attribute are printed. Crate inherits
    // this and shows nothing but its secret.
    static void Describe(Type<Boxed>& type) { type.template Base<Square>().With(SerialiseOptInAttribute()); }
};

struct Crate : Boxed<int> {};

class TypeHelperTest : public EngineTest {
protected:
    TypeHelperTest() { Register<Shape, Square, Boxed<int>, Crate>(); }
};

TEST_F(TypeHelperTest, PrintsTheSerialisableMembers) {
    const auto square = New<Square>();
    EXPECT_EQ(TypeHelper::GetDebugString<Shape>(*square), "[Square]");
    EXPECT_EQ(TypeHelper::GetStringForSerialisableData(square),
              "[Square: broken=???, scores=['a': [1, 2]], secret='x']");
    EXPECT_THAT(TypeHelper::GetStringForSerialisableData(*square, BindingFlags::NonPublic),
                testing::EndsWith("hidden=0]"));

    // Until this is switched on, GetDebugString gives only the type name, as in the first check.
    TypeHelper::SetSerialisableDebugString(true);
    EXPECT_EQ(TypeHelper::GetDebugString(*New<Crate>()), "[Crate: secret='x']");
}

TEST_F(TypeHelperTest, NumbersTheConcreteImplementations) {
    const auto& shapes = TypeHelper::AcquireConcreteClassHandler<Shape>();
    EXPECT_EQ(shapes.AllTypesSortedByName(), (TypeList{&TypeOf<Crate>(), &TypeOf<Square>()}));
    // Ids do not follow the sorted order: Crate comes first by name but has id 1. With two
    // concrete types, 2 is the first id out of range.
    EXPECT_EQ(shapes.GetId(TypeOf<Crate>()), 1u);
    EXPECT_THROW(shapes.GetType(2), KeyNotFoundError);
    EXPECT_EQ(TypeHelper::AcquireCustomAttributeClassHandler<SerialiseOptInAttribute>().AllTypes().size(),
              2u);
    EXPECT_TRUE(TypeExtensions::IsConcreteImplementation(TypeOf<Crate>(), "Boxed", false));
    EXPECT_FALSE(TypeExtensions::IsConcreteImplementation(TypeOf<Boxed<int>>(), "Boxed", true));
}

TEST_F(TypeHelperTest, MakesAndCallsObjectsByName) {
    const auto square = TypeHelper::InvokeConstructor<Square>("Crate");
    // Rename was described as an animation event, and that is enough for it to be found by name.
    TypeHelper::InvokeMethod(*square, "Rename", "y");
    EXPECT_EQ(square->secret, "y");
    // The named type must be the requested one or derive from it: a Crate is a Square, but not the
    // other way round.
    EXPECT_THROW(TypeHelper::InvokeConstructor<Crate>("Square"), InvalidCastError);
    EXPECT_THROW(TypeHelper::InvokeConstructor("Circle"), ArgumentError);
}

TEST_F(TypeHelperTest, CachesAResultForEachQueryObject) {
    const auto make = [] {
        return AttributeBindingTypeQuery::Create<SerialiseIncludeAttribute>(TypeOf<Square>(),
                                                                            BindingFlags::All);
    };
    const auto query = make();
    const auto& result = AttributeHelper::GetReflectionTypeResult(query);
    // The name attribute on this field also counts as an include attribute, which is why it is
    // found.
    EXPECT_EQ(result.fields, MemberList{TypeOf<Square>().FindField("secret")});
    EXPECT_EQ(&AttributeHelper::GetReflectionTypeResult(query), &result);
    // The cache goes by the identity of the query object, so an equal query made anew gets a
    // result of its own. Callers have to keep their query to profit from the cache.
    EXPECT_NE(&AttributeHelper::GetReflectionTypeResult(make()), &result);
}

enum class Letter { Alpha, Beta };

TEST(EditorAttributes, CheckTexts) {
    const IdentifierStringAttribute words(true, false, true, false, true, false);
    // The pattern matches what is forbidden: anything but letters, spaces and hyphens. The
    // underscore in "ten_pin" is therefore caught.
    EXPECT_EQ(words.Regex(), "[^a-zA-Z -]");
    EXPECT_FALSE(words.HasForbiddenCharacter("ten-pin ball"));
    EXPECT_TRUE(words.HasForbiddenCharacter("ten_pin"));
    // Ignoring case, BETA matches Beta at index 1; the exact comparison below finds no index.
    EXPECT_EQ(EnumerationStringAttribute(EnumerationOf<Letter>(), true).TryGetIndex("BETA"), 1);
    EXPECT_FALSE(EnumerationStringAttribute(EnumerationOf<Letter>(), false).TryGetIndex("BETA"));
}

}  // namespace
}  // namespace Halvix
