/*
 * Enters the template's sheet, managing and widget types in one registry, by calling each group's
 * own function in turn.
 */
#include "template/TemplateTypes.h"

#include "template/sheets/SheetTypes.h"
#include "template/startup/ManagingTypes.h"
#include "template/widgets/WidgetTypes.h"

namespace Halvix::Template {

void RegisterTemplateTypes(Engine::TypeRegistry& types) {
    RegisterSheetTypes(types);
    RegisterTemplateManagingTypes(types);
    RegisterWidgetTypes(types);
}

}  // namespace Halvix::Template
