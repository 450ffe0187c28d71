/*
 * Runs the developer panel, built only with `TIDEWAR_DEV_TOOLS`: a list of named rows whose
 * actions change the running game. Counted corner releases in `PointerReleased` open either a
 * prompt for the daily code or the panel, and `SetCheatCodeState` makes each change of view and
 * switches the game's UI input off and on. The GUI pass draws the current view, and a row chosen
 * in it runs through `Press` after drawing, where a thrown exception becomes a log line. Rows are
 * shared pointers, so one that is removed during its own action stays alive until the action ends.
 */
#include "tools/CheatCode.h"
#if defined(TIDEWAR_DEV_TOOLS)

#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "state/DataController.h"
#include "core/NumberHelper.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/EventSystem.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/LogSinks.h"
#include "engine/Node.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "modes/Game.h"
#include "services/AdjustAnalyticModule.h"
#include "services/ApplovinModule.h"
#include "services/ModuleController.h"
#include "services/ServicesController.h"
#include "tools/ShowFPS.h"

namespace Drovik {
namespace {

// Works byte by byte. The lambda takes an unsigned char because `tolower` is undefined for
// negative values, which a plain char can hold for bytes above 127.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Text of blanks alone gives the empty string. For "  ab " the first kept index is 2 and the last
// is 3, so the length is 3 + 1 - 2 = 2.
std::string Trimmed(const std::string& text) {
    const char* blank = " \t\r\n";
    const size_t from = text.find_first_not_of(blank);
    if (from == std::string::npos) return {};
    return text.substr(from, text.find_last_not_of(blank) + 1 - from);
}

// The records the keeping reset empties, in this order; the A/B assignment and the service
// record are kept under keys of their own.
constexpr const char* PLAYER_RECORDS[] = {
    "PlayerData",          "TIME_SECRET",       "BATTLE_DATA_SECRET", "SHOP_DATA_SECRET",
    "RESEARCH_DATA_SECRET", "DAILY_QUEST_SAVE_DATA", "DAILY_SPIN_SECRET", "TRAIT_SAVE_DATA",
    "MASTERY_DATA_SECRET", "PROVISION_DATA_SECRET", "ACCESSORIES_SAVE_DATA", "TAP_DAMGE_DATA"};

// A float as a player types it: "0.02", not "0.020000".
std::string NumberText(float value) {
    // `%g` keeps six significant digits, so 1234567 becomes "1.23457e+06"; the result always fits
    // the 32 bytes.
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

// Takes `XDG_CONFIG_HOME` first, then `.config` below `HOME`, then the working folder. A variable
// that is set but empty counts as unset.
std::filesystem::path KeyFile() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    std::filesystem::path folder = config && *config ? std::filesystem::path(config)
                                   : home && *home   ? std::filesystem::path(home) / ".config"
                                                     : std::filesystem::path(".");
    return folder / "tidewar" / "developer-key";
}

}  // namespace

// The text is a row's identity: an older row with the same text is removed first, and the new one
// goes to the end of the list. The returned reference stays good while the list grows, since the
// list holds pointers, but ends with the row.
CheatCodeParam& CheatCode::AddCheatCode(CheatCodeType type, const std::string& buttonText) {
    RemoveCheatCodeButtonByName(buttonText);
    auto row = std::make_shared<CheatCodeParam>();
    row->type = type;
    row->buttonText = buttonText;
    m_CheatCodeParamList.push_back(row);
    return *row;
}

void CheatCode::AddCheatCodeButton(const std::string& text, std::function<void(CheatCodeParam&)> action) {
    AddCheatCode(CheatCodeType::Button, text).action = std::move(action);
}

void CheatCode::AddCheatCodeButtonWithInput(const std::string& text, std::function<void(CheatCodeParam&)> action,
                                            std::vector<InputParam> inputs) {
    CheatCodeParam& row = AddCheatCode(CheatCodeType::ButtonWithInputText, text);
    row.action = std::move(action);
    row.inputParams = std::move(inputs);
}

// `defaultValue` is an index into `options`, not an option's text. The action reads the current
// choice from `dropdownParam` of the row it is given.
void CheatCode::AddCheatCodeButtonWithDropdown(const std::string& text, std::function<void(CheatCodeParam&)> action,
                                               std::vector<std::string> options, int32_t defaultValue) {
    CheatCodeParam& row = AddCheatCode(CheatCodeType::ButtonWithDropdown, text);
    row.action = std::move(action);
    row.dropdownParam.options = std::move(options);
    row.dropdownParam.value = defaultValue;
}

void CheatCode::RemoveCheatCodeButtonByName(const std::string& text) {
    std::erase_if(m_CheatCodeParamList, [&](const Row& row) { return row->buttonText == text; });
}

// Matches the text the row shows now. An action that relabels its row, as "Show FPS" does, makes
// it unfindable under the old text. Null when no row matches.
CheatCodeParam* CheatCode::GetCheatCodeParam(const std::string& text) {
    for (const Row& row : m_CheatCodeParamList)
        if (row->buttonText == text) return row.get();
    return nullptr;
}

// Answers a copy of the row pointers, so a caller can walk it while actions add or remove rows.
// The search ignores case and matches anywhere: "fps" finds "Show FPS".
std::vector<CheatCode::Row> CheatCode::ShownRows() const {
    if (m_InputSearchString.empty()) return m_CheatCodeParamList;
    const std::string search = Lower(m_InputSearchString);
    std::vector<Row> shown;
    for (const Row& row : m_CheatCodeParamList)
        if (Lower(row->buttonText).find(search) != std::string::npos) shown.push_back(row);
    return shown;
}

// The one place where row actions run. Actions report bad input by throwing, and the catch here
// logs the message with the row's text, so the game goes on.
void CheatCode::Press(const Row& row) {
    if (!row || !row->action) return;
    const Row keep = row;  // an action may replace its own row
    try {
        keep->action(*keep);
    } catch (const std::exception& error) {
        engine::Log::Error("CheatCode: \"" + keep->buttonText + "\" failed: " + error.what());
    }
}

// Builds rows from the record's JSON form: a switch for each boolean, an input row for each number
// or text, and one button that hides or shows them together. Both callbacks are copied into the
// rows and must stay callable for as long as the rows exist.
void CheatCode::AddCheatCodeFromObject(const std::string& className, std::function<std::string()> read,
                                       std::function<bool(const std::string&)> write, std::function<void()> onChange) {
    // Registered again: the rows taken off before are stale, the fresh ones take their place.
    dictionaryCheatCodeFromObject.erase(className);
    const std::string toggle = "Toggle " + className + " Params";
    AddCheatCodeButton(toggle, [this, className](CheatCodeParam& row) {
        const bool shown = ToggleClassParam(className);
        row.buttonText = "Toggle " + className + " Params: " + (shown ? "True" : "False");
    });
    using Json = nlohmann::ordered_json;
    // With exceptions turned off, unreadable text parses to a discarded value, which is no object.
    // Only the toggle row is then left.
    const Json form = Json::parse(read(), nullptr, false);
    if (!form.is_object()) return;
    // Sets one member in the record's current form; false when the record does not keep it as given.
    auto set = [read, write](const std::string& field, const Json& value) {
        // The text from before is kept for undoing. The member is replaced in the whole record,
        // written, and read back: if 0 is given to a member that the record raises to 1, the
        // comparison fails and the old text is written again.
        const std::string before = read();
        Json now = Json::parse(before, nullptr, false);
        if (!now.is_object()) return false;
        now[field] = value;
        if (!write(now.dump())) return false;
        const Json after = Json::parse(read(), nullptr, false);
        if (after.is_object() && after.contains(field) && after[field] == value) return true;
        write(before);  // the member could not hold it: as it was
        return false;
    };
    // The ordered JSON type keeps the record's member order, so the rows follow it. Arrays,
    // objects and nulls get no row.
    for (const auto& [field, value] : form.items()) {
        const std::string name = className + "/" + field;
        if (value.is_boolean()) {
            auto label = [className, field](bool v) { return className + "/" + field + ": " + (v ? "True" : "False"); };
            AddCheatCodeButton(label(value.get<bool>()), [set, read, field, label, onChange](CheatCodeParam& row) {
                // Reads the present value instead of the one from registration, so a change made
                // elsewhere is flipped correctly. A missing member counts as false and becomes
                // true.
                const Json now = Json::parse(read(), nullptr, false);
                const bool flipped = !(now.is_object() && now.value(field, false));
                if (!set(field, flipped)) throw std::invalid_argument(field + " does not take " + (flipped ? "true" : "false"));
                row.buttonText = label(flipped);
                if (onChange) onChange();
            });
        } else if (value.is_number() || value.is_string()) {
            const bool isText = value.is_string();
            // The kind is fixed by the value at registration. A member that held 5 refuses "2.5"
            // and also "1e3", which JSON reads as a floating number; a member that held 2.5
            // accepts "3".
            const bool isWhole = value.is_number_integer();
            AddCheatCodeButtonWithInput(
                name,
                [set, field, isText, isWhole, onChange](CheatCodeParam& row) {
                    const std::string text = row.inputParams.at(0).value;
                    // A text member takes the input as it is, without quotes; a number goes
                    // through the JSON parser, where bad text fails the kind test below.
                    Json parsed = isText ? Json(text) : Json::parse(text, nullptr, false);
                    if (!isText && (!parsed.is_number() || (isWhole && !parsed.is_number_integer())))
                        throw std::invalid_argument("\"" + text + "\" is not a number of " + field + "'s kind");
                    if (!set(field, parsed)) throw std::invalid_argument(field + " cannot hold \"" + text + "\"");
                    if (onChange) onChange();
                },
                {InputParam{"", isText ? value.get<std::string>() : value.dump()}});
        }
    }
}

// Whether rows are stored for the class is the whole state: stored rows are put back and true is
// returned, otherwise the class's rows are taken off and false is returned. Rows put back go to
// the end of the list.
bool CheatCode::ToggleClassParam(const std::string& className) {
    std::vector<Row>& stored = dictionaryCheatCodeFromObject[className];
    if (!stored.empty()) {
        m_CheatCodeParamList.insert(m_CheatCodeParamList.end(), stored.begin(), stored.end());
        stored.clear();
        return true;
    }
    // The slash keeps a class "Ship" from taking the rows of "ShipExp". It also leaves the toggle
    // button in the list, as its text begins with "Toggle".
    const std::string prefix = className + "/";
    std::erase_if(m_CheatCodeParamList, [&](const Row& row) {
        if (row->buttonText.rfind(prefix, 0) != 0) return false;
        // Copying the pointer before the list drops it keeps the row with its input text and
        // action.
        stored.push_back(row);
        return true;
    });
    return false;
}

// Every change of view goes through here. The new state is stored before listeners run, so they
// read the new one.
void CheatCode::SetCheatCodeState(ShowCheatCodeState state) {
    const ShowCheatCodeState old = m_ShowCheatCodeState;
    m_ShowCheatCodeState = state;
    onCheatCodeStateChange.Invoke();
    engine::EventSystem* events = engine::EventSystem::current(world());
    if (state == ShowCheatCodeState::Hide) {
        // Switches on the very system that was switched off, even if another has become current
        // since. Nothing is remembered when Hide comes without an open view.
        if (engine::EventSystem* off = m_EventSystemOff.get()) off->SetEnabled(true);
        m_EventSystemOff = nullptr;
        // Runs at every Hide, also when the view was hidden already, so listeners must accept
        // repeated calls.
        onCheatCodeClose.Invoke();
    }
    // True only when leaving the hidden state. Going on from the prompt to the panel neither
    // reports a second opening nor switches input off again.
    if (state != old && old == ShowCheatCodeState::Hide) {
        haveOpenedCheatCode = true;
        // The game's own UI takes no input while the prompt or the panel is up.
        if (events) {
            events->SetEnabled(false);
            m_EventSystemOff = events;
        }
        onCheatCodeOpen.Invoke();
    }
}

// Counts releases in the enabled corners; y grows upward here. With w = 1000, h = 2000 and
// `topOffset` 0, the top left corner is x below 200 and y above 1600.
void CheatCode::PointerReleased(float x, float y, float w, float h) {
    const bool top = y > (0.8f - topOffset) * h, bottom = y < 0.2f * h;
    const bool left = x < 0.2f * w, right = x > 0.8f * w;
    const bool corner = ((positionActivate & TopLeft) && top && left) || ((positionActivate & TopRight) && top && right) ||
                        ((positionActivate & BotLeft) && bottom && left) ||
                        ((positionActivate & BotRight) && bottom && right);
    // One release elsewhere starts the count again, so ordinary play does not add up to an
    // opening.
    if (!corner) {
        m_TestIndex = 0;
        return;
    }
    // `n` is the count before this release: 2 means the third in a row and 7 the eighth. The third
    // is enough in the editor or once access has been given; otherwise it takes the eighth.
    const int32_t n = m_TestIndex++;
    const bool granted = m_HaveInputPassword || world().application().isEditor;
    if (!((n == 2 && granted) || n == 7)) {
        // A corner release short of the needed count closes an open view, unless access has been
        // given.
        if (!m_HaveInputPassword) SetCheatCodeState(ShowCheatCodeState::Hide);
        return;
    }
    m_TestIndex = 0;
    ServicesController* services = Services();
    if (services && !services->IsHaveIDFA()) services->RequestUserIdfa();
    if (granted) {
        SetCheatCodeState(ShowCheatCodeState::ShowCheatCode);
        return;
    }
    // The prompt must come first: `GetIDFAList` may replace it with the panel at once, and in the
    // opposite order the prompt would cover that panel.
    SetCheatCodeState(ShowCheatCodeState::ShowPasswordInput);
    GetIDFAList();
}

// Opens the panel without a code when the device's identifier is in the bundled list. A missing
// list is passed over silently, one that is no JSON array is logged, and entries that are not
// strings are skipped.
void CheatCode::GetIDFAList() {
    if (world().application().isEditor) return;
    auto text = engine::Resources::LoadText("PrebuildData");
    if (!text) return;
    const auto list = nlohmann::json::parse(*text, nullptr, false);
    if (!list.is_array()) {
        engine::Log::Error("CheatCode: PrebuildData is not a list of identifiers");
        return;
    }
    ServicesController* services = Services();
    if (!m_HaveInputPassword && services && services->IsHaveIDFA())
        for (const auto& id : list)
            if (id.is_string() && id.get<std::string>() == services->UserIDFA()) m_HaveInputPassword = true;
    if (m_HaveInputPassword) SetCheatCodeState(ShowCheatCodeState::ShowCheatCode);
}

// Called by the prompt at each GUI pass, so the panel opens as soon as the typed code is complete.
// The code is worked out anew each time, which lets a change of day count at once.
void CheatCode::SetPasswordInput(const std::string& text) {
    m_PasswordInputEditString = text;
    if (Lower(Trimmed(text)) != GetOTPPassword()) return;
    m_HaveInputPassword = true;
    SetCheatCodeState(ShowCheatCodeState::ShowCheatCode);
}

// Signs the day number, written as decimal text, with HMAC-SHA256. The same day and key always
// give the same code, so it can be worked out elsewhere from those two.
std::string CheatCode::CodeOf(int64_t utcDay, const std::string& key) {
    const std::string day = std::to_string(utcDay);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(day.data()),
         day.size(), digest, &size);
    // The dynamic truncation of one-time passwords: 31 bits from an offset the digest picks.
    const unsigned offset = digest[size - 1] & 0x0f;
    // The digest has 32 bytes and the offset is at most 15, so the four bytes end at index 18 or
    // lower. The mask 0x7f clears the top bit, leaving 31 bits.
    const uint32_t bits = (static_cast<uint32_t>(digest[offset] & 0x7f) << 24) | (digest[offset + 1] << 16) |
                          (digest[offset + 2] << 8) | digest[offset + 3];
    char code[8];
    // Zeros on the left keep six digits: a remainder of 42 gives "000042". With the terminator
    // that takes 7 of the 8 bytes.
    std::snprintf(code, sizeof code, "%06u", bits % 1000000);
    return code;
}

