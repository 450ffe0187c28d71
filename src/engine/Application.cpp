/*
 * Gives access to the running world's application, records opened addresses, and turns a locale
 * into a language name. `DetectSystemLanguage` only picks the environment variable; `LanguageName`
 * does the parsing and holds the fallbacks.
 */
#include "engine/Application.h"

#include <cstdlib>
#include <unordered_map>

#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

Application& Application::Current() {
    // One object shared by all calls made without a world, so what is set on it stays there for
    // later calls.
    static Application s_none;
    World* w = World::Current();
    return w ? w->application() : s_none;
}

void Application::OpenURL(const std::string& url) {
    Log::Info("Application.OpenURL: " + url);
    m_openedUrls.push_back(url);
}

std::string Application::LanguageName(const std::string& locale) {
    static const std::unordered_map<std::string, std::string> NAMES = {
        {"af", "Afrikaans"}, {"ar", "Arabic"},     {"eu", "Basque"},     {"be", "Belarusian"}, {"bg", "Bulgarian"},
        {"ca", "Catalan"},   {"zh", "Chinese"},    {"cs", "Czech"},      {"da", "Danish"},     {"nl", "Dutch"},
        {"en", "English"},   {"et", "Estonian"},   {"fo", "Faroese"},    {"fi", "Finnish"},    {"fr", "French"},
        {"de", "German"},    {"el", "Greek"},      {"he", "Hebrew"},     {"hu", "Hungarian"},  {"is", "Icelandic"},
        {"id", "Indonesian"}, {"it", "Italian"},   {"ja", "Japanese"},   {"ko", "Korean"},     {"lv", "Latvian"},
        {"lt", "Lithuanian"}, {"nb", "Norwegian"}, {"nn", "Norwegian"},  {"no", "Norwegian"},  {"pl", "Polish"},
        {"pt", "Portuguese"}, {"ro", "Romanian"},  {"ru", "Russian"},    {"sr", "SerboCroatian"}, {"hr", "SerboCroatian"},
        {"sk", "Slovak"},    {"sl", "Slovenian"},  {"es", "Spanish"},    {"sv", "Swedish"},    {"th", "Thai"},
        {"tr", "Turkish"},   {"uk", "Ukrainian"},  {"vi", "Vietnamese"}, {"hi", "Hindi"},
    };
    // "de_DE.UTF-8@euro" -> "de".
    const std::string code = locale.substr(0, locale.find_first_of("_.@-"));
    // Tested after the suffix is cut, so "C.UTF-8" counts as "C" and gives English. "pt-BR" has
    // become "pt" and gives Portuguese. The lookup is case-sensitive: "DE" gives "Unknown".
    if (code.empty() || code == "C" || code == "POSIX") return "English";
    auto it = NAMES.find(code);
    return it == NAMES.end() ? "Unknown" : it->second;
}

std::string Application::DetectSystemLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(name); v && *v) return LanguageName(v);
    return LanguageName("");
}

}  // namespace engine
