/*
 * Expands the screen list macros over a built game world and checks that each accessor of the UI
 * group returns a screen whose runtime class is the listed one and which ListScreen holds too. A
 * second expansion, over the shorter list, pins that list's length.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <typeinfo>

#include "core/Pool.h"
#include "support/GameWorld.h"
#include "ui/ScreenHeaders.h"
#include "ui/ScreenList.h"
#include "ui/UIGroup.h"

using namespace Drovik;

// Generated from the list, so a screen added to it is checked with no more test.
TEST(ScreenList, EveryScreenOfTheListIsRegisteredInTheBuiltSceneUnderItsOwnClass) {
    GameWorld game;
    game.Step(1.0 / 60);
    UIGroup* ui = Pool::Get<UIGroup>();
    ASSERT_NE(ui, nullptr);
    const auto& listed = ui->ListScreen();
    int count = 0;
// EXPECT lets one failing entry leave the rest checked, and the null guard keeps typeid off a
// missing screen. On the object, typeid gives the runtime class, so a derived class in its place
// fails too.
#define TIDEWAR_CHECK_SCREEN(accessor, T, ...)                                                          \
    {                                                                                                   \
        ++count;                                                                                        \
        Drovik::T* screen = ui->accessor();                                                             \
        EXPECT_NE(screen, nullptr) << #T;                                                               \
        if (screen) {                                                                                   \
            EXPECT_EQ(typeid(*screen), typeid(Drovik::T)) << #T;                                        \
            EXPECT_NE(std::find(listed.begin(), listed.end(), screen), listed.end()) << #T " is listed"; \
        }                                                                                               \
    }
    TIDEWAR_ALL_SCREENS(TIDEWAR_CHECK_SCREEN)
#undef TIDEWAR_CHECK_SCREEN
    // The fifty-two of the UI root and the shop container, and any development sample.
    int main = 0;
#define TIDEWAR_COUNT_SCREEN(...) ++main;
    TIDEWAR_SCREENS(TIDEWAR_COUNT_SCREEN)
#undef TIDEWAR_COUNT_SCREEN
    EXPECT_EQ(main, 53);
    // The full list may hold further screens, so only a lower bound is checked.
    EXPECT_GE(count, main);
}
