/*
 * Builds the faces of one recipe entry and, by recursion, of the group under it. A part's own
 * faces are shaded, thinned out and turned first. They and the finished faces of its children are
 * then placed and coloured, painted from bottom to top, and finally repeated and mirrored. Tint
 * and glow travel as optional flags: an inner part that names one settles it, and outer groups
 * fill in what is still open.
 */
#include "engine/render/recipe/MeshPart.h"

#include "engine/render/Mesh.h"

namespace Engine {
namespace {

constexpr int MostSides = 256;
constexpr int MostRepeats = 1000;

Vector3 Outward(MeshPart::Side side) {
    constexpr std::array directions{Vector3::Up(),    Vector3::Down(),    Vector3::Left(),
                                    Vector3::Right(), Vector3::Forward(), Vector3::Back()};
    return At(directions, side);
}

// `more` is a copy, so Multiply can append a list to itself.
void Append(MeshFaces& faces, MeshFaces more, const Matrix4& matrix = {}, Colour colour = Colour::White()) {
    for (MeshFace& face : more) {
        face.Transform(matrix);
        for (MeshFace::Corner& corner : face.corners) corner.colour *= colour;
        faces.push_back(std::move(face));
    }
}

}  // namespace

void LatheRing::Describe(Type<LatheRing>& type) {
    type.Field("r", &LatheRing::r)
        .Field("y", &LatheRing::y)
        .Field("colour", &LatheRing::colour)
        .Field("blend", &LatheRing::blend);
}

void MeshPart::Describe(Type<MeshPart>& type) {
    type.Field("shape", &MeshPart::shape)
        .Field("size", &MeshPart::size)
        .Field("radius", &MeshPart::radius)
        .Field("topRadius", &MeshPart::topRadius)
        .Field("height", &MeshPart::height)
        .Field("depth", &MeshPart::depth)
        .Field("bevel", &MeshPart::bevel)
        .Field("sides", &MeshPart::sides)
        .Field("arc", &MeshPart::arc)
        .Field("rings", &MeshPart::rings)
        .Field("points", &MeshPart::points)
        .Field("omit", &MeshPart::omit)
        .Field("smooth", &MeshPart::smooth)
        .Field("insideOut", &MeshPart::insideOut)
        .Field("mesh", &MeshPart::mesh)
        .Field("parts", &MeshPart::parts)
        .Field("position", &MeshPart::position)
        .Field("rotation", &MeshPart::rotation)
        .Field("scale", &MeshPart::scale)
        .Field("colour", &MeshPart::colour)
        .Field("bottomShade", &MeshPart::bottomShade)
        .Field("topShade", &MeshPart::topShade)
        .Field("tint", &MeshPart::tint)
        .Field("glow", &MeshPart::glow)
        .Field("repeat", &MeshPart::repeat)
        .Field("step", &MeshPart::step)
        .Field("turn", &MeshPart::turn)
        .Field("colours", &MeshPart::colours)
        .Field("mirror", &MeshPart::mirror);
}

MeshFaces MeshPart::Build() const {
    if (sides < 1 || sides > MostSides)
        throw ArgumentError(fmt::format("A part has 1 to {} sides", MostSides));
    if (repeat < 1 || repeat > MostRepeats) {
        throw ArgumentError(fmt::format("A part is repeated 1 to {} times", MostRepeats));
    }
    if (shape == Shape::None && !mesh && parts.empty())
        throw ArgumentError("A part needs a shape, a mesh or parts");

    const Matrix4 placement = Matrix4::Compose(position, Quaternion::Euler(rotation), scale);
    MeshFaces faces;
    Append(faces, OwnFaces(), placement, colour);
    // A child arrives with its own repeats and mirroring done, and this placement moves them all
    // as one.
    for (const MeshPart& part : parts) Append(faces, part.Build(), placement, colour);
    // Painting comes before repeating, so each copy shows the whole gradient instead of a share of
    // it.
    Paint(faces);
    return Multiply(faces);
}

MeshFaces MeshPart::Outline() const {
    const auto turned = [&](const std::vector<LatheRing>& profile) {
        return Shapes::Lathe(profile, sides, arc);
    };
    // The sides that a full turn would have, so that part of a sphere is divided as finely from
    // pole to pole as around: 6 sides over 180 degrees count as 12. An arc below 1 is taken as 1,
    // which avoids dividing by zero.
    const int sidesOfFullTurn = std::min(Maths::RoundToInt(sides * 360 / std::max(arc, 1.0f)), MostSides);
    switch (shape) {
        case Shape::Box: return Shapes::Box(size, bevel);
        case Shape::Quad: return Shapes::Quad(size);
        case Shape::Sphere: return turned(Shapes::CapsuleRings(radius, 0, sidesOfFullTurn));
        case Shape::Capsule: return turned(Shapes::CapsuleRings(radius, height, sidesOfFullTurn));
        case Shape::Cylinder:
            return turned(Shapes::CylinderRings(radius, topRadius.value_or(radius), height, bevel));
        case Shape::Cone: return turned(Shapes::CylinderRings(radius, 0, height, 0));
        case Shape::Lathe: return turned(rings);
        case Shape::Extrusion: return Shapes::Extrusion(points, depth);
        default: return {};
    }
}

MeshFaces MeshPart::OwnFaces() const {
    MeshFaces faces = Outline();
    // Only the outline is shaded; faces taken from another mesh below keep their own normals.
    Shade(faces, smooth.value_or(shape != Shape::Extrusion));
    if (mesh) {
        if (mesh->Geometry().indices.empty()) {
            throw ArgumentError("The mesh " + mesh->Name() +
                                " is not built yet: put it above those that use it");
        }
        // Unweld sets both flags, but a face that is tinted or does not glow may just show Weld's
        // defaults. Those flags are opened again for Paint. An untinted or glowing face keeps its
        // flag unless this part names its own.
        for (MeshFace& face : Unweld(mesh->Geometry())) {
            // Only what the other mesh says outright holds against this recipe's groups.
            if (tint || *face.tinted) face.tinted.reset();
            if (glow || !*face.glowing) face.glowing.reset();
            faces.push_back(std::move(face));
        }
    }
    // Omitting after shading leaves the remaining normals as if the side were still there.
    for (const Side side : omit) {
        std::erase_if(faces, [&](const MeshFace& face) {
            const Vector3 area = face.AreaVector();
            // This takes faces within about 26 degrees of the side's direction, so a bevel at 45
            // degrees stays.
            return Vector3::Dot(area, Outward(side)) > 0.9f * area.Magnitude();
        });
    }
    // Turning comes last, so `omit` names the sides as they were before it.
    if (insideOut) std::ranges::for_each(faces, &MeshFace::TurnOver);
    return faces;
}

void MeshPart::Paint(MeshFaces& faces) const {
    // The range covers the part with its children, after placement. If it runs from 0 to 2, a
    // corner at y = 0.5 lies a quarter of the way from bottomShade to topShade.
    float bottom = Maths::Infinity;
    float top = -Maths::Infinity;
    for (const MeshFace& face : faces) {
        for (const MeshFace::Corner& corner : face.corners) {
            bottom = std::min(bottom, corner.position.y);
            top = std::max(top, corner.position.y);
        }
    }
    for (MeshFace& face : faces) {
        // An unset `tint` leaves the flag open for the enclosing group or, in the end, for Weld's
        // default.
        if (!face.tinted) face.tinted = tint;
        if (!face.glowing) face.glowing = glow;
        for (MeshFace::Corner& corner : face.corners) {
            corner.colour *=
                Colour::Lerp(bottomShade, topShade, Maths::InverseLerp(bottom, top, corner.position.y));
        }
    }
}

MeshFaces MeshPart::Multiply(const MeshFaces& faces) const {
    MeshFaces copies;
    for (int i = 0; i < repeat; ++i) {
        // The placement is already in the corners, so `turn` swings the copies about the enclosing
        // origin: a position of x = 2 and four copies at 90 degrees about y make a ring. Copy 0
        // stays put. Colours go round, so with two of them copy 2 has the first again.
        Append(copies, faces, Matrix4::Compose(step * i, Quaternion::Euler(turn * i), Vector3::One()),
               colours.empty() ? Colour::White() : colours[i % colours.size()]);
    }
    if (mirror != Mirror::None) {
        Vector3 flip = Vector3::One();
        flip[static_cast<int>(mirror) - static_cast<int>(Mirror::X)] = -1;
        // The mirrored faces join the originals and double their number; Transform keeps their
        // fronts outwards.
        Append(copies, copies, Matrix4::Compose({}, {}, flip));
    }
    return copies;
}

}  // namespace Engine
