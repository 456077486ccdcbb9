#pragma once

#include "data/save/SaveGameManager.h"
#include "template/save/SavedGame.h"

namespace Halvix::Template {

/// The template's save store. It outlives a restart, and so can carry a whole game across one; and it packs a
/// game into a block of text that a player can send to support.
class TemplateSaveGameManager : public SaveGameManager {
public:
    using Game = SavedGame;

    /// What a diagnostic block holds.
    struct ExportContainer {
        static void Describe(Engine::Type<ExportContainer>& type);

        std::string identifier, version, platform, comment;
        JsonObject dictionary;
    };

    static constexpr const char* ContentsKey = "TemplateSaveGameManager_Contents";
    static constexpr const char* ExportHeader = "---DiagnosticStart---";
    static constexpr const char* ExportFooter = "---DiagnosticEnd---";

    /// The dictionary and the comment as JSON, compressed, scrambled and written as lines of Base64.
    static std::string Export(const JsonObject& dictionary, const std::string& comment);
    /// The same for the stored game, with the exception as the comment.
    static std::string Export(const std::exception_ptr& exception, const std::string& marker);
    /// The scrambler's substitution for each byte.
    static const std::array<std::uint8_t, 256>& ObfuscationTable();
    /// The kind of an exception and its message, as a report of it shows them.
    static std::string ExceptionText(const std::exception_ptr& exception);

    /// Runs the action at once if a game has been loaded, and otherwise when one is.
    void RegisterGameLoadedAction(std::function<void(const Ref<Game>&)> action);
    /// Restarts the template with this as the current game.
    void ReplaceGame(Ref<Game> game);
    void RejectGame(const Ref<Game>&) {}
    const Ref<Game>& CurrentGame() const { return currentGame; }
    void DebugFakeLoad();

protected:
    void OnDeactivate() override;

private:
    void LoadedSaveGame(Ref<Game> game);

    Ref<Game> loadedGame;
    Ref<Game> currentGame;
    Event<const Ref<Game>&> gameLoadedAction;
};

}  // namespace Halvix::Template
