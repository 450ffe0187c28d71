// A build that can ship carries none of the developer tools: neither the panel's texts in the
// executable nor a developer option on its command line. A development build has both, which
// shows the texts looked for are the ones the tools use.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "support/GameBinary.h"

namespace {

#if defined(TIDEWAR_DEV_TOOLS)
constexpr bool DEVELOPER_BUILD = true;
#else
constexpr bool DEVELOPER_BUILD = false;
#endif

std::string Help() {
    std::string out;
    FILE* pipe = popen((GameCommand() + "--help 2>&1").c_str(), "r");
    if (!pipe) return out;
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe)) out += buffer.data();
    pclose(pipe);
    return out;
}

}  // namespace

TEST(DeveloperToolsBuild, TheExecutableHoldsThePanelsTextsAndOptionsOnlyInADevelopmentBuild) {
    std::ifstream in(TIDEWAR_BINARY_DIR "/tidewar", std::ios::binary);
    ASSERT_TRUE(in);
    const std::string binary((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const char* panelTexts[] = {"RESET Player Data but same AB test", "Fake buy IAP ", "Unlock Siege & Trait",
                                "Send Test Notification", "Create Exception!!!!!", "open_cheat", "unlock_cheat",
                                "PrebuildData", "developer-key", "ms (%.0f fps)"};
    for (const char* text : panelTexts)
        EXPECT_EQ(binary.find(text) != std::string::npos, DEVELOPER_BUILD) << text;

    const std::string help = Help();
    ASSERT_NE(help.find("--help"), std::string::npos) << help;
    EXPECT_EQ(help.find("--cheat-code") != std::string::npos, DEVELOPER_BUILD) << help;
    if (!DEVELOPER_BUILD) {
        EXPECT_EQ(help.find("--open-screen"), std::string::npos) << help;
    }
}
