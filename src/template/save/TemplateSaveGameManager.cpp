#include "template/save/TemplateSaveGameManager.h"

#include "data/application/ApplicationHelper.h"
#include "data/save/PreferencesHelper.h"
#include "engine/format/Utf8.h"
#include "engine/net/Encoding.h"
#include "engine/reflection/TypeInfo.h"
#include "services/device/ApplicationInfo.h"
#include "template/startup/BaseTemplateInitialiser.h"

namespace Halvix::Template {

namespace {

constexpr std::size_t LineLength = 60;

/// The low byte of each UTF-16 unit, which is what a reader of the block expects.
Engine::Bytes LowBytes(std::string_view text) {
    Engine::Bytes bytes;
    for (const char32_t character : Engine::Utf8::Decode(text)) {
        if (character > 0xffff) bytes.push_back(static_cast<std::uint8_t>((character - 0x10000) >> 10));
        bytes.push_back(static_cast<std::uint8_t>(character));
    }
    return bytes;
}

}  // namespace

void TemplateSaveGameManager::ExportContainer::Describe(Engine::Type<ExportContainer>& type) {
    type.Field("Identifier", &ExportContainer::identifier)
        .Field("Version", &ExportContainer::version)
        .Field("Platform", &ExportContainer::platform)
        .Field("Comment", &ExportContainer::comment)
        .Field("Dictionary", &ExportContainer::dictionary);
}

const std::array<std::uint8_t, 256>& TemplateSaveGameManager::ObfuscationTable() {
    static constexpr auto table = [] {
        std::array<std::uint8_t, 256> values{};
        // An odd multiplier takes no two bytes to the same one.
        for (int byte = 0; byte < 256; ++byte)
            values[byte] = static_cast<std::uint8_t>((byte * 167 + 89) ^ 0x5a);
        return values;
    }();
    return table;
}

std::string TemplateSaveGameManager::Export(const JsonObject& dictionary, const std::string& comment) {
    const ExportContainer container{ApplicationHelper::BundleIdentifier(),
                                    ApplicationHelper::BundleVersion() + ApplicationInfo::BuildNumberSuffix(),
                                    EnumName(ApplicationHelper::CurrentPlatform()), comment, dictionary};
    Engine::Bytes bytes = Engine::Gzip(LowBytes(JsonHelper::SerialiseObject(container, true)));
    for (std::uint8_t& byte : bytes) byte = ObfuscationTable()[byte];

    const std::string text = Engine::EncodeBase64(bytes);
    std::string block = std::string(ExportHeader) + "\n";
    for (std::size_t start = 0; start < text.size(); start += LineLength)
        block += text.substr(start, LineLength) + "\n";
    return block + ExportFooter + "\n";
}

std::string TemplateSaveGameManager::ExceptionText(const std::exception_ptr& exception) {
    if (!exception) return {};
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        return Engine::ShortNameOf(typeid(error)) + ": " + error.what();
    } catch (...) {
        return Engine::MessageOf(exception);
    }
}

std::string TemplateSaveGameManager::Export(const std::exception_ptr& exception, const std::string& marker) {
    const std::string contents = PreferencesHelper::GetString(ContentsKey);
    std::string comment = "An exception was thrown\nException:\n" + ExceptionText(exception);
    if (!marker.empty()) comment += "\nMarker: " + marker;

    JsonObject dictionary;
    try {
        dictionary = JsonHelper::DeserialiseObject<JsonObject>(contents, true);
    } catch (const JsonError&) {
        comment +=
            "\nDecode Exception:\n" + ExceptionText(std::current_exception()) + "\nContents:\n" + contents;
    }
    return Export(dictionary, comment);
}

void TemplateSaveGameManager::RegisterGameLoadedAction(std::function<void(const Ref<Game>&)> action) {
    if (!action) return;
    if (loadedGame) {
        action(loadedGame);
    } else {
        gameLoadedAction.Add(std::move(action));
    }
}

void TemplateSaveGameManager::ReplaceGame(Ref<Game> game) {
    currentGame = std::move(game);
    // Under any other initialiser, the template is restarting already.
    if (const auto owner = GetInitialiser().As<BaseTemplateInitialiser>()) owner->Restart();
}

void TemplateSaveGameManager::DebugFakeLoad() {
    const Ref<Game> debugGame = Game::LoadDebugGame();
    LoadedSaveGame(debugGame ? debugGame : Game::CreateDebugGame("Fake Load"));
}

void TemplateSaveGameManager::LoadedSaveGame(Ref<Game> game) {
    loadedGame = game;
    gameLoadedAction(game);
}

void TemplateSaveGameManager::OnDeactivate() {
    gameLoadedAction.Clear();
    loadedGame = nullptr;
    SaveGameManager::OnDeactivate();
}

}  // namespace Halvix::Template
