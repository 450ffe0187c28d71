#pragma once
#include <string>

#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "ui/BasePopup.h"
#include "ui/kit/KitButton.h"
#include "ui/kit/UiKit.h"
#include "ui/kit/UiStyle.h"

namespace Drovik {

/// A popup of class T in the kit's frame (title, backdrop, scaling panel, close button), hidden.
/// The popup keeps the frame's parts; its close button closes it from the first show on.
template <class T>
engine::Ref<T> ShellPopup(UiKit& kit, engine::Node& parent, const std::string& name, const std::string& title) {
    UiKit::PopupParts parts = kit.PopupFrame(parent, name, title);
    T* popup = parts.root->AddComponent<T>();
    popup->blackPanel = parts.blackPanel;
    popup->mainPanel = parts.mainPanel;
    popup->btnClose = parts.close->button;
    return engine::Ref<T>(popup);
}

/// A full-screen panel of class T with its title at the top, hidden.
template <class T>
engine::Ref<T> ShellScreen(UiKit& kit, engine::Node& parent, const std::string& name, const std::string& title) {
    engine::Node* root = UiKit::Fill(parent, name);
    root->SetActive(false);
    kit.Picture(*root, UiStyle::SPRITE_PANEL, UiStyle::PANEL_NAVY);
    kit.Label(*root, "txtTitle", {0, UiStyle::REFERENCE.y / 2 - UiStyle::SAFE_MARGIN - UiStyle::POPUP_TITLE_HEIGHT},
              {UiStyle::REFERENCE.x, UiStyle::POPUP_TITLE_HEIGHT}, title, UiStyle::FONT_TITLE);
    return engine::Ref<T>(root->AddComponent<T>());
}

}  // namespace Drovik
