/*
 * Asks the platform for the advertising identifier from a scene object made for the purpose, and
 * hands the answer to the completion. Request creates the object, HandleFirstFrame sends the
 * query, and each of the three statuses ends in Complete, which raises HasCompleted and then
 * clears it.
 */
#include "services/adverts/AdvertisingIdentifier.h"

#include "engine/scene/Scenes.h"
#include "platform/adverts/AdvertisingIdSource.h"

namespace Halvix {

bool AdvertisingIdentifier::Request(Completion onComplete) {
    const auto object = Engine::SceneObject::Create("AdvertisingIdentifier");
    Engine::Service<Engine::Scenes>().KeepAcrossLoads(object);
    const auto request = object->AddComponent<AdvertisingIdentifier>();
    if (onComplete) request->HasCompleted.Add(std::move(onComplete));
    // True only says that a request was set up; whether there is an identifier is told through the
    // completion.
    return true;
}

void AdvertisingIdentifier::HandleFirstFrame() {
    using Status = Platform::AdvertisingIdSource::Status;
    const auto onAnswer = [this](Status status, const std::string& text) {
        switch (status) {
            case Status::Available: return OnAvailable(text);
            case Status::Limited: return OnLimited(text);
            case Status::Unavailable: return OnUnavailable(text);
        }
    };
    Engine::Service<Platform::AdvertisingIdSource>().Request(Engine::Bind(this, onAnswer));
}

void AdvertisingIdentifier::Complete(const std::string& id, bool tracking, const std::string& error) {
    Engine::Destroy(GetSceneObject());
    HasCompleted(id, tracking, error);
    HasCompleted.Clear();
}

}  // namespace Halvix
