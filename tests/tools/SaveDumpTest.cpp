/*
 * Fills a preference store with a sealed entry, three plain ones of different kinds and one sealed
 * under other settings, then checks the text that SaveDump makes of it: one line per entry, with
 * key, kind and value separated by tabs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/SecureStoreSettings.h"
#include "core/SecurityPrefs.h"
#include "engine/Prefs.h"
#include "tools/SaveDump.h"

using _DrovikModules::SecureStoreSettings;
using _DrovikModules::SecurityPrefs;

TEST(SaveDump, DecodesSecureEntriesAndKeepsPlainOnesAsTheyAre) {
    // An entry sealed under other settings: the game cannot read it, so the dump shows it raw.
    SecureStoreSettings other = *SecureStoreSettings::Default();
    other.cipherPassPhrase = "00000000000000000000000000000000";
    engine::Prefs otherStore;
    SecurityPrefs(otherStore, other).SetString("Other", "hidden");
    const std::string foreignKey = otherStore.Keys().front();
    const std::string foreignRaw = otherStore.GetString(foreignKey);

    engine::Prefs store;
    SecurityPrefs security(store);
    ASSERT_TRUE(security.usable());
    // The value holds a newline, a tab and a backslash. They must come out escaped, or the entry
    // would break its own line and columns.
    security.SetString("PlayerData", "{\"level\":3,\n\"name\":\"a\tb\\c\"}");
    // Taken while the sealed entry is alone in the store, so front() can be no other key.
    const std::string playerKey = store.Keys().front();
    store.SetInt("plain.int", -7);
    store.SetFloat("plain.float", 0.1f);
    store.SetString("plain.text", "not sealed");
    store.SetString(foreignKey, foreignRaw);

    const std::string dump = Drovik::SaveDump::Text(store, security);

    for (const std::string& line : {
             playerKey + "\tsecure\t{\"level\":3,\\n\"name\":\"a\\tb\\\\c\"}\n",
             std::string("plain.int\tint\t-7\n"),
             std::string("plain.float\tfloat\t0.1\n"),
             std::string("plain.text\ttext\tnot sealed\n"),
             foreignKey + "\ttext\t" + foreignRaw + "\n",
         })
        EXPECT_NE(dump.find(line), std::string::npos) << "missing line: " << line << "in:\n" << dump;
    // Five entries, five line ends: nothing is left out or added.
    EXPECT_EQ(std::count(dump.begin(), dump.end(), '\n'), 5) << dump;
}
