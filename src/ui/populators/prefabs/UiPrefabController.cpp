/*
 * Connects the widgets of a spawned instance to the entries of its node, matching them by name or
 * id. SetupInstance runs the Bind methods once for each instance; they look up the widgets and
 * store a link for each match, made of the widget and a function that pushes the node's value into
 * it. Refresh then runs the stored links without searching again. Events go the other way: button
 * presses reach their node directly, and animation events are passed on through the controller's
 * own events.
 */
#include "ui/populators/prefabs/UiPrefabController.h"

#include <algorithm>
#include "engine/animation/Animator.h"
#include "engine/text/widgets/RichText.h"
#include "engine/ui/widgets/Button.h"
#include "ui/manager/images/HalvixImage.h"

namespace Halvix {

namespace {

/// The node of the first entry with this id, or empty.
template <class Node>
Ref<Node> Find(const std::vector<UiDataStorageNodePrefab::Binding<Node>>& entries, std::string_view id) {
    // If several entries share an id, the first one is used.
    const auto found = std::ranges::find_if(entries, [&](const auto& entry) { return entry.id == id; });
    return found == entries.end() ? nullptr : found->data;
}

/// The same for a parameter that is named by a prefix and an id.
template <class Node>
Ref<Node> Find(const std::vector<UiDataStorageNodePrefab::Binding<Node>>& entries, std::string_view prefix,
               std::string_view parameter) {
    // With the prefix "progress_", the parameter "progress_health" looks up the id "health"; a
    // name without the prefix finds nothing.
    return parameter.starts_with(prefix) ? Find(entries, parameter.substr(prefix.size())) : nullptr;
}

}  // namespace

void UiPrefabController::SetupInstance(const Ref<UiDataStorageNodePrefab>& prefabData,
                                       const Ref<SceneObject>& prefabInstance,
                                       const Progress& progressEvaluator) {
    data = prefabData;
    // Drops the links of the previous instance, so that Refresh pushes only into the new one.
    links.clear();

    instance = prefabInstance->GetComponent<UiPrefabInstance>();
    // The instance's own logic is optional. It is initialised before the widgets are looked up, so
    // names that it sets in OnInitialise are the ones matched below.
    if (instance) {
        data->OnInstanceAdded(instance);
        instance->Initialise(data);
    }

    // Added if the template has none, so that clips calling "Trigger" find a receiver on the root.
    const Ref<UiPrefabEventHandler> eventHandler = prefabInstance->GetOrAddComponent<UiPrefabEventHandler>();
    eventHandler->OnAnimationEvent.Add(this, [this](const std::string& text) { OnAnimationEvent(text); });
    eventHandler->OnEvent.Add(this, [this](UiPrefabEvent event) { OnEvent(event); });

    BindTexts(*prefabInstance);
    BindAnimator(*prefabInstance);
    BindProgressImages(*prefabInstance, progressEvaluator);
    BindButtons(*prefabInstance);
    BindDisablers(*prefabInstance);
}

void UiPrefabController::Refresh() {
    // There is no data before the first instance is set up.
    if (!data) return;
    for (const Link& link : links) {
        // A widget may be gone before the rest of its instance, and its link is then passed over.
        if (link.widget) link.push();
    }
}

void UiPrefabController::BindTexts(const SceneObject& root) {
    for (const auto& text : root.GetComponentsInChildren<Engine::RichText>()) {
        // A match by name comes first, so such a text is not treated as a key even if it starts
        // with "loc_". While its node has no text assigned, the authored one stays.
        if (const auto node = Find(data->textList, text->Name())) {
            links.push_back({text, [text, node] {
                                 if (node && node->Assigned())
                                     text->SetText(node->Format(node->AssignedText()));
                             }});
        } else if (text->Text().starts_with("loc_")) {
            // The key is copied now because the first push overwrites it with the translation.
            // Formatting it again on each refresh lets the placeholders follow the node.
            links.push_back(
                {text, [text, node = data, key = text->Text()] { text->SetText(node->Format(key)); }});
        }
    }
}

void UiPrefabController::BindAnimator(const SceneObject& root) {
    using Engine::Animator;
    // Only an animator on the root itself is bound, not one further down.
    const Ref<Animator> animator = root.GetComponent<Animator>();
    if (!animator) return;

    for (const Engine::AnimatorParameter& parameter : animator->Parameters()) {
        // Builds the link for one parameter, with the type taken from the node's value. The getter
        // is used once, to make the parameter's present value the default; the setter runs on
        // every refresh.
        const auto link = [&]<class T>(const Ref<UiDataStorageNode>& node, DataValue<T>& value, auto get,
                                       auto set) {
            const ElementValue<T> element(node, value, ((*animator).*get)(parameter.id));
            links.push_back({animator, [animator, id = parameter.id, element, set] {
                                 ((*animator).*set)(id, element.Value());
                             }});
        };
        // The prefix picks both the list and the type, so a "progress_" parameter is set as a
        // float, "index_" and "count_" as integers and "enable_" as a bool. A parameter without a
        // match is left to the animator.
        if (const auto progress = Find(data->progressList, "progress_", parameter.name)) {
            link(progress, progress->progressValue, &Animator::GetFloat, &Animator::SetFloat);
        } else if (const auto index = Find(data->indexList, "index_", parameter.name)) {
            link(index, index->index, &Animator::GetInteger, &Animator::SetInteger);
        } else if (const auto count = Find(data->countList, "count_", parameter.name)) {
            link(count, count->countValue, &Animator::GetInteger, &Animator::SetInteger);
        } else if (const auto enable = Find(data->enableList, "enable_", parameter.name)) {
            link(enable, enable->enabledSelf, &Animator::GetBool, &Animator::SetBool);
        }
    }
}

void UiPrefabController::BindProgressImages(const SceneObject& root, const Progress& progress) {
    for (const auto& image : root.GetComponentsInChildren<HalvixImage>()) {
        const auto node = Find(data->progressList, image->Name());
        if (!node) continue;
        const ElementValue<float> value(node, node->progressValue, image->FillAmount());
        links.push_back({image, [image, value, progress] {
                             // Evaluate gets the fill shown now as well as the target, so each
                             // refresh continues from the result of the last. The evaluator is
                             // captured by copy, as the link outlives this call.
                             image->SetFillAmount(progress.Evaluate(image->FillAmount(), value.Value()));
                         }});
    }
}

void UiPrefabController::BindButtons(const SceneObject& root) {
    for (const auto& button : root.GetComponentsInChildren<Engine::Button>()) {
        const auto node = Find(data->buttonList, button->Name());
        if (!node) continue;
        button->Clicked.Add(node, [node] { node->OnPressed(); });
        // The authored state is the default for whether the button can be pressed.
        const ElementValue<bool> value(node, node->pressEnabled, button->Interactable());
        links.push_back({button, [button, value] { button->SetInteractable(value.Value()); }});
    }
}

void UiPrefabController::BindDisablers(const SceneObject& root) {
    for (const auto& disabler : root.GetComponentsInChildren<SceneObjectDisabler>()) {
        const auto node = Find(data->enableList, disabler->Id());
        if (!node) continue;
        // The default is the state at binding, so an object that somebody has already disabled
        // does not start out as enabled.
        const ElementValue<bool> value(node, node->enabledSelf, !disabler->Disabled());
        // The handle lives inside the stored function and carries over from one refresh to the
        // next. The link must therefore be run in place: a copy made while a handle is held would
        // dispose of the same number twice, which throws.
        links.push_back(
            {disabler, [disabler, value, handle = std::optional<SceneObjectDisabler::Handle>()]() mutable {
                 // At most one handle is held. For the values false, false, true, the first takes
                 // a handle, the second does nothing and the third disposes of it. The object
                 // stays inactive while others still hold theirs.
                 if (!value.Value() && !handle) handle = disabler->Disable();
                 if (value.Value() && handle) std::exchange(handle, std::nullopt)->Dispose();
             }});
    }
}

}  // namespace Halvix
