#pragma once

#include <string>

#include "core/maths/Normal.h"
#include "engine/render/Mesh.h"

/// Builds simple shapes about the up axis, then turns that axis to `generationAxis` and moves them to
/// `origin`. Each generator fills the mesh that it is given, or else makes a new one. Fewer than one side is
/// an OutOfRangeError.
namespace Halvix::MeshHelper {

using Engine::Mesh;
using Engine::Vector3;

void GenerateCuboid(Mesh& mesh, Vector3 size, Vector3 origin, Normal generationAxis, std::string name);
/// `near` and `far` are the heights of its two caps.
void GenerateCone(Mesh& mesh, float near, float nearRadius, float far, float farRadius, int numSides,
                  Vector3 origin, Normal generationAxis, std::string name);
/// Each cap's radius is its height times the sine of `fov`.
void GenerateCone(Mesh& mesh, float near, float far, Angle fov, int numSides, Vector3 origin,
                  Normal generationAxis, std::string name);
void GenerateCylinder(Mesh& mesh, float height, float radius, int nbSides, Vector3 origin,
                      Normal generationAxis, std::string name);
/// A cone of four sides.
void GenerateFrustum(Mesh& mesh, float near, float far, Angle fov, Vector3 origin, Normal generationAxis,
                     std::string name);
/// A tube of radius 0.3 around a circle of radius 1.
void GenerateTorus(Mesh& mesh, Vector3 origin, Normal generationAxis, std::string name);
void GenerateSphere(Mesh& mesh, float radius, Vector3 origin, std::string name);

Engine::Ref<Mesh> GenerateCuboid(Vector3 size, Vector3 origin, Normal generationAxis, std::string name);
Engine::Ref<Mesh> GenerateCone(float near, float nearRadius, float far, float farRadius, int numSides,
                               Vector3 origin, Normal generationAxis, std::string name);
Engine::Ref<Mesh> GenerateCone(float near, float far, Angle fov, int numSides, Vector3 origin,
                               Normal generationAxis, std::string name);
Engine::Ref<Mesh> GenerateCylinder(float height, float radius, int nbSides, Vector3 origin,
                                   Normal generationAxis, std::string name);
Engine::Ref<Mesh> GenerateFrustum(float near, float far, Angle fov, Vector3 origin, Normal generationAxis,
                                  std::string name);
Engine::Ref<Mesh> GenerateTorus(Vector3 origin, Normal generationAxis, std::string name);
Engine::Ref<Mesh> GenerateSphere(float radius, Vector3 origin, std::string name);

}  // namespace Halvix::MeshHelper