// Answers the first line of the key file if it has at least 32 characters; otherwise makes a new
// key and stores it for later calls. An empty answer means that no key could be made or kept.
std::string CheatCode::DeveloperKey() {
    const std::filesystem::path file = KeyFile();
    {
        std::ifstream in(file);
        std::string key;
        if (in && std::getline(in, key) && key.size() >= 32) return key;
    }
    // 32 random bytes become 64 hex characters, well past the minimum length tested when the file
    // is read back.
    unsigned char bytes[32];
    if (RAND_bytes(bytes, sizeof bytes) != 1) {
        engine::Log::Error("CheatCode: no random bytes for a developer key; the daily code is refused");
        return {};
    }
    std::string key;
    char hex[3];
    for (unsigned char b : bytes) {
        std::snprintf(hex, sizeof hex, "%02x", b);
        key += hex;
    }
    std::error_code error;
    // The error is not tested here, because a folder that could not be made shows up as a failed
    // write below.
    std::filesystem::create_directories(file.parent_path(), error);
    {
        std::ofstream out(file, std::ios::trunc);
        out << key << '\n';
        if (!out) {
            engine::Log::Error("CheatCode: the developer key cannot be kept; the daily code is refused");
            return {};
        }
    }
    chmod(file.c_str(), S_IRUSR | S_IWUSR);
    return key;
}

