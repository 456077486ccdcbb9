/*
 * Turns the text of a node into what its view shows. Format either hands the text back untouched
 * or passes it to the virtual FormatText, which by default ends in FormatCommon, where prefix,
 * filled placeholders and suffix are joined. Fillings come from other nodes, which format
 * themselves in the same way, so one call can run through a chain of nodes. Results are references
 * to buffers inside the nodes, so a caller must use or copy them before the node formats again.
 */
#include "ui/binding/texts/TextNodes.h"

#include "data/application/ApplicationHelper.h"
#include "services/device/ApplicationInfo.h"
#include "ui/binding/UiNodeHost.h"
#include "ui/binding/texts/Placeholders.h"

namespace Halvix {
namespace {

template <class Source>
void MoveSources(std::vector<Ref<Source>>& from, std::vector<Ref<UiDataStorageNode>>& to) {
    to.insert(to.end(), from.begin(), from.end());
    from.clear();
}

/// Holds a flag up for as long as it lives.
class RaisedFlag {
public:
    explicit RaisedFlag(bool& flag) : flag(flag) { flag = true; }
    RaisedFlag(const RaisedFlag&) = delete;
    ~RaisedFlag() { flag = false; }

private:
    bool& flag;
};

}  // namespace

void UiDataStorageNodeTextCommon<>::Describe(Engine::Type<UiDataStorageNodeTextCommon>& type) {
    using Self = UiDataStorageNodeTextCommon;
    type.Base<UiDataStorageNode>()
        .Field("prefix", &Self::prefix)
        .Field("suffix", &Self::suffix)
        .Field("colour", &Self::colour)
        .Field("font", &Self::font)
        .Field("richTextFont", &Self::richTextFont)
        .Field("fontStyle", &Self::fontStyle)
        .Field("richTextFontStyle", &Self::richTextFontStyle)
        .Field("fontSize", &Self::fontSize)
        .Field("fontScale", &Self::fontScale)
        .Field("substitutionList", &Self::substitutionList,
               UiDataStorageNodeFilterAttribute({&Engine::TypeOf<IUiDataStorageTextSubstitution>()}))
        .Field("substitutionTextList", &Self::substitutionTextList)
        .Field("substitutionStringList", &Self::substitutionStringList)
        .Field("substitutionLocalisationList", &Self::substitutionLocalisationList)
        .Field("bypassFormatting", &Self::bypassFormatting);
}

// The authored substitutionList stays in front, followed by the text, string and localisation
// sources. The order matters when two share an identifier, because the lookup takes the first
// match. RemapReferences handles only the merged list, as the other three are empty from here on.
void UiDataStorageNodeTextCommon<>::HandleLoaded() {
    UiDataStorageNode::HandleLoaded();
    MoveSources(substitutionTextList, substitutionList);
    MoveSources(substitutionStringList, substitutionList);
    MoveSources(substitutionLocalisationList, substitutionList);
}

void UiDataStorageNodeTextCommon<>::RemapReferences(const ReferenceMap& referenceMap) {
    UiDataStorageNode::RemapReferences(referenceMap);
    referenceMap.RemapAll(substitutionList);
}

// Callers keep a reference to the result, so the empty string has to be static; a local one would
// be gone on return.
const std::string& UiDataStorageNodeTextCommon<>::NoText() {
    static const std::string none;
    return none;
}

const std::string& UiDataStorageNodeTextCommon<>::Format(const std::string& originalText) {
    return bypassFormatting ? originalText : FormatText(originalText);
}

const std::string& UiDataStorageNodeTextCommon<>::FormatCommon(const std::string& original) const {
    const bool plain = !prefix.Assigned() && !suffix.Assigned() && original.find('{') == original.npos;
    if (plain || formatting) return original;  // The second ends a circle of sources.
    // If A says "{b}" and B says "{a}", formatting A asks B, which asks A again. That inner call
    // finds the flag up and returns "{b}" as it stands, so the recursion stops and A shows "{b}".
    // The destructor lowers the flag on every way out, exceptions included.
    const RaisedFlag busy(formatting);

    draft.clear();
    if (prefix.Assigned()) draft += prefix.Value();
    ProcessSubstitutions(draft, original);
    if (suffix.Assigned()) draft += suffix.Value();
    return formatted = draft;
}

void UiDataStorageNodeTextCommon<>::ProcessSubstitutions(std::string& result,
                                                         std::string_view original) const {
    while (true) {
        const std::size_t open = original.find('{');
        // Without an opening brace, `open` is npos and this search finds nothing either, so the
        // one check below ends the loop in both cases.
        const std::size_t close = original.find('}', open);
        if (close == original.npos) break;

        if (const std::string* filling =
                SubstitutionText(substitutionList, original.substr(open + 1, close - open - 1))) {
            // For "Hi {a}!" with a giving "Bo", this appends "Hi " and "Bo", and "!" is left for
            // the next round. Fillings go straight to the result and are not scanned again here.
            result.append(original, 0, open).append(*filling);
        } else {
            // An unknown name, or a source with nothing assigned, keeps its braces and stays
            // visible in the text.
            result.append(original, 0, close + 1);
        }
        original.remove_prefix(close + 1);
    }
    result += original;
}

void UiDataStorageNodeText::OnInitialise(const Ref<UiDataStorageNode>& original) {
    UiDataStorageNode::OnInitialise(original);
    // The converter has to be in place before Refresh looks the text up again.
    text.Initialise(LocalisationConverter());
    text.Refresh();  // The language may have changed while its panel was closed.
    GetManager()->LanguageHasChanged.Add(this, &UiDataStorageNodeText::OnLanguageChanged);
}

void UiDataStorageNodeText::OnShutdown() {
    // Undoes the Add of OnInitialise, so that the event keeps no handler of a node that is shut
    // down. The manager may be gone already.
    if (const Ref<UiNodeHost> manager = GetManager())
        manager->LanguageHasChanged.Remove(this, &UiDataStorageNodeText::OnLanguageChanged);
    UiDataStorageNode::OnShutdown();
}

const std::string& UiDataStorageNodeApplicationNameText::AssignedText() const {
    // With formatting bypassed, Format returns its argument, so the node's own text must be chosen
    // here. Otherwise the name is fetched on first use and kept for the life of the node.
    if (bypassFormatting) return text.Value();
    if (!productName) productName = ApplicationHelper::ProductName();
    return *productName;
}

const std::string& UiDataStorageNodeVersionText::AssignedText() const {
    if (bypassFormatting) return text.Value();
    if (!version) version = ApplicationHelper::BundleVersion() + ApplicationInfo::BuildNumberSuffix();
    versionText = *version;
    if (const std::string ending = Suffix(); !ending.empty()) versionText.append(".").append(ending);
    return versionText;
}

}  // namespace Halvix
