/*
 * Runs a carousel of ship recipes and the panel that compares the selected recipe with the
 * materials owned. Build makes the widgets and registers the cell template, Init fills the
 * carousel from the provision table, and SetData then picks a selection and refreshes the panel,
 * so they are needed in that order. The selection lives in itemSelect, and the recipe shown or
 * built is read from that cell through dataBuild. The arrows go through Step and the build button
 * through OnBuild; both end in SetData, which moves the selection on once its ship is built.
 */
#include "ui/provision/BuildShipProvision.h"

#include <string_view>

#include "core/Controllers.h"
#include "core/Pool.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/Sequence.h"
#include "engine/Templates.h"
#include "engine/Text.h"
#include "engine/TweenManager.h"
#include "engine/World.h"
#include "features/provision/ProvisionConfig.h"
#include "features/provision/ProvisionController.h"
#include "features/provision/ProvisionSaveData.h"
#include "features/shop/ShopSummonConfig.h"
#include "state/DataConfig.h"
#include "state/GameConfig.h"
#include "state/PlayerShipConfig.h"
#include "ui/UIGroup.h"
#include "ui/kit/KitButton.h"
#include "ui/kit/UiKit.h"
#include "ui/kit/UiStyle.h"
#include "ui/popups/PopupClaimBuildShip.h"
#include "ui/provision/ItemShipBuild.h"

