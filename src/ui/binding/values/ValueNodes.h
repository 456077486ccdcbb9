/*
 * Declares the value nodes that content can place and bindable values can link to. Most only fix
 * the template's type and inherit its rule that an override comes before the authored value. The
 * text nodes also implement the substitution interface, which lets views fill placeholders from
 * them. The localised colour node replaces Assigned and Value, and the count node wraps a bindable
 * value in place of storing one.
 */
#pragma once

#include <unordered_map>

#include "ui/binding/values/DataValues.h"
#include "ui/binding/values/IUiDataStorageTextSubstitution.h"

// The kinds of value node. Each is a class of its own so that content can name it.
namespace Halvix {

// clang-format off
class UiDataStorageNodeBooleanValue : public UiDataStorageNodeValue<bool> {};
class UiDataStorageNodeIntegerValue : public UiDataStorageNodeValue<int> {};
class UiDataStorageNodeFloatValue : public UiDataStorageNodeValue<float> {};
class UiDataStorageNodeColourValue : public UiDataStorageNodeValue<Colour> {};
class UiDataStorageNodeRectangleValue : public UiDataStorageNodeValue<Rect> {};
// Vector2 is not in the list in DataValues.h, so this template is instantiated wherever it is
// used.
class UiDataStorageNodeVector2Value : public UiDataStorageNodeValue<Vector2> {};
class UiDataStorageNodeVector3Value : public UiDataStorageNodeValue<Vector3> {};
class UiDataStorageNodeSpriteValue : public UiDataStorageNodeValue<Ref<Engine::Sprite>> {};
// Holds a shared pointer, so the values that link here read the same array and not copies of it.
class UiDataStorageNodeSpriteArrayValue : public UiDataStorageNodeValue<SpriteArray> {};
class UiDataStorageNodeTextureValue : public UiDataStorageNodeValue<Ref<Engine::Texture>> {};
class UiDataStorageNodeMaterialValue : public UiDataStorageNodeValue<Ref<Engine::Material>> {};
class UiDataStorageNodePrefabValue : public UiDataStorageNodeValue<Ref<SceneObject>> {};
class UiDataStorageNodeRectTransformValue : public UiDataStorageNodeValue<Ref<Engine::RectTransform>> {};
class UiDataStorageNodeRectTransformChildValue : public UiDataStorageNodeValue<RectTransformChild> {};
class UiDataStorageNodeFontValue : public UiDataStorageNodeValue<Ref<Engine::Font>> {};
// Holds the same type as the plain font node, so a font value can link to either.
class UiDataStorageNodeRichTextFontValue : public UiDataStorageNodeValue<Ref<Engine::Font>> {};
class UiDataStorageNodeFontStyleValue : public UiDataStorageNodeEnumerationValue<Engine::FontStyle> {};
class UiDataStorageNodeRichTextFontStyleValue : public UiDataStorageNodeEnumerationValue<Engine::RichTextStyle> {};
class UiDataStorageNodeTextAnchorValue : public UiDataStorageNodeEnumerationValue<Engine::TextAnchor> {};
class UiDataStorageNodeTransformInsetValue : public UiDataStorageNodeValue<std::shared_ptr<RectTransformInset>> {};
class UiDataStorageNodeStringBoolPairValue : public UiDataStorageNodeValue<StringBoolPair> {};
class UiDataStorageNodeStringIntPairValue : public UiDataStorageNodeValue<StringIntPair> {};
class UiDataStorageNodeStringFloatPairValue : public UiDataStorageNodeValue<StringFloatPair> {};
// clang-format on

/// A value node that can fill a text's placeholder.
template <class T>
class UiDataStorageNodeSubstitutionValue : public UiDataStorageNodeValue<T>,
                                           public IUiDataStorageTextSubstitution {
public:
    // One override answers for both bases. Without it the interface's pure virtual would stay open
    // and the class would be abstract.
    bool Assigned() const override { return UiDataStorageNodeValue<T>::Assigned(); }
    // `this->` is needed because `identifier` comes from a base that depends on T.
    const std::string& SubstitutionIdentifier() const override { return this->identifier; }
    // Returns the very string it was given, so the result lives just as long as the caller's
    // string.
    const std::string& Format(const std::string& originalText) override { return originalText; }
};

class UiDataStorageNodeStringValue : public UiDataStorageNodeSubstitutionValue<std::string> {
public:
    // Refers to the override if there is one, or else to the authored string. Override and
    // CancelOverride can end the life of that text, so fetch it again after either.
    const std::string& AssignedText() const override { return AssignedValue(); }
};

class UiDataStorageNodeLocalisationValue : public UiDataStorageNodeSubstitutionValue<LocalisationString> {
public:
    // Reads the text of the override if there is one, or else of the authored key.
    const std::string& AssignedText() const override { return AssignedValue().Value(); }
    void OnInitialise(const Ref<UiDataStorageNode>& original) override;
};

// A new enumerator needs its own case in AssignedText, which throws for a value it does not
// handle.
enum class ConstantStringValue { ApplicationName, Version };

/// A text that comes from the build. It ignores overrides.
class UiDataStorageNodeConstantStringValue : public UiDataStorageNodeSubstitutionValue<ConstantStringValue> {
public:
    using ConstantValue = ConstantStringValue;

