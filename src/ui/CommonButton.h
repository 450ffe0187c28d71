#pragma once
#include <string>

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Drovik {

/// A button bound in the scene to an event name.
class CommonButton : public engine::Component {
public:
    std::string m_EventName;

    /// The button on the same object, looked up once.
    engine::Button* button() {
        if (!m_Button.get()) m_Button = GetComponent<engine::Button>();
        return m_Button.get();
    }
    /// Binds the button's click, in place of every listener it had, to raising `eventName` on
    /// the event bus with an empty payload.
    void SetEvent(std::string eventName);

private:
    engine::Ref<engine::Button> m_Button;
};

}  // namespace Drovik
