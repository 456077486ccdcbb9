#pragma once

#include "ui/binding/values/ValueNodes.h"

namespace Halvix {

template <class T = void>
class UiDataStorageNodeTextCommon;

/// One text of a panel. Its view calls Format on every refresh, which fills "{identifier}" placeholders from
/// other nodes and adds the prefix and the suffix.
template <>
class UiDataStorageNodeTextCommon<void> : public UiDataStorageNode, public IUiDataStorageTextSubstitution {
public:
    static void Describe(Engine::Type<UiDataStorageNodeTextCommon>& type);

    StringValue prefix;
    StringValue suffix;
    ColourValue colour;
    FontValue font;
    RichTextFontValue richTextFont;
    FontStyleValue fontStyle;
    RichTextFontStyleValue richTextFontStyle;
    FloatValue fontSize;
    FloatValue fontScale;

    const std::string& SubstitutionIdentifier() const override { return identifier; }
    /// The result is the argument itself, or a text that the node keeps until the next call.
    const std::string& Format(const std::string& originalText) override;
    /// While it is on, the node shows its own text as it stands.
    void SetBypassFormatting(bool value) { bypassFormatting = value; }

    void RemapReferences(const ReferenceMap& referenceMap) override;

protected:
    void HandleLoaded() override;

    virtual const std::string& FormatText(const std::string& originalText) {
        return FormatCommon(originalText);
    }
    /// Substitutions, prefix and suffix.
    const std::string& FormatCommon(const std::string& original) const;
    static const std::string& NoText();

    bool bypassFormatting = false;

private:
    void ProcessSubstitutions(std::string& result, std::string_view original) const;

    std::vector<Ref<UiDataStorageNode>> substitutionList;
    // Older files list their sources by kind. Loading moves these into substitutionList.
    std::vector<Ref<UiDataStorageNodeTextCommon>> substitutionTextList;
    std::vector<Ref<UiDataStorageNodeStringValue>> substitutionStringList;
    std::vector<Ref<UiDataStorageNodeLocalisationValue>> substitutionLocalisationList;

    mutable std::string draft;  ///< Apart from `formatted`, which may be the text that is being formatted.
    mutable std::string formatted;
    mutable bool formatting = false;
};

/// A text node with its text value, a StringValue or a LocalisationValue.
template <class T>
class UiDataStorageNodeTextCommon : public UiDataStorageNodeTextCommon<> {
public:
    static void Describe(Engine::Type<UiDataStorageNodeTextCommon>& type) {
        type.template Base<UiDataStorageNodeTextCommon<>>().Field("text", &UiDataStorageNodeTextCommon::text);
    }

    T text;

    bool Assigned() const override { return text.Assigned(); }

    void RemapReferences(const ReferenceMap& referenceMap) override {
        UiDataStorageNodeTextCommon<>::RemapReferences(referenceMap);
        text.RemapReference(referenceMap);
    }
};

/// A text that is shown as it is given.
class UiDataStorageNodeRawText : public UiDataStorageNodeTextCommon<StringValue> {
public:
    const std::string& AssignedText() const override { return text.Value(); }
};

/// A text that is given as a localisation key, and follows the language.
class UiDataStorageNodeText : public UiDataStorageNodeTextCommon<LocalisationValue> {
public:
    const std::string& AssignedText() const override { return text.Value().Value(); }

    void OnInitialise(const Ref<UiDataStorageNode>& original) override;
    void OnShutdown() override;

private:
    void OnLanguageChanged() { text.Refresh(); }
};

/// Shows the product's name, whatever text its view hands in.
class UiDataStorageNodeApplicationNameText : public UiDataStorageNodeRawText {
public:
    bool Assigned() const override { return true; }
    const std::string& AssignedText() const override;

protected:
    const std::string& FormatText(const std::string&) override { return FormatCommon(AssignedText()); }

private:
    mutable std::optional<std::string> productName;
};

/// Shows the version and the build number, such as 1.4.2.57.
class UiDataStorageNodeVersionText : public UiDataStorageNodeRawText {
public:
    bool Assigned() const override { return true; }
    const std::string& AssignedText() const override;

protected:
    const std::string& FormatText(const std::string&) override { return FormatCommon(AssignedText()); }
    /// Unless it is empty, it follows after another dot.
    virtual std::string Suffix() const { return {}; }

private:
    mutable std::optional<std::string> version;
    mutable std::string versionText;
};

}  // namespace Halvix