std::string CheatCode::GetOTPPassword() {
    const std::string key = DeveloperKey();
    // Without a key no text matches: a code has six digits.
    if (key.empty()) return "no code";
    engine::World* world = engine::World::Current();
    // Without a current world the epoch itself is taken, which makes the day number 0.
    const int64_t utc = world ? world->clock().UtcTicks() : engine::UNIX_EPOCH_TICKS;
    // Whole UTC days since the epoch: 36 hours after it gives day 1. The code therefore changes at
    // midnight UTC, not local midnight.
    return CodeOf((utc - engine::UNIX_EPOCH_TICKS) / (engine::TICKS_PER_SECOND * 86400), key);
}

void CheatCode::Awake() {
    AddModuleRows();
    // The listener captures `this`, so its handle is kept and `OnDestroy` removes it before the
    // object goes.
    m_GuiPass = engine::ImmediateGui::Passes(world()).AddListener([this](engine::ImmediateGui& gui) {
        OnGUI(gui, static_cast<float>(world().screen().width), static_cast<float>(world().screen().height));
    });
}

// The row shows the present value as its starting text, so it is added only when the services
// controller exists. The action looks the controller up again at each press instead of holding
// this pointer.
void CheatCode::Start() {
    ServicesController* services = Services();
    if (!services) return;
    AddCheatCodeButtonWithInput(
        "Set Rev all ad",
        [](CheatCodeParam& row) {
            float value = 0;
            if (!NumberHelper::TryParseFloat(row.inputParams.at(0).value, value))
                throw std::invalid_argument("\"" + row.inputParams.at(0).value + "\" is not a number");
            if (ServicesController* hub = Services()) hub->SetRevAllAd(value);
        },
        {InputParam{"", NumberText(services->GetRevAllAd())}});
}

