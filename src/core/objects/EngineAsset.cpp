#include "core/objects/EngineAsset.h"

#include "core/reflection/TypeHelper.h"

namespace Halvix {

void EngineAsset::Describe(Engine::Type<EngineAsset>& type) {
    type.Base<Engine::Asset>().Base<IDebugLogType>();
}

std::string EngineAsset::ToString() const {
    return TypeHelper::GetDebugString(*this);
}

}  // namespace Halvix
