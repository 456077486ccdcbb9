/*
 * Defines the bus messages for input on buttons, toggles and input fields. Each one holds a
 * reference to its node, so a listener can tell which control it came from and read its values.
 */
#pragma once

#include "core/Vocabulary.h"
#include "core/notifications/INotification.h"

// Input that reached a node to which no game code had subscribed.
namespace Halvix {

class UiDataStorageNodeButton;
class UiDataStorageNodeInput;
class UiDataStorageNodeToggle;

struct UiButtonNotification : BaseNotification {
    explicit UiButtonNotification(Ref<UiDataStorageNodeButton> buttonData) : Data(std::move(buttonData)) {}

    const Ref<UiDataStorageNodeButton> Data;
};

struct UiToggleNotification : BaseNotification {
    UiToggleNotification(Ref<UiDataStorageNodeToggle> toggleData, bool isTicked)
        : Data(std::move(toggleData)), Ticked(isTicked) {}

    const Ref<UiDataStorageNodeToggle> Data;
    // The value as reported, which stays the same if the node's own ticked changes later.
    const bool Ticked;
};

struct UiInputNotification : BaseNotification {
    explicit UiInputNotification(Ref<UiDataStorageNodeInput> inputData) : Data(std::move(inputData)) {}

    const Ref<UiDataStorageNodeInput> Data;
};

}  // namespace Halvix