// Adds the rows that need no record. Closures that use `world()` capture this object, while the
// others look up what they need at the press.
void CheatCode::AddModuleRows() {
    AddCheatCodeButton("Show FPS", [this](CheatCodeParam& row) {
        ModuleController* root = ModuleController::instance();
        ShowFPS* fps = root ? root->node()->GetComponentInChildren<ShowFPS>(true) : nullptr;
        if (!fps) throw std::runtime_error("no frame-rate display below the module");
        const bool show = !fps->node()->activeSelf();
        fps->node()->SetActive(show);
        // The text names what the next press will do, so it reads "Hide FPS" while the display is
        // on.
        row.buttonText = show ? "Hide FPS" : "Show FPS";
    });
    AddCheatCodeButton("Toggle Debug Log", [this](CheatCodeParam& row) {
        engine::LogSinks& sinks = world().logSinks();
        // Only a filter at Warning is widened to Log; any other setting is narrowed to Warning.
        // The choice is also stored as 1 or 0 under the module's log key.
        const bool all = sinks.filter() == engine::LogKind::Warning;
        sinks.SetFilter(all ? engine::LogKind::Log : engine::LogKind::Warning);
        row.buttonText = std::string("Debug Log: ") + (all ? "enabled" : "disabled");
        world().prefs().SetInt(ModuleController::LOG_ENABLED_KEY, all ? 1 : 0);
    });
    AddCheatCodeButtonWithInput(
        "Time Scale",
        [](CheatCodeParam& row) {
            float value = 0;
            // Zero is accepted; text that is no number and negative values are refused.
            if (!NumberHelper::TryParseFloat(row.inputParams.at(0).value, value) || value < 0)
                throw std::invalid_argument("\"" + row.inputParams.at(0).value + "\" is not a time scale");
            engine::Time::SetTimeScale(value, "CheatCode");
        },
        {InputParam{"", "2"}});
    AddCheatCodeButton("RESET Player Data!!!!!", [this](CheatCodeParam&) { ResetPlayerData(); });
    AddCheatCodeButtonWithDropdown(
        "Force Crash!!!!!",
        [](CheatCodeParam& row) {
            // Both ways end the process. `terminate` throws nothing, so the catch in `Press` does
            // not stop it.
            if (row.dropdownParam.value == 0) std::abort();
            std::terminate();
        },
        {"Abort", "FatalError"}, 0);
    AddCheatCodeButtonWithDropdown(
        "Create Exception!!!!!",
        [](CheatCodeParam& row) {
            // These exceptions end in the catch of `Press` and appear as log lines. Index 0 takes
            // the default case.
            switch (row.dropdownParam.value) {
                case 1: throw std::out_of_range("Cheat Code Exception: index out of range");
                // A null reference reported as one, without reading through a null pointer.
                case 2: throw std::logic_error("Cheat Code Exception: null reference");
                default: throw std::runtime_error("Cheat Code Exception");
            }
        },
        {"Exception", "OutOfRange", "Null"}, 0);
    AddCheatCodeButton("RESET Player Data but same AB test", [this](CheatCodeParam&) { ResetPlayerDataWithoutChangeAb(); });
    // Switches kept in the raw store that the services read when they start.
    auto flip = [this](const std::string& name, const char* key) {
        auto label = [name](int32_t v) { return name + std::to_string(v); };
        AddCheatCodeButton(label(world().prefs().GetInt(key, 0) != 0), [this, key, label](CheatCodeParam& row) {
            const int32_t value = world().prefs().GetInt(key, 0) != 0 ? 0 : 1;
            world().prefs().SetInt(key, value);
            row.buttonText = label(value);
        });
    };
    flip("Applovin Verbose Log: ", ApplovinModule::APPLOVIN_VERBOSE_LOGGING);
    for (auto [text, event] : {std::pair{"Set count inter ad", "show_full_ad"}, std::pair{"Set count reward ad", "show_reward_ad"}}) {
        const std::string key = std::string("EventCount.") + event;
        AddCheatCodeButtonWithInput(
            text,
            [this, key](CheatCodeParam& row) {
                const std::string& input = row.inputParams.at(0).value;
                int32_t value = 0;
                auto [end, error] = std::from_chars(input.data(), input.data() + input.size(), value);
                // The whole text must be used up: "12a" stops at the letter and is refused, as are
                // an empty text and a value beyond 32 bits.
                if (error != std::errc() || end != input.data() + input.size())
                    throw std::invalid_argument("\"" + input + "\" is not a whole number");
                world().prefs().SetInt(key, value);
            },
            {InputParam{"", std::to_string(world().prefs().GetInt(key, 0))}});
    }
    AddCheatCodeButtonWithInput(
        "Set CMP Hashed Id", [this](CheatCodeParam& row) { world().prefs().SetString(CMP_DEVICE_HASHED_ID, row.inputParams.at(0).value); },
        {InputParam{"", "test_id"}});
    AddCheatCodeButton("Applovin Mediation Debugger", [](CheatCodeParam&) {
        engine::Log::Warning("CheatCode: the simulated mediation has no debugging screen");
    });
    flip("Adjust Sandbox: ", AdjustAnalyticModule::ADJUST_SANDBOX);
}

