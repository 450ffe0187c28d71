#pragma once
#include <string>

#include "core/_BaseBehaviour.h"

namespace engine {
class Text;
}

namespace Drovik {

/// The one text toast: a short message that shows for a moment and hides itself.
class ToastNotify : public _BaseBehaviour {
public:
    static constexpr const char* ADS_NOT_READY = "The ads is not ready";
    /// Game seconds a toast stays up.
    static constexpr float SHOW_SECONDS = 1.2f;

    bool IsShowing() const { return m_IsShowing; }
    /// Sets the text (the first text below the toast, inactive ones included).
    ToastNotify& SetContent(const std::string& content);
    /// Shows the toast; one already showing is neither restarted nor queued.
    virtual void Show();
    virtual void Hide();
    void ShowAdsNotReady();
    /// The text last set.
    const std::string& content() const { return m_Content; }

private:
    bool m_IsShowing = false;
    std::string m_Content;
};

}  // namespace Drovik
