#pragma once

#include "engine/ui/layout/Fitters.h"
#include "ui/binding/values/DataValues.h"

// The nodes that only carry where a view goes and how it is laid out.
namespace Halvix {

class UiDataStorageNodeScreenPosition : public UiDataStorageNode {
public:
    static void Describe(Engine::Type<UiDataStorageNodeScreenPosition>& type);

    Vector3Value screenPosition;
};

class UiDataStorageNodeScreenRectangle : public UiDataStorageNodeScreenPosition {
public:
    static void Describe(Engine::Type<UiDataStorageNodeScreenRectangle>& type);

    RectangleValue screenRectangle;
};

class UiDataStorageNodeScreenPositionAndRotation : public UiDataStorageNode {
public:
    static void Describe(Engine::Type<UiDataStorageNodeScreenPositionAndRotation>& type);

    Vector3Value screenPosition;
    FloatValue rotation;
};

class UiDataStorageNodeTransformInset : public UiDataStorageNode {
public:
    static void Describe(Engine::Type<UiDataStorageNodeTransformInset>& type);

    TransformInsetValue inset;
};

class UiDataStorageNodeAspectRatioFitter : public UiDataStorageNode {
public:
    using AspectModeValue = EnumerationValue<Engine::AspectMode>;

    static void Describe(Engine::Type<UiDataStorageNodeAspectRatioFitter>& type);

    AspectModeValue aspectMode;
    FloatValue aspectRatio;
};

class UiDataStorageNodeAspectModeValue : public UiDataStorageNodeEnumerationValue<Engine::AspectMode> {};

class UiDataStorageNodeLayoutElement : public UiDataStorageNode {
public:
    static void Describe(Engine::Type<UiDataStorageNodeLayoutElement>& type);

    BooleanValue ignoreLayout;
    FloatValue minimumWidth;
    FloatValue minimumHeight;
    FloatValue preferredWidth;
    FloatValue preferredHeight;
    FloatValue flexibleWidth;
    FloatValue flexibleHeight;
    IntegerValue layoutPriority;
};

class UiDataStorageNodeLayoutGroup : public UiDataStorageNode {
public:
    static void Describe(Engine::Type<UiDataStorageNodeLayoutGroup>& type);

    TextAnchorValue childAlignment;
};

class UiDataStorageNodeRadialLayoutGroup : public UiDataStorageNode {
public:
    static void Describe(Engine::Type<UiDataStorageNodeRadialLayoutGroup>& type);

    FloatValue rotation;
};

class UiDataStorageNodeSortingGroup : public UiDataStorageNode {
public:
    static void Describe(Engine::Type<UiDataStorageNodeSortingGroup>& type);

    IntegerValue sortingOrder;
};

class UiDataStorageNodeCanvas : public UiDataStorageNode {
public:
    static void Describe(Engine::Type<UiDataStorageNodeCanvas>& type);

    BooleanValue disabled;
    BooleanValue enableSorting;
    IntegerValue sortOrder;
};

}  // namespace Halvix
