#include "engine/text/TextTypes.h"

#include "engine/object/Runtime.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/text/Font.h"
#include "engine/text/FontLibrary.h"

namespace Engine {

void RegisterTextTypes(TypeRegistry& types) {
    types.Add<Font>();
    types.AddImporter(".ttf", [](const std::string&, const std::string& bytes) -> Ref<Asset> {
        return New<Font>(Service<FontLibrary>().Open(bytes));
    });
}

}  // namespace Engine
