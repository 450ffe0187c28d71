#pragma once
#if defined(TIDEWAR_DEV_TOOLS)

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/_BaseBehaviour.h"
#include "engine/EventSystem.h"
#include "engine/ImmediateGui.h"
#include "engine/Ref.h"
#include "engine/Signal.h"

namespace Drovik {

enum class CheatCodeType : int32_t { Button = 0, ButtonWithInputText = 1, ButtonWithDropdown = 2 };
enum class ShowCheatCodeState : int32_t { Hide = 0, ShowPasswordInput = 1, ShowCheatCode = 2 };
/// Flags: the corners that count for the opening gesture.
enum PositionActivate : int32_t { TopLeft = 1, TopRight = 2, BotLeft = 4, BotRight = 8 };

/// One text input of a row: shown as its label, then the value's text.
struct InputParam {
    std::string label;
    std::string value;
};

struct DropdownParam {
    int32_t value = 0;
    std::vector<std::string> options;
    bool isShowOption = false;
    float scrollViewY = 0;
    const std::string& selected() const { return options.at(static_cast<size_t>(value)); }
};

/// One row of the panel; its text is its key and its label.
struct CheatCodeParam {
    CheatCodeType type = CheatCodeType::Button;
    std::function<void(CheatCodeParam&)> action;
    std::string buttonText;
    std::vector<InputParam> inputParams;
    DropdownParam dropdownParam;
    /// Free for the registrant; the panel never reads it.
    std::vector<std::any> extraParameters;
};

/// The developer panel (development builds only): rows of commands that any part of the game
/// registers by their text, filtered by a search text, behind a corner gesture and an access
/// gate. Its resets mark the flag record first, so the data controller's quit-time save does not
/// write the old records back.
class CheatCode : public _BaseBehaviour {
public:
    using Row = std::shared_ptr<CheatCodeParam>;

    static constexpr const char* CMP_DEVICE_HASHED_ID = "CMP_DEVICE_HASHED_ID";
    static constexpr const char* APPLOVIN_VERBOSE_LOGGING = "APPLOVIN_VERBOSE_LOGGING";

    int32_t positionActivate = TopLeft;
    /// Share of the screen height kept free at the top.
    float topOffset = 0;
    engine::Signal<> onCheatCodeOpen;
    engine::Signal<> onCheatCodeClose;
    engine::Signal<> onCheatCodeStateChange;
    bool haveOpenedCheatCode = false;
    /// Field-editor rows currently taken off the panel, by class name.
    std::map<std::string, std::vector<Row>> dictionaryCheatCodeFromObject;

    // --- rows ---
    /// Removes every row with `buttonText`, then appends a new one of `type` and answers it.
    CheatCodeParam& AddCheatCode(CheatCodeType type, const std::string& buttonText);
    void AddCheatCodeButton(const std::string& text, std::function<void(CheatCodeParam&)> action);
    void AddCheatCodeButtonWithInput(const std::string& text, std::function<void(CheatCodeParam&)> action,
                                     std::vector<InputParam> inputs);
    void AddCheatCodeButtonWithDropdown(const std::string& text, std::function<void(CheatCodeParam&)> action,
                                        std::vector<std::string> options, int32_t defaultValue);
    void RemoveCheatCodeButtonByName(const std::string& text);
    /// The first row with that text, or nullptr.
    CheatCodeParam* GetCheatCodeParam(const std::string& text);
    const std::vector<Row>& rows() const { return m_CheatCodeParamList; }
    /// The rows the search text lets through, both compared in lower case.
    std::vector<Row> ShownRows() const;
    /// Runs a row's action as a press does; an error it throws is logged, never passed on.
    void Press(const Row& row);

    /// The field editor over a record with a JSON form: a toggle row, then a row per member
    /// that is a truth value, a number or a text, in the form's order. `read` answers the
    /// record's current form; `write` stores a changed form and answers whether the record took
    /// it as given (a value the member cannot hold changes nothing).
    void AddCheatCodeFromObject(const std::string& className, std::function<std::string()> read,
                                std::function<bool(const std::string&)> write, std::function<void()> onChange);
    /// Puts the class's stored rows back at the end (true), or takes its rows off the panel
    /// into the store (false).
    bool ToggleClassParam(const std::string& className);

    // --- state and gate ---
    ShowCheatCodeState showCheatCodeState() const { return m_ShowCheatCodeState; }
    void SetCheatCodeState(ShowCheatCodeState state);
    /// One release of the primary pointer at (x, y), origin bottom-left, on a w × h screen.
    void PointerReleased(float x, float y, float w, float h);
    /// Grants access when the "PrebuildData" list holds the hub's advertising identifier.
    void GetIDFAList();
    /// The code being typed at the prompt; a match grants access and opens the panel.
    void SetPasswordInput(const std::string& text);
    const std::string& passwordInput() const { return m_PasswordInputEditString; }
    void SetSearch(const std::string& text) { m_InputSearchString = text; }
    bool accessGranted() const { return m_HaveInputPassword; }

    /// Today's code (UTC) from the developer key of this machine.
    static std::string GetOTPPassword();
    /// The six-digit code of a UTC day (days since 1970-01-01) under `key`.
    static std::string CodeOf(int64_t utcDay, const std::string& key);
    /// The developer key: read from the local settings file, generated there on first use.
    static std::string DeveloperKey();

    // --- drawing ---
    /// One GUI pass over a w × h screen: the prompt or the panel, as the state says.
    void OnGUI(engine::ImmediateGui& gui, float w, float h);
    /// The panel's text size: a 27th of the screen width.
    static int FontSize(float w) { return static_cast<int>(w) / 27; }

    // --- resets ---
    /// Empties the whole engine store, commits it and quits.
    void ResetPlayerData();
    /// Empties the stored records but the A/B-test assignment and the service record in one
    /// commit, and quits.
    void ResetPlayerDataWithoutChangeAb();

    /// The module's own rows, and the GUI pass.
    void Awake() override;
    /// The row of the advertisement revenue, once the hub is up.
    void Start() override;
    void OnDestroy() override;
    /// The corner gesture: every release of the primary pointer.
    void Update() override;

private:
    /// A button; a rectangle of width 0 gets the text's width plus 50, centred when x is 0 too.
    bool GuiButton(engine::ImmediateGui& gui, engine::ImmediateGui::Rect rect, const std::string& text,
                   const engine::ImmediateGui::Style& style, float w);
    void DrawPrompt(engine::ImmediateGui& gui, float w, float h);
    void DrawPanel(engine::ImmediateGui& gui, float w, float h);
    void AddModuleRows();

    std::vector<Row> m_CheatCodeParamList;
    int m_GuiPass = 0;
    float m_ScrollY = 0;
    ShowCheatCodeState m_ShowCheatCodeState = ShowCheatCodeState::Hide;
    int32_t m_TestIndex = 0;
    bool m_HaveInputPassword = false;
    std::string m_PasswordInputEditString;
    std::string m_InputSearchString;
    // The game's event system while the panel keeps it off.
    engine::Ref<engine::EventSystem> m_EventSystemOff;
};

}  // namespace Drovik

#endif