namespace Drovik {

namespace {

// dataBuild returns a reference, so the empty recipe has to outlive the call.
const ShipBuildingData NO_RECIPE{};

// Fills "{0}" with the owned and "{1}" with the needed amount.
std::string Amounts(std::string_view pattern, int32_t owned, int32_t needed) {
    std::string text(pattern);
    for (const auto& [mark, value] : {std::pair{"{0}", owned}, std::pair{"{1}", needed}}) {
        const size_t at = text.find(mark);
        // The 3 is the length of a mark. With 5 owned and 8 needed, RED becomes
        // "<color=#FF333F>5</color>/8"; a pattern without one of the marks is left as it is there.
        if (at != std::string::npos) text.replace(at, 3, std::to_string(value));
    }
    return text;
}

// Having exactly the needed amount counts as enough: 8 of 8 is green, 7 of 8 is red.
void SetText(const engine::Ref<engine::Text>& text, int32_t owned, int32_t needed) {
    if (engine::Text* t = text.get())
        t->text = Amounts(owned < needed ? BuildShipProvision::RED : BuildShipProvision::GREEN, owned, needed);
}

// Touches the node only when its own active flag differs, so the repeated refreshes of SetData do
// not switch nodes needlessly.
void Show(engine::Node* node, bool shown) {
    if (node && node->activeSelf() != shown) node->SetActive(shown);
}

}  // namespace

const ShipBuildingData& BuildShipProvision::dataBuild() const {
    const ItemShipBuild* cell = itemSelect.get();
    return cell ? cell->data : NO_RECIPE;
}

const PlayerShipConfig* BuildShipProvision::shipConfig() {
    std::shared_ptr<const GameConfig> config = Config();
    return config && config->dataConfig ? config->dataConfig->playerShipConfig.get() : nullptr;
}

const ProvisionConfig* BuildShipProvision::provConfig() { return Pool::Get<ProvisionConfig>().get(); }

void BuildShipProvision::Init() {
    // The glow's resting size is taken here, before any SelectEffect has animated it; each later
    // glow grows from this size and returns to it.
    if (engine::RectTransform* glow = effectRect.get()) cache = glow->sizeDelta();
    const ProvisionConfig* table = provConfig();
    engine::Node* parent = trans.get();
    if (!table || !parent) return;
    engine::Templates& templates = world().templates();
    for (size_t k = 0; k < table->shipBuildings.size(); ++k) {
        engine::Node* node = templates.Instantiate(itemShipBuild, parent);
        ItemShipBuild* cell = node ? node->GetComponent<ItemShipBuild>() : nullptr;
        if (!cell) continue;
        listItem.emplace_back(cell);
        // The position must match the cell's index in listItem, because Step starts its search
        // from id.
        cell->SetData(table->shipBuildings[k], static_cast<int32_t>(k));
        // A built ship keeps its cell, only hidden, so the indices of the others never shift.
        Show(node, !cell->isUnlock());
    }
    // The spacers are created after the cells and then moved to the two ends. They are not put in
    // listItem, so neither SetData nor Step can select them.
    if (ItemShipBuild* first = Spacer()) first->node()->SetAsFirstSibling();
    if (ItemShipBuild* last = Spacer()) last->node()->SetAsLastSibling();
}

ItemShipBuild* BuildShipProvision::Spacer() {
    engine::Node* node = world().templates().Instantiate(itemShipBuild, trans.get());
    ItemShipBuild* cell = node ? node->GetComponent<ItemShipBuild>() : nullptr;
    if (!cell) return nullptr;
    cell->id = -1;
    if (engine::Image* icon = cell->icon.get()) icon->SetEnabled(false);
    return cell;
}

// The cell must not be null. itemSelect is set first because SelectEffect finds the ship through
// it. An earlier selection is not deselected here; Step does that itself.
void BuildShipProvision::Select(ItemShipBuild* cell, float snapSeconds) {
    itemSelect = engine::Ref<ItemShipBuild>(cell);
    cell->OnSelect();
    SnapTo(cell->node()->GetComponent<engine::RectTransform>(), snapSeconds);
    SelectEffect();
}

void BuildShipProvision::SetData() {
    for (const auto& ref : listItem)
        if (ItemShipBuild* cell = ref.get()) Show(cell->node(), !cell->isUnlock());
    ItemShipBuild* selected = itemSelect.get();
    // Keeps a selection that is still unbuilt. Otherwise the first unbuilt cell in table order is
    // taken: with ships 0 and 1 built, that is cell 2.
    if (!selected || selected->isUnlock()) {
        ItemShipBuild* open = nullptr;
        for (const auto& ref : listItem)
            if (ItemShipBuild* cell = ref.get(); cell && !cell->isUnlock()) {
                open = cell;
                break;
            }
        if (open) {
            Select(open, 0);
        } else {
            // Every ship is built: the first one, blacked out, under the locked look.
            if (ItemShipBuild* first = listItem.empty() ? nullptr : listItem.front().get()) {
                // The loop at the top has just hidden this cell, as its ship is built, so it has
                // to be shown again.
                Show(first->node(), true);
                first->SetHidden();
                Select(first, 0);
            }
            // The material texts and the build button sit in groupObj and vanish with it, which is
            // why the method can return without refreshing them.
            Show(groupObj.get(), false);
            Show(groupLockObj.get(), true);
            return;
        }
    }
    const ShipBuildingData& recipe = dataBuild();
    const ProvisionSaveData& record = *ProvisionData();
    const ShipBuildingMaterialData& owned = record.materialBuildShip;
    SetText(txtWood, owned.wood, recipe.wood);
    SetText(txtSteel, owned.steel, recipe.steel);
    SetText(txtCopper, owned.copper, recipe.copper);
    SetText(txtAluminum, owned.aluminum, recipe.aluminum);
    if (engine::Text* text = txtDescription.get()) {
        const PlayerShipConfig* ships = shipConfig();
        const PlayerShipData* row = ships ? ships->GetPlayerShipData(recipe.id) : nullptr;
        text->text = row ? row->skillData.skillDescription : std::string();
    }
    const ProvisionController* provisions = Provision();
    if (engine::Button* build = btnBuild.get())
        Show(build->node(), provisions && provisions->HasMaterials(recipe));
}

// Moves to the nearest unbuilt cell in the given direction, without wrapping round. With cells 0,
// 3 and 5 unbuilt, a step right from 3 passes over 4 and selects 5; another step right finds
// nothing and stays on 5.
void BuildShipProvision::Step(int direction) {
    ItemShipBuild* current = itemSelect.get();
    if (!current || current->id < 0) return;
    ItemShipBuild* chosen = nullptr;
    // The index is signed so that a walk to the left can reach -1 and end the loop.
    for (auto i = static_cast<ptrdiff_t>(current->id) + direction;
         i >= 0 && i < static_cast<ptrdiff_t>(listItem.size()); i += direction)
        if (ItemShipBuild* cell = listItem[static_cast<size_t>(i)].get(); cell && !cell->isUnlock()) {
            chosen = cell;
            break;
        }
    // At an end the current cell is selected again, which replays its effects and scrolls back to
    // it.
    if (!chosen) chosen = current;
    if (chosen != current) current->OnDeSelect();
    itemSelect = engine::Ref<ItemShipBuild>(chosen);
    chosen->OnSelect();
    SelectEffect();
    SnapTo(chosen->node()->GetComponent<engine::RectTransform>(), SNAP_SECONDS);
    SetData();
}

void BuildShipProvision::OnBuild() {
    ProvisionController* provisions = Provision();
    if (!provisions || !itemSelect.get()) return;
    // The id is copied before building, so the claim popup gets the ship just built; the SetData
    // below may already select another one.
    const int32_t id = dataBuild().id;
    if (!provisions->BuildShip(dataBuild())) return;
    if (UIGroup* ui = UI())
        if (PopupClaimBuildShip* claim = ui->PopupClaimBuildShip()) claim->SetData(id);
    SetData();
}

void BuildShipProvision::SnapTo(engine::RectTransform* target, float time) {
    engine::TweenManager& tweens = world().tweens();
    // Killed before the early return, so an older scroll cannot go on moving the content against
    // the new target.
    tweens.Kill(SNAP_TO);
    engine::RectTransform* content = contentPanel.get();
    engine::RectTransform* viewport = scrollRect.get();
    if (!target || !content || !viewport) return;
    // Cells may just have been shown or hidden, so the layout is settled before their positions
    // are read.
    engine::Canvas::ForceUpdateCanvases(world());
    const engine::Transform& space = viewport->node()->transform();
    const engine::Vector3 contentAt = space.InverseTransformPoint(content->node()->transform().position());
    const engine::Vector3 targetAt = space.InverseTransformPoint(target->node()->transform().position());
    // Both points are in the viewport's space, so their difference is the target's offset inside
    // the content, whatever the current scroll. With the content at x = 0 and the target at 300
    // the end is -300; with the content already at -300 the target is at 0 and the end is still
    // -300.
    const engine::Vector2 end{contentAt.x - targetAt.x, contentAt.y - targetAt.y};
    if (time <= 0) {
        content->SetAnchoredPosition(end);
        return;
    }
    tweens.AnchorPos(content, end, time).SetId(SNAP_TO);
}

void BuildShipProvision::SelectEffect() {
    engine::TweenManager& tweens = world().tweens();
    // A glow still running is brought to its end, where the size is cache again, so quick steps do
    // not start from a half-grown glow.
    tweens.Complete(SELECT_EFFECT);
    const PlayerShipConfig* ships = shipConfig();
    const PlayerShipData* row = ships ? ships->GetPlayerShipData(dataBuild().id) : nullptr;
    std::shared_ptr<const GameConfig> config = Config();
    const RankData* theme =
        row && config && config->shopSummonConfig ? config->shopSummonConfig->GetRankData(row->grade) : nullptr;
    // The theme is found through the ship's grade; if a link in that chain is missing, badge and
    // glow stay as they were.
    if (!theme) return;
    if (engine::Image* badge = rank.get()) UiKit(world()).Picture(*badge->node(), theme->spr, UiStyle::TEXT);
    engine::RectTransform* glow = effectRect.get();
    engine::Image* glowImage = effectImg.get();
    if (!glow || !glowImage) return;
    engine::Color tint = theme->colorTheme;
    tint.a = GLOW_ALPHA;
    // Growth and tint run together, then the glow shrinks: 0.3 s each, 0.6 s in all. A width of
    // 100 goes to 115 and back, while the tint stays.
    engine::Sequence sequence = tweens.CreateSequence();
    sequence.Append(tweens.SizeDelta(glow, cache * GLOW_SCALE, GLOW_SECONDS))
        .Join(tweens.ColorTo(glowImage, tint, GLOW_SECONDS))
        .Append(tweens.SizeDelta(glow, cache, GLOW_SECONDS))
        .SetId(SELECT_EFFECT);
}

void BuildShipProvision::OnEnable() {
    // The view can be enabled many times; without this flag each time would add the listeners
    // again and one press would act more than once.
    if (m_wired) return;
    m_wired = true;
    if (engine::Button* next = btnR.get()) next->onClick.AddListener([this] { OnNext(); });
    if (engine::Button* previous = btnL.get()) previous->onClick.AddListener([this] { OnPrevious(); });
    if (engine::Button* build = btnBuild.get()) build->onClick.AddListener([this] { OnBuild(); });
    if (ItemShipBuild* cell = itemSelect.get()) SnapTo(cell->node()->GetComponent<engine::RectTransform>(), 0);
}

BuildShipProvision* BuildShipProvision::Build(UiKit& kit, engine::Node& parent) {
    engine::World& world = parent.world();
    // The template is shared by the whole world, so a second view reuses the first registration.
    if (!world.templates().Has(CELL_TEMPLATE))
        world.templates().Register(CELL_TEMPLATE, [](engine::Node& root) {
            UiKit::Place(root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, UiStyle::ITEM_CELL);
            auto* cell = root.AddComponent<ItemShipBuild>();
            engine::Node* icon = UiKit::Box(root, "icon", {0, 0}, UiStyle::ITEM_CELL);
            cell->icon = engine::Ref<engine::Image>(UiKit(root.world()).Picture(*icon, {}, UiStyle::TEXT));
        });
    engine::Node* root = UiKit::Fill(parent, "BuildShipProvision");
    auto* view = root->AddComponent<BuildShipProvision>();
    view->itemShipBuild = CELL_TEMPLATE;
    engine::Node* normal = UiKit::Fill(*root, "groupObj");
    view->groupObj = engine::Ref<engine::Node>(normal);
    engine::Node* locked = UiKit::Fill(*root, "groupLockObj");
    view->groupLockObj = engine::Ref<engine::Node>(locked);
    locked->SetActive(false);
    kit.Label(*locked, "txtLocked", {0, 0}, {400, 60}, "Every ship is built", UiStyle::FONT_BODY);

    engine::Node* viewport = UiKit::Box(*root, "scrollRect", {0, 200}, {600, 180});
    view->scrollRect = engine::Ref<engine::RectTransform>(viewport->GetComponent<engine::RectTransform>());
    engine::Node* content = UiKit::Box(*viewport, "contentPanel", {0, 0}, {600, 180});
    view->contentPanel = engine::Ref<engine::RectTransform>(content->GetComponent<engine::RectTransform>());
    // The same node is both the parent of the cells and the panel that SnapTo moves, so the cells
    // travel with it.
    view->trans = engine::Ref<engine::Node>(content);
    // The glow hangs on the root at the viewport's centre, so it stays in place while the selected
    // cell scrolls to it.
    engine::Node* glow = UiKit::Box(*root, "effectRect", {0, 200}, UiStyle::ITEM_CELL);
    view->effectRect = engine::Ref<engine::RectTransform>(glow->GetComponent<engine::RectTransform>());
    view->effectImg = engine::Ref<engine::Image>(kit.Picture(*glow, {}, engine::Color::white()));
    view->rank = engine::Ref<engine::Image>(kit.Picture(*UiKit::Box(*root, "rank", {-260, 280}, {60, 60}), {}, UiStyle::TEXT));

    const float column = 130;
    int index = 0;
    // The slots must keep the order of NAMES. The columns are centred on the panel: x is -195,
    // -65, 65 and 195.
    for (auto* slot : {&view->txtWood, &view->txtSteel, &view->txtCopper, &view->txtAluminum}) {
        static constexpr const char* NAMES[] = {"txtWood", "txtSteel", "txtCopper", "txtAluminum"};
        *slot = engine::Ref<engine::Text>(
            kit.Label(*normal, NAMES[index], {-195 + column * static_cast<float>(index), 40}, {120, 40}, "", UiStyle::FONT_BODY));
        ++index;
    }
    view->txtDescription =
        engine::Ref<engine::Text>(kit.Label(*normal, "txtDescription", {0, -40}, {560, 80}, "", UiStyle::FONT_BODY));
    view->btnBuild = engine::Ref<engine::Button>(kit.Button(*normal, "btnBuild", {0, -150}, {220, 70}, "Build")->button.get());
    // The arrows belong to the root, not to groupObj, so hiding the recipe panel leaves them in
    // place.
    view->btnR = engine::Ref<engine::Button>(kit.Button(*root, "btnR", {270, 200}, {60, 60}, ">")->button.get());
    view->btnL = engine::Ref<engine::Button>(kit.Button(*root, "btnL", {-270, 200}, {60, 60}, "<")->button.get());
    return view;
}

}  // namespace Drovik
