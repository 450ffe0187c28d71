/*
 * Replaces native dialogs with log entries. Nothing is displayed, and the two dialogs that take a
 * callback answer it before they return.
 */
#include "services/EditorNativeMock.h"

#include "engine/Log.h"

namespace Drovik {
namespace {

void LogDialog(const char* name, const std::string& title, const std::string& message) {
    engine::Log::Info(name);
    engine::Log::Info(title + " : " + message);
}

}  // namespace

void EditorNativeMock::Share(const std::string& title, const std::string& message) {
    LogDialog("Share", title, message);
}

// The arguments are unnamed because only a fixed text is logged; title, message and image do not
// appear.
void EditorNativeMock::Share(const std::string&, const std::string&, const std::string&) {
    engine::Log::Info("Share image");
}

void EditorNativeMock::ShowPreloader() { engine::Log::Info("ShowPreloader"); }

void EditorNativeMock::HidePreloader() { engine::Log::Info("HidePreloader"); }

void EditorNativeMock::SendMail(const std::string& title, const std::string& message, const std::string&) {
    LogDialog("SendMail", title, message);
}

void EditorNativeMock::ShowConfirm(const std::string& title, const std::string& message, Callback callback,
                                   const std::string&, const std::string&) {
    LogDialog("ShowConfirm", title, message);
    // Runs inside the call, so the caller must have its own state ready before asking. The
    // player's refusal never occurs here.
    if (callback) callback(true);
}

void EditorNativeMock::ShowAlert(const std::string& title, const std::string& message, Callback callback,
                                 const std::string&) {
    LogDialog("ShowAlert", title, message);
    // An alert has a single button, so true is the only answer; an empty callback is allowed.
    if (callback) callback(true);
}

}  // namespace Drovik
