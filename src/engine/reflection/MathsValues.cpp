/*
 * Tells the reflection system which fields the maths types have, under which names, and how
 * vectors and colours are read from plain text. TypeOf reaches these overloads through
 * Detail::Describe when it first builds a type that has no Describe of its own. The quoted names
 * are what the fields are known by in content, so changing one changes the format.
 */
#include "engine/maths/Colour.h"
#include "engine/maths/Curve.h"
#include "engine/maths/Rect.h"
#include "engine/maths/Vector2.h"
#include "engine/maths/Vector3.h"
#include "engine/maths/Vector4.h"
#include "engine/object/Object.h"

namespace Engine {

namespace {

/// One number stands for the same value on every axis.
template <class Vector>
void ParseUniform(Vector& vector, std::string_view text) {
    float value = 0;
    // Uses float's own parser, so "2" makes a Vector3 of (2, 2, 2).
    ValueTypeOf<float>().Parse(&value, text);
    vector = Vector::One() * value;
}

void ParseColour(Colour& colour, std::string_view text) {
    const auto parsed = Colour::Parse(text);
    // Thrown before the assignment, so `colour` keeps its old value.
    if (!parsed) throw FormatError("\"" + std::string(text) + "\" is not a colour such as \"#ff8800\"");
    colour = *parsed;
}

}  // namespace

void DescribeValue(Type<Vector2>& type) {
    type.Field("x", &Vector2::x).Field("y", &Vector2::y).FromText(ParseUniform<Vector2>);
}

void DescribeValue(Type<Vector3>& type) {
    type.Field("x", &Vector3::x)
        .Field("y", &Vector3::y)
        .Field("z", &Vector3::z)
        .FromText(ParseUniform<Vector3>);
}

void DescribeValue(Type<Vector4>& type) {
    type.Field("x", &Vector4::x)
        .Field("y", &Vector4::y)
        .Field("z", &Vector4::z)
        .Field("w", &Vector4::w)
        .FromText(ParseUniform<Vector4>);
}

void DescribeValue(Type<Colour>& type) {
    type.Field("r", &Colour::r)
        .Field("g", &Colour::g)
        .Field("b", &Colour::b)
        .Field("a", &Colour::a)
        .FromText(ParseColour);
}

void DescribeValue(Type<Rect>& type) {
    type.Field("x", &Rect::x)
        .Field("y", &Rect::y)
        .Field("width", &Rect::width)
        .Field("height", &Rect::height);
}

void DescribeValue(Type<Keyframe>& type) {
    type.Field("time", &Keyframe::time)
        .Field("value", &Keyframe::value)
        .Field("inTangent", &Keyframe::inTangent)
        .Field("outTangent", &Keyframe::outTangent);
}

void DescribeValue(Type<Curve>& type) {
    // Content may give the list of keys alone where a curve is expected.
    type.Field("keys", &Curve::keys).Shorthand("keys");
}

}  // namespace Engine
