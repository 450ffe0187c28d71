#pragma once
#include <string>

#include "ui/BaseToast.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace engine

namespace Drovik {

/// The one text toast: fades in while it rises and grows a little, then hides itself, all in
/// game time (at time scale 0 it stays frozen on screen).
class ToastNotify : public BaseToast {
public:
    static constexpr const char* ADS_NOT_READY = "The ads is not ready";
    /// Game seconds a toast stays up.
    static constexpr float SHOW_SECONDS = 1.2f;
    static constexpr float FADE_SECONDS = 0.5f;
    /// The world height it rises to and the scale it grows to (kept for the next toast).
    static constexpr float RISE_TO = 1.0f;
    static constexpr float GROW_TO = 1.1f;

    engine::RectTransform* RectTrans();
    engine::CanvasGroup* CanvasGr();
    /// The first text below the toast, inactive ones included.
    engine::Text* TxtContent();

    /// Sets the text; answers the toast for `SetContent(text).Show()`.
    ToastNotify& SetContent(const std::string& content);
    /// A toast already showing is neither restarted nor queued.
    void Show() override;
    void ShowAdsNotReady();
    /// The text last set.
    const std::string& content() const { return m_Content; }

private:
    std::string m_Content;
};

}  // namespace Drovik
