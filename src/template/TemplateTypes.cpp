#include "template/TemplateTypes.h"

#include "template/sheets/SheetTypes.h"
#include "template/startup/ManagingTypes.h"

namespace Halvix::Template {

void RegisterTemplateTypes(Engine::TypeRegistry& types) {
    RegisterSheetTypes(types);
    RegisterTemplateManagingTypes(types);
}

}  // namespace Halvix::Template
