#include "ui/ScreenInGame.h"

#include "core/Pool.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "features/dailyquest/DailyQuestConfig.h"
#include "features/dailyquest/DailyQuestSaveData.h"
#include "state/DataConfig.h"
#include "state/GameConfig.h"

namespace Drovik {

std::string ScreenInGame::LevelText(int32_t level) { return std::string(LEVEL_PREFIX) + std::to_string(level); }

void ScreenInGame::SetLevel(int32_t level) {
    if (engine::Text* text = txtLevel.get()) text->text = LevelText(level);
}

void ScreenInGame::UpdateCaptainPack(bool isBought) {
    isCaptainPackBought = isBought;
    if (engine::Node* offer = btnCaptainPack.get()) offer->SetActive(!isBought);
}

void ScreenInGame::SetupQuest(const QuestData* data) {
    questShown = data;
    questProgressShown = 0;
    if (engine::Node* line = questLine.get()) line->SetActive(data != nullptr);
}

void ScreenInGame::UpdateProgressQuest(int32_t progress) { questProgressShown = progress; }

void ScreenInGame::UpdateNotiDailyQuest() {
    const auto config = Config();
    const DailyQuestConfig* table = config && config->dataConfig ? config->dataConfig->dailyQuestConfig.get() : nullptr;
    bool free = false;
    bool ads = false;
    if (table)
        for (const auto& entry : Pool::Get<DailyQuestSaveData>()->listQuestComplete) {
            if (!entry || !entry->isCompleted() || entry->isClaimed) continue;
            // An entry whose row left the table is never shown, so it lights nothing.
            const Drovik::DailyQuestData* row = table->GetDailyQuestData(entry->id);
            if (!row) continue;
            (row->type == QuestRewardType::SRA ? ads : free) = true;
        }
    if (engine::Node* dot = notiQuest.get()) dot->SetActive(free);
    if (engine::Node* dot = notiQuestAds.get()) dot->SetActive(ads);
}

}  // namespace Drovik
