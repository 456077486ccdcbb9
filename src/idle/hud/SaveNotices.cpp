#include <deque>
#include <utility>

#include "engine/format/CurrentCulture.h"
#include "engine/format/DateTime.h"
#include "engine/object/Clock.h"
#include "engine/object/Errors.h"
#include "engine/storage/Preferences.h"
#include "idle/hud/MainMenuPanel.h"

namespace Halvix::Template {

using MainMenuPanel = IdleTemplateGameManager::MainMenuPanel;
using Engine::SaveNotice;

namespace {

/// The title and body keys of each notice.
std::pair<const char*, const char*> TextsOf(const SaveNotice& notice) {
    using Kind = SaveNotice::Kind;
    using Reason = SaveNotice::Reason;
    switch (notice.kind) {
        case Kind::Restored: return {"loc_save_restored_title", "loc_save_restored_body"};
        case Kind::StartedAnew: return {"loc_save_anew_title", "loc_save_anew_body"};
        case Kind::SavingAgain: return {"loc_save_again_title", "loc_save_again_body"};
        case Kind::CannotSave: break;
    }
    switch (notice.reason) {
        case Reason::ReadOnly: return {"loc_save_failed_title", "loc_save_failed_read_only"};
        case Reason::DiskFull: return {"loc_save_failed_title", "loc_save_failed_full"};
        case Reason::FolderIsFile: return {"loc_save_failed_title", "loc_save_failed_folder"};
        case Reason::Unknown: break;
    }
    return {"loc_save_failed_title", "loc_save_failed_unknown"};
}

/// In the player's time zone and culture.
std::string LocalTime(double utc) {
    const double local = utc + Engine::Service<Engine::Clock>().ZoneOffsetAt(utc);
    try {
        return Engine::DateTime::FromEpochSeconds(local).ToString("g", Engine::CurrentCulture());
    } catch (const Engine::OutOfRangeError&) {
        return {};
    }
}

}  // namespace

void MainMenuPanel::SetupSaveNotices() {
    purchaseErrorTitle = errorNodes->dialogTitle->text.Value().Key();
    purchaseErrorBody = errorNodes->dialogBody->text.Value().Key();
    warningIcon = errorNodes->dialogIcon->sprite.Value();
    saveNoticeRoutine = gameManager->BeginRoutine(TellOfTheSave());
}

void MainMenuPanel::ShowPurchaseError() {
    if (DialogMode() == IdleDialogState::SaveNotice) saveNoticeCovered = true;
    errorNodes->dialogTitle->text.SetValue(purchaseErrorTitle);
    errorNodes->dialogBody->text.SetValue(purchaseErrorBody);
    errorNodes->dialogIcon->sprite.SetValue(warningIcon);
    SetDialogMode(IdleDialogState::IapError);
}

Routine MainMenuPanel::TellOfTheSave() {
    using Kind = SaveNotice::Kind;
    std::deque<SaveNotice> waiting;
    bool showing = false;
    bool failureSeen = false;  // The player has seen that saving fails, and not yet that it works again.
    const auto show = [&](const SaveNotice& notice) {
        ShowSaveNotice(notice);
        if (notice.kind == Kind::CannotSave) failureSeen = true;
        if (notice.kind == Kind::SavingAgain) failureSeen = false;
    };
    while (true) {
        // A notice is done with once the player closes it. One that a failed purchase covered shows again
        // after it.
        if (showing && DialogMode() != IdleDialogState::SaveNotice) {
            showing = false;
            if (!std::exchange(saveNoticeCovered, false)) waiting.pop_front();
        }
        for (const SaveNotice& notice : Engine::Service<Engine::Preferences>().TakeNotices()) {
            // Saving that fails again takes the place of the word that it works, whether that shows or waits.
            if (notice.kind == Kind::CannotSave) {
                if (showing && waiting.front().kind == Kind::SavingAgain) {
                    waiting.front() = notice;
                    if (DialogMode() == IdleDialogState::SaveNotice) show(notice);
                    continue;
                }
                std::erase_if(waiting, [](const SaveNotice& told) { return told.kind == Kind::SavingAgain; });
                if (!waiting.empty() && waiting.back() == notice) continue;
            }
            // And the word that it works takes the place of a failure that shows, and of those that wait. It
            // answers only a failure that the player has seen.
            if (notice.kind == Kind::SavingAgain) {
                const bool answersTheShownFailure = showing && waiting.front().kind == Kind::CannotSave;
                if (answersTheShownFailure) {
                    waiting.front() = notice;
                    if (DialogMode() == IdleDialogState::SaveNotice) show(notice);
                }
                std::erase_if(waiting, [](const SaveNotice& told) { return told.kind == Kind::CannotSave; });
                if (answersTheShownFailure || !failureSeen) continue;
            }
            waiting.push_back(notice);
        }
        // One at a time, and never over a failed purchase.
        if (!showing && !waiting.empty() && DialogMode() == IdleDialogState::None) {
            show(waiting.front());
            showing = true;
        }
        co_await NextFrame();
    }
}

void MainMenuPanel::ShowSaveNotice(const SaveNotice& notice) {
    const auto [title, body] = TextsOf(notice);
    errorNodes->dialogTitle->text.SetValue(title);
    errorNodes->dialogBody->text.SetValue(body);
    errorNodes->saveNoticeTime->text.SetValue(
        notice.kind == SaveNotice::Kind::Restored ? LocalTime(notice.copySavedAt) : std::string());
    errorNodes->dialogIcon->sprite.SetValue(notice.kind == SaveNotice::Kind::SavingAgain
                                                ? errorNodes->goodNewsIcon->AssignedValue()
                                                : warningIcon);
    SetDialogMode(IdleDialogState::SaveNotice);
}

}  // namespace Halvix::Template
