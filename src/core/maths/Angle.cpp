/*
 * Holds the Angle functions that need the full Normal type, the type description or the culture's
 * number format, so that the header can make do with forward declarations.
 */
#include "core/maths/Angle.h"

#include "core/maths/Normal.h"
#include "engine/format/CurrentCulture.h"
#include "engine/format/NumberFormat.h"
#include "engine/object/Object.h"

namespace Halvix {

void Angle::Describe(Engine::Type<Angle>& type) {
    // The stored field is in radians. The setter replaces the whole angle through FromDegrees, so
    // writing 180 stores about 3.1416.
    type.Property(
            "degrees", &Angle::ToDegrees, [](Angle& angle, float degrees) { angle = FromDegrees(degrees); },
            Engine::NotCopied())
        .Field("radians", &Angle::radians)
        .Shorthand("degrees");
}

Angle Angle::CalculateAngleBetween(Normal normal1, Normal normal2) {
    return Normal::AngleBetween(normal1, normal2);
}

Angle Angle::CalculateAngleBetween(Engine::Vector3 vector1, Engine::Vector2 vector2) {
    return CalculateAngleBetween(Normal::FromNonNormalisedVector(vector1),
                                 Normal::FromNonNormalisedVector(Engine::Vector3(vector2)));
}

std::string Angle::ToString() const {
    return Engine::FormatNumber(ToDegrees(), "N1", Engine::CurrentCulture()) + "°";
}

}  // namespace Halvix