void CheatCode::OnDestroy() { engine::ImmediateGui::Passes(world()).RemoveListener(m_GuiPass); }

// Passes on only the release of mouse button 0, together with the present screen size, so the
// corners follow a resize.
void CheatCode::Update() {
    if (!engine::Input::GetMouseButtonUp(0)) return;
    const engine::Vector3 at = engine::Input::mousePosition();
    PointerReleased(at.x, at.y, static_cast<float>(world().screen().width), static_cast<float>(world().screen().height));
}

// A width of 0 asks for the text's width plus 50, and an x of 0 then centres the button. For w =
// 1080 and a text 150 wide, the width is 200 and x is 540 - 100 = 440.
bool CheatCode::GuiButton(engine::ImmediateGui& gui, engine::ImmediateGui::Rect rect, const std::string& text,
                          const engine::ImmediateGui::Style& style, float w) {
    if (rect.width == 0) {
        rect.width = gui.TextWidth(text, style.fontSize) + 50;
        if (rect.x == 0) rect.x = static_cast<float>(static_cast<int>(w / 2)) - rect.width / 2;
    }
    return gui.Button(rect, text, style);
}

void CheatCode::OnGUI(engine::ImmediateGui& gui, float w, float h) {
    if (m_ShowCheatCodeState == ShowCheatCodeState::ShowPasswordInput) DrawPrompt(gui, w, h);
    else if (m_ShowCheatCodeState == ShowCheatCodeState::ShowCheatCode) DrawPanel(gui, w, h);
}

