#include "template/TemplateTypes.h"

#include "engine/object/Runtime.h"
#include "template/analytics/SingularController.h"
#include "template/sheets/SheetTypes.h"
#include "template/startup/ManagingTypes.h"
#include "template/widgets/WidgetTypes.h"

namespace Halvix::Template {

void RegisterTemplateTypes(Engine::TypeRegistry& types) {
    RegisterSheetTypes(types);
    RegisterTemplateManagingTypes(types);
    RegisterWidgetTypes(types);
    Engine::Service<AnalyticsControllerRegistry>().Add<SingularController>();
}

}  // namespace Halvix::Template
