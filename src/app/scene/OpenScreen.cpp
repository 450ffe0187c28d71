/*
 * Shows one named screen over the battle in developer builds. AfterStart leaves a node in the
 * world whose component waits for the level report to count a started level, then finds the screen
 * by name, shows it and removes its own node. The lookup and the list of names expand the same
 * screen list, so a screen added there is known to both.
 */
#include "app/scene/OpenScreen.h"
#ifdef TIDEWAR_DEV_TOOLS

#include <algorithm>
#include <string_view>

#include "app/scene/GameScene.h"
#include "app/scene/LevelReport.h"
#include "core/Pool.h"
#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/World.h"
#include "ui/ScreenHeaders.h"
#include "ui/ScreenList.h"
#include "ui/UIGroup.h"

namespace Drovik::OpenScreen {
namespace {

ScreenUI* Find(UIGroup& ui, std::string_view name) {
#define TIDEWAR_FIND_SCREEN(accessor, T, ...) \
    if (name == #T || name == #accessor) return ui.accessor();
    // Expands to one comparison per listed screen, and the first match returns. The accessor's
    // result may still be null, which the caller reports like an unknown name.
    TIDEWAR_ALL_SCREENS(TIDEWAR_FIND_SCREEN)
#undef TIDEWAR_FIND_SCREEN
    return nullptr;
}

/// Opens its screen in the update after the first level began: every start step has run by
/// then, and the level's start, which closes the level screens, is past (a consent wait can
/// hold it back for many frames).
class Opener : public engine::Component {
public:
    std::string name;

    void Update() override {
        const LevelReport* report = GameScene::Report(world());
        if (!report || report->started == 0) return;
        // The first update that sees a started level only sets the flag; the next one shows the
        // screen.
        if (!m_levelBegun) {
            m_levelBegun = true;
            return;
        }
        UIGroup* ui = Pool::Get<UIGroup>();
        ScreenUI* screen = ui ? Find(*ui, name) : nullptr;
        if (screen) {
            engine::Log::Info("open-screen: showing " + name);
            ui->ShowScreen(screen);
        } else {
            engine::Log::Error("open-screen: the scene has no " + name);
        }
        // Runs whether or not the screen was found, so there is a single attempt.
        world().Destroy(node());
    }

private:
    bool m_levelBegun = false;
};

}  // namespace

const std::vector<std::string>& Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
#define TIDEWAR_NAME_SCREEN(accessor, T, ...) \
    all.emplace_back(#T);                     \
    if (std::string_view(#accessor) != #T) all.emplace_back(#accessor);
        TIDEWAR_ALL_SCREENS(TIDEWAR_NAME_SCREEN)
#undef TIDEWAR_NAME_SCREEN
        return all;
    }();
    return names;
}

bool Known(const std::string& name) {
    const auto& names = Names();
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The name is not checked here; a wrong one shows up only as a logged error once a level has
// started.
void AfterStart(engine::World& world, const std::string& name) {
    world.CreateNode("OpenScreen")->AddComponent<Opener>()->name = name;
}

}  // namespace Drovik::OpenScreen
#endif