void CheatCode::DrawPrompt(engine::ImmediateGui& gui, float w, float h) {
    const float t = topOffset * h;
    const engine::ImmediateGui::Style button{FontSize(w)};
    const float b = 2.0f * static_cast<float>(FontSize(w));
    // A transparent button from a quarter of the height downward closes the prompt when that area
    // is tapped.
    engine::ImmediateGui::Style invisible = button;
    invisible.transparent = true;
    if (gui.Button({0, t + 0.25f * h, w, 0.75f * h}, "", invisible)) {
        SetCheatCodeState(ShowCheatCodeState::Hide);
        return;
    }
    const engine::ImmediateGui::Rect field{(w - w / 2) / 2, t + 50, w / 2, 300};
    std::string typed = m_PasswordInputEditString;
    gui.TextField(field, typed, button);
    SetPasswordInput(typed);
    // The typed text may just have opened the panel. Going on would let "Send" hide it again in
    // the same pass.
    if (m_ShowCheatCodeState != ShowCheatCodeState::ShowPasswordInput) return;
    // "Send" only closes the prompt: the text was already tested above, and reaching this line
    // means it did not match.
    if (GuiButton(gui, {0, field.y + field.height + b / 2, 0, b}, "Send", button, w))
        SetCheatCodeState(ShowCheatCodeState::Hide);
}

