#include "template/TemplateTypes.h"

#include "template/sheets/SheetTypes.h"

namespace Halvix::Template {

void RegisterTemplateTypes(Engine::TypeRegistry& types) {
    RegisterSheetTypes(types);
}

}  // namespace Halvix::Template
