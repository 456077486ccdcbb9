/*
 * Runs the fixed step of the physics and answers raycasts. Step() moves the bodies, sweeps the
 * triggers, compares the touching pairs with those of the step before, and only then tells the
 * listeners. Present() places moving objects between two steps for drawing. The solid colliders of
 * one scene object share a SolidObject, while each trigger has its own TriggerSweep. Numbers given
 * out in Add() lead from a reported touch back to its collider.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/object/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SolidObject.h"
#include "engine/physics/TriggerSweep.h"
#include "engine/physics/bullet/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

// Walks the components by index and reads the size anew each time, since a listener may add to
// them. A null on either side, such as a number that is no longer known, tells nobody.
void Tell(const Ref<Collider>& collider, const Ref<Collider>& other, bool trigger) {
    if (!collider || !other) return;
    const auto& components = collider->GetSceneObject()->Components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        auto* listener = dynamic_cast<ContactListener*>(components[i].Get());
        if (!listener || !components[i]->ActiveAndEnabled()) continue;
        Runtime::Current().Guard(
            [&] { trigger ? listener->HandleTriggerBegan(other) : listener->HandleCollisionBegan(other); });
    }
}

}  // namespace

Physics::Physics(Runtime& runtime) : world(std::make_unique<PhysicsWorld>()) {
    world->SetGravity({0, -9.81f, 0});
    runtime.AddStep(FrameStage::Physics, [this] { Step(); });
    // The first stage after the fixed steps, so that frame hooks see what will be drawn.
    runtime.AddStep(FrameStage::UiEvents, [this] { Present(); });
}

// Defined here, where the types that the members own are complete. The world is declared before
// the solids and so outlives them, as their reference to it needs.
Physics::~Physics() = default;

void Physics::Add(Collider& collider) {
    // Numbers are not used twice, so a pair kept from an earlier step cannot be mistaken for a
    // collider added since.
    collider.number = ++lastNumber;
    colliders.emplace(collider.number, &collider);
    if (collider.trigger) {
        collider.sweep = sweeps.emplace_back(std::make_unique<TriggerSweep>(*this, collider)).get();
        return;
    }
    const SceneObject& object = *collider.GetSceneObject();
    // A reference into the map: a new object's entry starts as null and is filled in on the next
    // line, for its later colliders to share.
    SolidObject*& solid = solidsByObject[&object];
    if (!solid) solid = solids.emplace_back(std::make_unique<SolidObject>(*world, object)).get();
    solid->Add(collider);
}

void Physics::Remove(Collider& collider) {
    colliders.erase(collider.number);
    // The sweep, not the trigger flag, shows how the collider was added. The pointer is cleared
    // because its target is about to be destroyed.
    if (TriggerSweep* sweep = std::exchange(collider.sweep, nullptr)) {
        std::erase_if(sweeps, [&](const auto& each) { return each.get() == sweep; });
        return;
    }
    const SceneObject& object = *collider.GetSceneObject();
    SolidObject* solid = Find(object);
    // The solid stays while it has other colliders. After the last, its map entry and then the
    // solid itself go.
    if (!solid || solid->Remove(collider)) return;
    solidsByObject.erase(&object);
    std::erase_if(solids, [&](const auto& each) { return each.get() == solid; });
}

void Physics::Rebuild(const SceneObject& object) {
    if (SolidObject* solid = Find(object)) solid->Rebuild();
}

SolidObject* Physics::Find(const SceneObject& object) const {
    const auto found = solidsByObject.find(&object);
    return found == solidsByObject.end() ? nullptr : found->second;
}

Collider* Physics::Numbered(int number) const {
    const auto found = colliders.find(number);
    return found == colliders.end() ? nullptr : found->second;
}

void Physics::Step() {
    Simulate();
    for (const auto& sweep : sweeps) {
        sweep->Step([&](Collider& other) { contacts.push_back({&sweep->Trigger(), &other, true}); });
    }
    FindCollisions();

    // Listeners may change anything, so they are told only once every contact is known.
    for (const Contact& contact : contacts) {
        Tell(contact.first, contact.second, contact.trigger);
        Tell(contact.second, contact.first, contact.trigger);
    }
    contacts.clear();
}

void Physics::Simulate() {
    bool anyDynamic = false;
    bool anyStirring = false;
    for (const auto& solid : solids) {
        solid->Read();
        anyDynamic = anyDynamic || solid->Dynamic();
        anyStirring = anyStirring || solid->Stirring();
    }
    // Every solid has been read by now, so the game's own moves are taken in even when the world
    // does not step. It steps only if some body is dynamic and something is awake.
    if (!anyDynamic || !anyStirring) return;
    world->Step(Time::FixedDeltaTime);
    for (const auto& solid : solids) solid->Write();
}

void Physics::FindCollisions() {
    // The old pairs become the earlier ones, and their buffer is used again.
    std::swap(touches, earlierTouches);
    world->FindTouches(touches);
    for (const auto& touch : touches) {
        // Only new pairs are reported: (1, 2) followed by (1, 2) and (1, 3) reports just (1, 3).
        // The search relies on FindTouches() giving the pairs in ascending order.
        if (std::ranges::binary_search(earlierTouches, touch)) continue;
        contacts.push_back({Numbered(touch.first), Numbered(touch.second), false});
    }
}

void Physics::Present() {
    // How far the game time is into the current step: 7.25 steps give 0.25. The whole steps are
    // taken off in double, before the cut to float could blur the fraction.
    const double steps = Service<Time>().GameTime() / Time::FixedDeltaTime;
    const auto fraction = static_cast<float>(steps - std::floor(steps));
    for (const auto& solid : solids) solid->Present(fraction);
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers) const {
    return Raycast(ray, maxDistance, layers, [](const Collider&) { return true; });
}

// Tests the colliders at their transforms' present poses, not through the simulated world, so
// triggers are found as well.
std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers,
                                           FunctionRef<bool(const Collider&)> meets) const {
    std::optional<RaycastHit> nearest;
    for (const auto& [number, collider] : colliders) {
        if (!layers.Contains(collider->GetSceneObject()->Layer())) continue;
        const auto contact =
            collider->Shape()->Raycast(collider->Pose(), ray.origin, ray.direction, maxDistance);
        if (!contact || !meets(*collider)) continue;
        nearest = RaycastHit{collider, ray.GetPoint(contact->distance), contact->normal, contact->distance};
        // Each accepted hit shortens the ray: after one at 5, a collider at 8 is out of reach and
        // one at 3 replaces it. A collider that `meets` refuses leaves the length alone.
        maxDistance = contact->distance;
    }
    return nearest;
}

}  // namespace Engine
