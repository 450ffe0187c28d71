#pragma once
#include <string>
#include <vector>

#include "engine/NetworkReachability.h"

namespace engine {

/// What the game may ask of the application. Fixed defaults, so tests see the same values on
/// every machine; the start-up fills the product's names and the device's own values
/// (`DetectSystemLanguage`, the data folder).
class Application {
public:
    /// The current world's application (a stand-in when no world runs).
    static Application& Current();

    std::string version = "1.0.0";
    /// Empty until the application names itself.
    std::string productName;
    /// The bundle id; empty until the application names itself.
    std::string identifier;
    std::string platform = "Linux";
    bool isEditor = false;
    /// The language's English name, as "English" or "German".
    std::string systemLanguage = "English";
    std::string persistentDataPath;
    /// Frames per second the runner aims at; -1 for the platform's default.
    int targetFrameRate = -1;
    /// No network until a real HTTP backend says otherwise.
    NetworkReachability internetReachability = NetworkReachability::NotReachable;

    /// There is no browser to hand the address to: it is logged and kept in `openedUrls`.
    void OpenURL(const std::string& url);
    const std::vector<std::string>& openedUrls() const { return m_openedUrls; }
    /// Asks the world to quit at the end of the current frame (at once, if between frames, at
    /// the end of the next `Step`).
    void Quit() { m_quitRequested = true; }
    bool quitRequested() const { return m_quitRequested; }

    /// The English name of a locale text's language ("de_DE.UTF-8" -> "German"); "English" for
    /// "C", "POSIX" or empty; "Unknown" for a language it does not know.
    static std::string LanguageName(const std::string& locale);
    /// The language of the process locale (LC_ALL, else LC_MESSAGES, else LANG).
    static std::string DetectSystemLanguage();

private:
    std::vector<std::string> m_openedUrls;
    bool m_quitRequested = false;
};

}  // namespace engine
