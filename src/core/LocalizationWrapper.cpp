/*
 * Shows text elements as joined pieces and remembers the pieces per element in a list held by
 * WorldStatic. Both Translation overloads end in the one that takes pieces, which finds the
 * element's entry by pointer, replaces or appends it, and writes the text at once through
 * Localize. The isLocalize flag is stored with each piece but plays no part in the joining, so
 * terms appear as written.
 */
#include "core/LocalizationWrapper.h"

#include <utility>

#include "core/WorldStatic.h"
#include "engine/Application.h"
#include "engine/Log.h"

namespace Drovik {
namespace {

// Entries are added and updated, never removed, for the life of the world.
struct Registry {
    std::vector<LocalizationWrapper::TextTransInfo> listTextTransInfo;
};

}  // namespace

LocalizationWrapper::TextTransInfo::TextTransInfo(engine::Text* text, const std::string& term,
                                                  const std::string& prefix, const std::string& suffix)
    : textTrans(text), listContent{{prefix, false}, {term, true}, {suffix, false}} {}

LocalizationWrapper::TextTransInfo::TextTransInfo(engine::Text* text, std::vector<LocalizeContent> pieces)
    : textTrans(text), listContent(std::move(pieces)) {}

void LocalizationWrapper::TextTransInfo::Localize() const {
    engine::Text* text = textTrans.get();
    if (!text) return;
    std::string composed;
    for (const LocalizeContent& piece : listContent) composed += piece.content;
    text->text = composed;
}

std::string LocalizationWrapper::CurrentLanguage() { return engine::Application::Current().systemLanguage; }

void LocalizationWrapper::Translation(engine::Text* text, const std::string& term, const std::string& suffix,
                                      const std::string& prefix) {
    // The temporary entry only turns the three strings into pieces in display order. This method
    // takes suffix before prefix, the constructor prefix before suffix.
    Translation(text, TextTransInfo(text, term, prefix, suffix).listContent);
}

void LocalizationWrapper::Translation(engine::Text* text, std::vector<LocalizeContent> pieces) {
    if (!text) {
        engine::Log::Warning("LocalizationWrapper.Translation: no text element");
        return;
    }
    auto& list = WorldStatic<Registry>().listTextTransInfo;
    for (TextTransInfo& info : list) {
        if (info.textTrans == text) {
            info.listContent = std::move(pieces);
            info.Localize();
            return;
        }
    }
    // Growing the vector can move its entries, so a reference into ListTextTransInfo must not be
    // kept across a first registration.
    list.emplace_back(text, std::move(pieces));
    list.back().Localize();
}

const std::vector<LocalizationWrapper::TextTransInfo>& LocalizationWrapper::ListTextTransInfo() {
    return WorldStatic<Registry>().listTextTransInfo;
}

}  // namespace Drovik
