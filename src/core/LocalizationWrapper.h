#pragma once
#include <string>
#include <vector>

#include "core/LocalizeContent.h"
#include "engine/Ref.h"
#include "engine/Text.h"

namespace Drovik {

/// The translation layer of on-screen texts. The game ships one language, so every term
/// shows as written; the layer keeps the composed pieces of each registered text element.
class LocalizationWrapper {
public:
    /// A registered text element and the pieces its text is composed of.
    struct TextTransInfo {
        engine::Ref<engine::Text> textTrans;
        std::vector<LocalizeContent> listContent;

        TextTransInfo() = default;
        /// The pieces prefix (as written), term (translated), suffix (as written).
        TextTransInfo(engine::Text* text, const std::string& term, const std::string& prefix,
                      const std::string& suffix);
        TextTransInfo(engine::Text* text, std::vector<LocalizeContent> pieces);

        /// Sets the element's text to its pieces joined in order (a gone element is left alone).
        void Localize() const;
    };

    /// The device's language as the engine names it ("English").
    static std::string CurrentLanguage();
    static std::string GetTranslation(const std::string& term) { return term; }
    static void ChangeLanguage(const std::string& /*language*/) {}
    static void LocalizeAll(bool /*isForce*/) {}

    /// Shows prefix + term + suffix on `text` and keeps the composition for it.
    static void Translation(engine::Text* text, const std::string& term, const std::string& suffix = "",
                            const std::string& prefix = "");
    /// Replaces the pieces of the element's entry (adding one the first time) and shows them.
    static void Translation(engine::Text* text, std::vector<LocalizeContent> pieces);

    /// The registered elements of the running world, in registration order.
    static const std::vector<TextTransInfo>& ListTextTransInfo();
};

}  // namespace Drovik
