#include "ui/ScreenInGame.h"

#include "engine/Text.h"

namespace Drovik {

std::string ScreenInGame::LevelText(int32_t level) { return std::string(LEVEL_PREFIX) + std::to_string(level); }

void ScreenInGame::SetLevel(int32_t level) {
    if (engine::Text* text = txtLevel.get()) text->text = LevelText(level);
}

void ScreenInGame::UpdateCaptainPack(bool isBought) {
    isCaptainPackBought = isBought;
    if (engine::Node* offer = btnCaptainPack.get()) offer->SetActive(!isBought);
}

}  // namespace Drovik
