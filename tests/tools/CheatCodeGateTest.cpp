// The developer panel's gate and rows (development builds only).
#if defined(TIDEWAR_DEV_TOOLS)
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "core/JsonFields.h"
#include "core/JsonTextModule.h"
#include "engine/Clock.h"
#include "engine/ManualClock.h"
#include "engine/World.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "tools/CheatCode.h"

using namespace Drovik;

namespace {

// The screen size passed with each release. The tests use y = 950 of 960 for the top, so y grows
// upwards.
constexpr float W = 540, H = 960;
constexpr int64_t DAY = engine::TICKS_PER_SECOND * 86400;

// A cheat panel in a world of its own, with a fixed clock and a private configuration folder.
struct Panel {
    Panel() {
        // Set before the component is made, so that whatever it keeps under the configuration home
        // lands in the temporary folder and not in the user's own.
        setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
        // One hour into day 20000 since the Unix epoch, which makes 19999 the day number of
        // yesterday's code.
        clock->SetNow(engine::UNIX_EPOCH_TICKS + 20000 * DAY + 3600 * engine::TICKS_PER_SECOND, 0);
        cheat = world.CreateNode("Cheat")->AddComponent<CheatCode>();
    }
    // Runs before the members are destroyed, so the variable is gone by the time its folder is
    // removed.
    ~Panel() { unsetenv("XDG_CONFIG_HOME"); }
    void Taps(int n, float x, float y) {
        for (int i = 0; i < n; ++i) cheat->PointerReleased(x, y, W, H);
    }
    // Declared first because the constructor needs its path; the world likewise needs the clock,
    // and the log needs the world.
    TempFolder config;
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    engine::World world{clock};
    LogCapture log{world};
    CheatCode* cheat = nullptr;
};

std::vector<std::string> Texts(const std::vector<CheatCode::Row>& rows) {
    std::vector<std::string> texts;
    for (const auto& row : rows) texts.push_back(row->buttonText);
    return texts;
}

// The last `n` rows' texts: the module's own rows come first.
std::vector<std::string> Last(const std::vector<CheatCode::Row>& rows, size_t n) {
    std::vector<std::string> texts = Texts(rows);
    // Taking the smaller number keeps the iterator in range: asking for 4 of 2 texts returns both.
    texts.erase(texts.begin(), texts.end() - static_cast<std::ptrdiff_t>(std::min(n, texts.size())));
    return texts;
}

// One field of each kind the editor test handles: a flag, a number and a text.
struct Record {
    bool flag = false;
    int32_t count = 3;
    std::string bonus = "0";
    DROVIK_JSON_FIELDS(Record, flag, count, bonus)
};

}  // namespace

TEST(CheatCodeGate, TheEighthTopLeftReleaseOpensThePromptAndTodaysCodeThePanel) {
    Panel p;
    p.Taps(5, 10, 950);
    p.Taps(1, 270, 480);  // elsewhere: the count starts again
    // Twelve corner taps in all by now, yet the panel stays hidden, because the tap in the middle
    // threw away the first five.
    p.Taps(7, 10, 950);
    EXPECT_EQ(p.cheat->showCheatCodeState(), ShowCheatCodeState::Hide);
    p.Taps(1, 530, 950);  // top right does not count
    p.Taps(1, 10, 950);
    EXPECT_EQ(p.cheat->showCheatCodeState(), ShowCheatCodeState::Hide) << "the count restarted at the top-right tap";
    // With the single tap before it this makes eight in a row, counted from the top-right tap.
    p.Taps(7, 10, 950);
    EXPECT_EQ(p.cheat->showCheatCodeState(), ShowCheatCodeState::ShowPasswordInput);

    const std::string today = CheatCode::GetOTPPassword();
    ASSERT_EQ(today.size(), 6u);
    const std::string key = CheatCode::DeveloperKey();
    const std::string yesterday = CheatCode::CodeOf(20000 - 1, key);
    // Stops the test if the two codes happen to be equal, since the next check would then mean
    // nothing.
    ASSERT_NE(yesterday, today);
    p.cheat->SetPasswordInput(yesterday);
    EXPECT_FALSE(p.cheat->accessGranted()) << "yesterday's code";
    p.cheat->SetPasswordInput("  " + today + " \t");
    EXPECT_TRUE(p.cheat->accessGranted()) << "spaces around today's code";
    EXPECT_EQ(p.cheat->showCheatCodeState(), ShowCheatCodeState::ShowCheatCode);
    // Looks through all the lines logged so far, covering both the refused and the accepted
    // attempt.
    for (const auto& line : p.log.lines) EXPECT_EQ(line.text.find(key), std::string::npos) << "the key is never logged";

    p.cheat->SetCheatCodeState(ShowCheatCodeState::Hide);
    // Hiding the panel does not take back the access: three taps bring it up again, with no
    // prompt.
    p.Taps(3, 10, 950);
    EXPECT_EQ(p.cheat->showCheatCodeState(), ShowCheatCodeState::ShowCheatCode) << "once granted, the third tap";
    EXPECT_EQ(CheatCode::DeveloperKey(), key) << "generated once, then read back";
}

