#pragma once

#include <functional>

#include "ui/populators/ElementValue.h"

namespace Halvix {

/// The view of one node: it copies the node's values onto widgets, every frame or whenever they change. One
/// that lacks its node or a widget disables itself at its first frame. Derive through UiNodePopulator.
class UiPopulator : public ExtendedSerialisationBehaviour {
public:
    using BooleanValue = ElementValue<bool>;
    using IntegerValue = ElementValue<int>;
    using FloatValue = ElementValue<float>;
    using StringValue = ElementValue<std::string>;
    using LocalisationValue = LocalisedElementValue;
    using ColourValue = ElementValue<Colour>;
    using RectangleValue = ElementValue<Rect>;
    using Vector3Value = ElementValue<Vector3>;
    using SpriteValue = ElementValue<Ref<Engine::Sprite>>;
    using SpriteArrayValue = ElementValue<SpriteArray>;
    using TextureValue = ElementValue<Ref<Engine::Texture>>;
    using MaterialValue = ElementValue<Ref<Engine::Material>>;
    using FontValue = ElementValue<Ref<Engine::Font>>;
    using RichTextFontValue = FontValue;
    using PrefabValue = ElementValue<Ref<SceneObject>>;
    using RectTransformValue = ElementValue<Ref<Engine::RectTransform>>;
    using RectTransformChildValue = ElementValue<RectTransformChild>;
    using TransformInsetValue = ElementValue<std::shared_ptr<RectTransformInset>>;
    using StringBoolPairValue = ElementValue<StringBoolPair>;
    using StringFloatPairValue = ElementValue<StringFloatPair>;
    using StringIntPairValue = ElementValue<StringIntPair>;
    template <class T>
    using EnumerationValue = ElementValue<T>;

    static void Describe(Engine::Type<UiPopulator>& type);

    virtual Ref<UiDataStorageNode> Node() const = 0;
    /// Binds another node, before the first frame. One of the wrong class is an InvalidCastError.
    virtual void Register(const Ref<UiDataStorageNode>& node) = 0;

    bool WasSetup() const { return wasSetup; }

    void HandleFirstFrame() final;
    void HandleEnabled() override;
    void HandleDisabled() override;
    void HandleDestroyed() override;
    UpdateState OnUpdate() override;

protected:
    /// Checks the references and wraps the node's values. False means that the view cannot work.
    virtual bool Setup() = 0;
    virtual void Refresh() = 0;
    /// Before Refresh, in the frames in which the node is being animated.
    virtual void OnAnimate() {}
    /// At the destruction of a view that was set up.
    virtual void Shutdown() {}

    virtual void RegisterForUpdate();
    virtual void UnregisterForUpdate();
    using Updatable::RegisterForUpdate;
    using Updatable::UnregisterForUpdate;

    /// True for a view that is refreshed by changes, even while it is disabled, instead of every frame.
    virtual bool UseObservers() const { return false; }
    virtual void RegisterObservers() {}
    /// Ends every RegisterForObservation.
    virtual void UnregisterObservers();

    /// Refreshes when one of these changes, is first set or is unset.
    template <class... T>
    void RegisterForObservation(const ElementValue<T>&... values) {
        (Observe(values), ...);
    }
    template <class T>
    void UnregisterForObservation(const ElementValue<T>& value) {
        if (DataValue<T>* data = value.GetDataValue()) {
            data->onChanged.Remove(this, &UiPopulator::OnDataValueChanged);
            data->onSet.Remove(this, &UiPopulator::OnDataValueChanged);
            data->onUnset.Remove(this, &UiPopulator::OnDataValueChanged);
        }
    }

    /// Wraps one of this view's node's values.
    template <class T>
    ElementValue<T> Wrap(DataValue<T>& value, std::type_identity_t<T> defaultValue = {}) const {
        return {Node(), value, std::move(defaultValue)};
    }
    LocalisationValue Wrap(Halvix::LocalisationValue& value, const std::string& defaultKey) const;

    /// This frame's step of the UI clock; 0 once the node has no manager.
    float UiDeltaTime() const;

    /// A widget that content does not name is looked for on the view's own object. False if there is none.
    template <class T>
    bool FindWidget(Ref<T>& widget) const {
        if (widget.Empty()) widget = GetComponent<T>();
        return static_cast<bool>(widget);
    }

private:
    void OnDataValueChanged() { Refresh(); }

    template <class T>
    void Observe(const ElementValue<T>& value) {
        DataValue<T>* data = value.GetDataValue();
        if (!data) return;
        data->onChanged.Add(this, &UiPopulator::OnDataValueChanged);
        data->onSet.Add(this, &UiPopulator::OnDataValueChanged);
        data->onUnset.Add(this, &UiPopulator::OnDataValueChanged);
        observations.push_back([value](UiPopulator& view) { view.UnregisterForObservation(value); });
    }

    std::vector<std::function<void(UiPopulator&)>> observations;  ///< Each ends one.
    bool wasSetup = false;
};

/// A view of nodes of one class. Content names the node in the field `node`, or writes only the node's name
/// when it has nothing else to say. A subclass's Describe starts with `type.Base<UiNodePopulator>()`.
template <class NodeType, class BaseView = UiPopulator>
class UiNodePopulator : public BaseView {
public:
    static void Describe(Engine::Type<UiNodePopulator>& type) {
        type.template Base<BaseView>().Field("node", &UiNodePopulator::node).Shorthand("node");
    }

    Ref<UiDataStorageNode> Node() const final { return node; }
    void Register(const Ref<UiDataStorageNode>& value) override { node = value.Cast<NodeType>(); }

protected:
    Ref<NodeType> node;
};

}  // namespace Halvix