void CheatCode::DrawPanel(engine::ImmediateGui& gui, float w, float h) {
    using Rect = engine::ImmediateGui::Rect;
    using Style = engine::ImmediateGui::Style;
    const int font = FontSize(w);
    const float t = topOffset * h;
    const float b = 2.0f * static_cast<float>(font);
    const Style button{font};
    Style label{font};
    Style dropdown{font, engine::Color::white(), true};
    Style selected{font, engine::Color(0, 1, 1, 1), true};
    gui.Box({0, 0, w, h}, engine::Color(0, 0, 0, 0.5f));
    if (GuiButton(gui, {20, t + 20, 0, b}, "Close", button, w)) {
        SetCheatCodeState(ShowCheatCodeState::Hide);
        return;
    }
    // The field edits the search text in place, before the rows are picked, so the filter applies
    // in the same pass.
    gui.TextField({w - 320, t + 20, 300, b}, m_InputSearchString, button);
    gui.Label({w - 470, t + 20, 150, b}, "Search", label);

    // A press may change the rows: the pass works on the ones shown when it began.
    const std::vector<Row> shown = ShownRows();
    const float top = t + 0.1f * h;
    // A row takes 1.2 button heights, and seven spare rows are added below the last. With b = 80
    // and 20 rows that is 27 × 96 = 2592, unless the view itself is taller.
    const float content = std::max(0.9f * h, 1.2f * b * static_cast<float>(shown.size() + 7));
    gui.BeginScrollView({0, top, w, 0.9f * h}, content, m_ScrollY, 0.05f * w);
    // The choice is only noted while drawing and run at the end, so an action cannot change a row
    // that is still being drawn.
    Row pressed;
    Row openList;
    Rect openRect;
    for (size_t i = 0; i < shown.size(); ++i) {
        CheatCodeParam& row = *shown[i];
        const float y = top + 1.2f * b * static_cast<float>(i);
        if (row.type == CheatCodeType::Button) {
            if (GuiButton(gui, {0, y, 0, b}, row.buttonText, button, w)) pressed = shown[i];
        } else if (row.type == CheatCodeType::ButtonWithInputText) {
            // `d` divides the row: inputs lie to its left and the button to its right. Two or more
            // inputs move it from half to two thirds of the width.
            float d = row.inputParams.size() < 2 ? w / 2 : 2 * w / 3;
            if (GuiButton(gui, {d + 10, y, 0, b}, row.buttonText, button, w)) pressed = shown[i];
            float labels = 0;
            for (const InputParam& input : row.inputParams) labels += gui.TextWidth(input.label + ": ", font);
            const float n = static_cast<float>(std::max<size_t>(1, row.inputParams.size()));
            // Filled from the right: the last input ends at `d`, and `d` then moves left past each
            // field and its label. The test before the decrement lets the unsigned index reach 0
            // and stop there.
            for (size_t k = row.inputParams.size(); k-- > 0;) {
                InputParam& input = row.inputParams[k];
                const float field = std::min(w / 4, (d - labels) / n);
                const float labelWidth = gui.TextWidth(input.label + ": ", font);
                gui.TextField({d - field, y, field, b}, input.value, button);
                d -= field + labelWidth;
                if (!input.label.empty()) gui.Label({d, y, labelWidth, b}, input.label + ": ", label);
            }
        } else {
            DropdownParam& list = row.dropdownParam;
            float widest = 0;
            for (const std::string& option : list.options)
                widest = std::max(widest, gui.TextWidth(list.options.size() > 10 ? option + "000" : option, font));
            // At least three button heights wide, but the cap of 0.45 of the screen width wins
            // over both that and the text.
            const float width = std::min(std::max(widest, 3 * b), 0.45f * w);
            // An index outside the options shows an empty button instead of reading past the list.
            const std::string shownText = list.isShowOption ? "Close"
                                          : list.value >= 0 && static_cast<size_t>(list.value) < list.options.size()
                                              ? list.selected()
                                              : "";
            if (GuiButton(gui, {w / 2, y, width, b}, shownText, dropdown, w)) list.isShowOption = !list.isShowOption;
            const std::string text = row.buttonText + ": ";
            const float textWidth = gui.TextWidth(text, font);
            gui.Label({w / 2 - textWidth, y, textWidth, b}, text, label);
            if (list.isShowOption) {
                // Only one list is drawn in a pass: if several rows are open, the lowest one wins.
                openList = shown[i];
                // The list is drawn after the scroll view ends, so the scroll distance is taken
                // off here: with y = 1200, b = 80 and a scroll of 300 it starts at 980.
                openRect = {w / 2, y + b - m_ScrollY, width, b};
            }
        }
    }
    gui.EndScrollView();
    // The open option list floats over the rows, below its button.
    if (openList) {
        DropdownParam& list = openList->dropdownParam;
        const float item = 0.9f * b;
        // Up to ten options are shown at full length; a longer list keeps a ten-option window and
        // scrolls, with its position stored in the row.
        const size_t visible = std::min<size_t>(10, list.options.size());
        const Rect window{openRect.x, openRect.y, openRect.width, item * static_cast<float>(visible)};
        gui.Box(window, engine::Color(0.1f, 0.1f, 0.1f, 0.95f));
        const bool scrolls = list.options.size() > 10;
        if (scrolls)
            gui.BeginScrollView(window, item * static_cast<float>(list.options.size()), list.scrollViewY, 0.05f * w);
        for (size_t k = 0; k < list.options.size(); ++k) {
            const Style& style = static_cast<int32_t>(k) == list.value ? selected : dropdown;
            if (gui.Button({window.x, window.y + item * static_cast<float>(k), window.width, item}, list.options[k], style)) {
                list.isShowOption = false;
                list.value = static_cast<int32_t>(k);
                // A dropdown's action runs when an option is picked, not when its button opens the
                // list; picking the present option runs it again. This choice replaces a row
                // button noted earlier in the pass.
                pressed = openList;
            }
        }
        if (scrolls) gui.EndScrollView();
    }
    // Runs last, with all drawing done and both scroll views ended. The shared pointer keeps the
    // row even if its action removes it.
    if (pressed) Press(pressed);
}

// Empties the whole preference store, including the switches and ad counters that the rows above
// keep there, then quits. The reset flag is set first, so it already holds while the game shuts
// down.
void CheatCode::ResetPlayerData() {
    Game()->isDebugReset = true;
    world().prefs().DeleteAll();
    world().prefs().Save();
    world().application().Quit();
}

// Without a services controller nothing has been changed yet: the flag is set only after that
// test, and the game goes on.
void CheatCode::ResetPlayerDataWithoutChangeAb() {
    ServicesController* services = Services();
    if (!services) {
        engine::Log::Error("CheatCode: no ServicesController registered; the records are kept");
        return;
    }
    Game()->isDebugReset = true;
    auto store = services->DataSecure();
    // Writes an empty text under each listed key and leaves the other keys alone. A new player
    // record that this reset should clear must be added to `PLAYER_RECORDS`.
    for (const char* key : PLAYER_RECORDS) store->SetString(key, "");
    store->Save();
    world().application().Quit();
}

}  // namespace Drovik

#endif