TEST(CheatCodeGate, RowsReplaceByTextFilterInAnyCaseAndTheFieldEditorTogglesWithoutStaleRows) {
    Panel p;
    int pressed = 0;
    p.cheat->AddCheatCodeButton("Add Gold", [&](CheatCodeParam&) { ++pressed; });
    p.cheat->AddCheatCodeButton("Add Gem", {});
    // Has the text of the first button, so it takes that one's place; the later press gives 10,
    // where the first action would have given 1.
    p.cheat->AddCheatCodeButton("Add Gold", [&](CheatCodeParam&) { pressed += 10; });
    EXPECT_EQ(Last(p.cheat->rows(), 2), (std::vector<std::string>{"Add Gem", "Add Gold"})) << "moved to the end";
    const size_t rows = p.cheat->rows().size();
    p.cheat->AddCheatCodeButton("Show FPS", {});
    // An unchanged count shows that a row with this text was there already.
    EXPECT_EQ(p.cheat->rows().size(), rows) << "the module's own row replaced";
    EXPECT_EQ(Last(p.cheat->rows(), 1), std::vector<std::string>{"Show FPS"});
    p.cheat->SetSearch("rEsEt");
    EXPECT_EQ(Texts(p.cheat->ShownRows()),
              (std::vector<std::string>{"RESET Player Data!!!!!", "RESET Player Data but same AB test"}));
    p.cheat->SetSearch("gOLD");
    EXPECT_EQ(Texts(p.cheat->ShownRows()), (std::vector<std::string>{"Add Gold"}));
    p.cheat->Press(p.cheat->ShownRows()[0]);
    EXPECT_EQ(pressed, 10);
    p.cheat->SetSearch("");

    auto record = std::make_shared<Record>();
    int changes = 0;
    _DrovikModules::JsonTextModule json;
    // Registers the record with three functions: one writes it as JSON, one reads it back, and one
    // is told of changes.
    auto edit = [&] {
        p.cheat->AddCheatCodeFromObject(
            "Record", [&] { return json.ToJson(*record); },
            [&](const std::string& text) {
                auto read = json.FromJson<Record>(text);
                // Text that cannot be read leaves the record as it was, and the false result
                // reports the refusal.
                if (read) *record = *read;
                return bool(read);
            },
            [&] { ++changes; });
    };
    edit();
    EXPECT_EQ(Last(p.cheat->rows(), 4),
              (std::vector<std::string>{"Toggle Record Params", "Record/flag: False", "Record/count", "Record/bonus"}));
    auto row = [&](const std::string& text) {
        for (const auto& r : p.cheat->rows())
            if (r->buttonText == text) return r;
        // An empty row stands for "not found", so the checks below can test the result as a
        // condition.
        return CheatCode::Row();
    };
    // A flag's row carries its value in its text, so pressing it also renames it, from "False" to
    // "True".
    p.cheat->Press(row("Record/flag: False"));
    EXPECT_TRUE(record->flag);
    EXPECT_TRUE(row("Record/flag: True"));
    row("Record/count")->inputParams[0].value = "12x";
    p.cheat->Press(row("Record/count"));
    // Well-formed, but above the `int32_t` limit of 2147483647, so it tests the range where "12x"
    // tests the syntax.
    row("Record/count")->inputParams[0].value = "99999999999";
    p.cheat->Press(row("Record/count"));
    EXPECT_EQ(record->count, 3) << "a bad number changes nothing";
    row("Record/count")->inputParams[0].value = "12";
    p.cheat->Press(row("Record/count"));
    EXPECT_EQ(record->count, 12);
    // The flag and the accepted 12 count; the two refused numbers do not.
    EXPECT_EQ(changes, 2);

    p.cheat->Press(row("Toggle Record Params"));
    EXPECT_FALSE(row("Record/count")) << "taken off";
    // Changed behind the editor's back, so that rows kept from before would still show 12.
    record->count = 40;
    edit();  // the panel opens again: fresh rows, and the stored ones are dropped
    p.cheat->Press(row("Toggle Record Params"));
    // The first press took the rows off and added ": False" to the toggle's text; this one brings
    // them back.
    p.cheat->Press(row("Toggle Record Params: False"));
    ASSERT_TRUE(row("Record/count"));
    EXPECT_EQ(row("Record/count")->inputParams[0].value, "40") << "current values, no stale rows";
    // Counted by hand because `row` stops at the first match and would not notice a duplicate.
    int counts = 0;
    for (const auto& r : p.cheat->rows()) counts += r->buttonText == "Record/count";
    EXPECT_EQ(counts, 1);
}

#endif