    const std::string& AssignedText() const override;

private:
    // Mutable so that the const getter can fill it. Nothing clears it, so a text once found stays
    // for the node's life.
    mutable std::string text;
};

/// A colour that can differ by language.
class UiDataStorageNodeLocalisedColourValue : public UiDataStorageNodeColourValue {
public:
    // The colour for one language, given directly or through another colour node.
    struct Entry {
        static void Describe(Engine::Type<Entry>& type);

        // Either is enough: an entry that is not `used` still counts while its reference is
        // assigned.
        bool Assigned() const { return used || (reference && reference->Assigned()); }
        const Colour& AssignedColour() const;

        std::string language;
        Colour value;
        // Off by default, unlike the `used` of the node itself. An entry that gives just a
        // language and a colour is passed over until content turns this on.
        bool used = false;
        Ref<UiDataStorageNodeColourValue> reference;
    };

    static void Describe(Engine::Type<UiDataStorageNodeLocalisedColourValue>& type);

    std::string Language() const;
    bool Assigned() const override;
    // AssignedValue comes here when there is no override.
    const Colour& Value() const override;

protected:
    void HandleLoaded() override;

private:
    // Null if no entry has the current language.
    const Entry* CurrentEntry() const;

    // Serves when the language has no assigned entry, and comes before the node's own colour.
    Ref<UiDataStorageNodeColourValue> reference;
    std::vector<Entry> entryList;
    // Built from entryList by HandleLoaded and not described as a field, so content cannot set it.
    // Lookups before loading find nothing.
    std::unordered_map<std::string, Entry> map;
};

/// A sprite that game code finds by its name.
class UiDataStorageNodeNamedSpriteValue : public UiDataStorageNodeSpriteValue {
public:
    static void Describe(Engine::Type<UiDataStorageNodeNamedSpriteValue>& type);

    std::string GetDisplayName(int index, const NodeList& nodeList) const override;

    std::string spriteName;
};

/// How many of something an object template's instance shows.
class UiDataStorageNodeCount : public UiDataStorageNode {
public:
    static void Describe(Engine::Type<UiDataStorageNodeCount>& type);

    // With a default of 3 and nothing assigned, linked or constant, this gives 3. After
    // SetCount(0) it gives 0, because an assigned zero is still a value.
    virtual int Count() const { return countValue.ValueOr(defaultValue); }
    // An unset count is held as 0, so a first SetCount(0) raises onAssigned and onSet but not
    // onChanged, while a first SetCount(2) raises all three.
    virtual void SetCount(int count) { countValue.SetValue(count); }

    IntegerValue countValue;

private:
    int defaultValue = 0;
};

}  // namespace Halvix
