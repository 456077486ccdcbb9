#include "template/widgets/Badge.h"

#include "engine/format/CurrentCulture.h"
#include "engine/format/NumberFormat.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/widgets/RichText.h"

namespace Halvix::Template {

void Badge::Describe(Engine::Type<Badge>& type) {
    type.Base<Component>().Field("text", &Badge::text).Field("count", &Badge::count);
}

void Badge::SetCount(int value) {
    count = value;
    if (count != 0) text->SetText(Engine::FormatNumber(count, {}, Engine::CurrentCulture()));
    GetSceneObject()->SetActive(count != 0);
}

}  // namespace Halvix::Template
