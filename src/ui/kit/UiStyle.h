#pragma once
#include "engine/Color.h"
#include "engine/Vector2.h"

/// The one palette and set of sizes of every screen, in reference pixels of the portrait
/// 1080 × 1920 canvas. Builders take their look from here and name no colour or size of their own.
namespace Drovik::UiStyle {

// --- the canvas ---
inline constexpr engine::Vector2 REFERENCE{1080, 1920};
/// Kept clear at the top and bottom for a phone's notch and home bar.
inline constexpr float SAFE_MARGIN = 48;
/// The canvas's height on the tallest phone (9 : 21): pools of cells are sized for it.
inline constexpr float TALLEST_CANVAS_HEIGHT = 2520;

// --- palette ---
inline constexpr engine::Color SEA_DEEP{0.09f, 0.23f, 0.42f, 1};
inline constexpr engine::Color SEA_LIGHT{0.2f, 0.45f, 0.7f, 1};
inline constexpr engine::Color PANEL_NAVY{0.12f, 0.16f, 0.23f, 0.97f};
inline constexpr engine::Color BACKDROP{0, 0, 0, 0.6f};
inline constexpr engine::Color ACCENT{0.94f, 0.63f, 0.19f, 1};
inline constexpr engine::Color CAN_AFFORD{0.3f, 0.69f, 0.31f, 1};
inline constexpr engine::Color CANNOT_AFFORD{0.54f, 0.56f, 0.6f, 1};
inline constexpr engine::Color ADVERTISEMENT{0.55f, 0.36f, 0.85f, 1};
inline constexpr engine::Color TEXT{1, 1, 1, 1};
inline constexpr engine::Color TEXT_TITLE{1.0f, 0.84f, 0.25f, 1};
inline constexpr engine::Color RED_DOT{0.94f, 0.26f, 0.23f, 1};
inline constexpr engine::Color BAR_FILL{0.3f, 0.85f, 0.39f, 1};
inline constexpr engine::Color BAR_FRAME{0.05f, 0.07f, 0.1f, 1};
inline constexpr engine::Color TAB_CHOSEN{0.94f, 0.63f, 0.19f, 1};
inline constexpr engine::Color TAB_IDLE{0.2f, 0.27f, 0.37f, 1};
/// An item cell's marks: locked cover, selection frame, equipped badge; a toggle's knob.
inline constexpr engine::Color LOCK_COVER{0.02f, 0.03f, 0.06f, 0.7f};
inline constexpr engine::Color SELECTED{1.0f, 0.93f, 0.45f, 0.55f};
inline constexpr engine::Color EQUIPPED{0.3f, 0.69f, 0.31f, 1};
inline constexpr engine::Color KNOB{0.95f, 0.96f, 0.98f, 1};
/// The item grades, Common to Exotic.
inline constexpr engine::Color GRADE[] = {
    {0.62f, 0.62f, 0.62f, 1}, {0.3f, 0.69f, 0.31f, 1},  {0.13f, 0.59f, 0.95f, 1}, {0.61f, 0.15f, 0.69f, 1},
    {1.0f, 0.6f, 0.0f, 1},    {0.96f, 0.26f, 0.21f, 1}, {0.0f, 0.9f, 0.9f, 1},
};
/// The elements of the tap ammunition, `FireBolt` to `SmokeBomb`.
inline constexpr engine::Color ELEMENT[] = {
    {0.96f, 0.42f, 0.16f, 1}, {0.2f, 0.55f, 0.95f, 1}, {0.55f, 0.85f, 0.6f, 1}, {0.6f, 0.9f, 1.0f, 1},
    {1.0f, 0.9f, 0.25f, 1},   {0.6f, 0.42f, 0.26f, 1}, {0.85f, 0.3f, 0.9f, 1},  {0.6f, 0.62f, 0.66f, 1},
};
inline constexpr engine::Color BOSS_HP{0.86f, 0.2f, 0.2f, 1};
inline constexpr engine::Color BOSS_HP_TRAIL{1.0f, 0.85f, 0.7f, 1};
/// The lose screen's panel and headline.
inline constexpr engine::Color LOSE_PANEL{0.24f, 0.08f, 0.1f, 0.97f};
inline constexpr engine::Color LOSE_TEXT{1.0f, 0.45f, 0.4f, 1};

// --- type ---
inline constexpr int FONT_BODY = 36;
/// A caption over a number (the admiral level's).
inline constexpr int FONT_CAPTION = FONT_BODY * 2 / 3;
inline constexpr int FONT_TITLE = 56;
inline constexpr int FONT_NUMBER = 44;
inline constexpr int FONT_BANNER = 84;

// --- sizes ---
/// The least a finger can hit.
inline constexpr float TOUCH = 120;
inline constexpr engine::Vector2 BUTTON{320, 140};
inline constexpr engine::Vector2 BUTTON_WIDE{480, 160};
inline constexpr engine::Vector2 CLOSE_BUTTON{TOUCH, TOUCH};
inline constexpr engine::Vector2 POPUP{900, 1200};
inline constexpr float POPUP_TITLE_HEIGHT = 140;
inline constexpr engine::Vector2 ICON{72, 72};
inline constexpr engine::Vector2 COUNTER{300, 88};
inline constexpr engine::Vector2 BAR{600, 40};
inline constexpr float TAB_HEIGHT = 140;
inline constexpr float RED_DOT_SIZE = 36;
inline constexpr engine::Vector2 TOAST{760, 120};
inline constexpr float PADDING = 24;
/// One item cell of a result grid (summons), and the grid's columns.
inline constexpr engine::Vector2 ITEM_CELL{110, 110};
inline constexpr int ITEM_CELL_COLUMNS = 7;
/// The room between a result grid's cells, and half of it kept around them.
inline constexpr float ITEM_CELL_GAP = PADDING / 2;
inline constexpr float ITEM_CELL_MARGIN = ITEM_CELL_GAP / 2;
inline constexpr engine::Vector2 ITEM_CELL_PICTURE{ITEM_CELL.x - PADDING, ITEM_CELL.y - PADDING};
/// One item cell of a screen's grid (gear, aircraft, ammunition, accessories, collection), the
/// columns of a full-width grid and the room between its cells.
inline constexpr engine::Vector2 ITEM_GRID_CELL{220, 220};
inline constexpr int ITEM_GRID_COLUMNS = 4;
inline constexpr float GRID_SPACING = 24;
/// A full-width grid's view of them.
inline constexpr engine::Vector2 ITEM_GRID_VIEW{ITEM_GRID_COLUMNS * (ITEM_GRID_CELL.x + GRID_SPACING) + GRID_SPACING,
                                                1400};
/// An item cell's level line and count line, and its marks.
inline constexpr float ITEM_LINE = 0.22f;
inline constexpr float ITEM_BADGE = 0.28f;
/// The frame's width around an item's picture.
inline constexpr float ITEM_FRAME = 8;
/// An on/off switch and its knob.
inline constexpr engine::Vector2 TOGGLE{200, TOUCH};
inline constexpr engine::Vector2 TOGGLE_KNOB{TOUCH - PADDING, TOUCH - PADDING};
/// A countdown's label, and the limit-reached label.
inline constexpr engine::Vector2 COUNTDOWN{300, 64};
inline constexpr engine::Vector2 LIMIT_LABEL{640, 110};
/// The confirm dialog's panel.
inline constexpr engine::Vector2 CONFIRM{800, 560};
/// One summon block of the summon panel.
inline constexpr engine::Vector2 SUMMON_BLOCK{1000, 440};
/// The summon popup's two rows of two buttons: the room between them, and above the bottom edge.
inline constexpr engine::Vector2 SUMMON_BUTTONS_GAP{2 * PADDING, PADDING};
inline constexpr float SUMMON_BUTTONS_INSET = 2 * PADDING;
/// A square HUD button (the booster, the advertisement offers).
inline constexpr engine::Vector2 BUTTON_SQUARE{TOUCH + PADDING, TOUCH + PADDING};
inline constexpr engine::Vector2 ENERGY_SEGMENT{52, 40};
inline constexpr int ENERGY_SEGMENTS = 10;
inline constexpr engine::Vector2 HINT{420, 100};
/// The quest line's tapping hint hand.
inline constexpr engine::Vector2 HINT_HAND{TOUCH, TOUCH};
inline constexpr engine::Vector2 POWER_POP{600, 80};
/// The win banner, and the lose screen's panel and its offer buttons.
inline constexpr engine::Vector2 WIN_BANNER{860, 400};
inline constexpr engine::Vector2 LOSE_PANEL_SIZE{900, 900};
inline constexpr engine::Vector2 OFFER{400, 180};
/// The lose screen's lines (the headline, then the time left) inside the panel's padding, and
/// from the panel's top edge: the time line, the row of offers, the column of shop and retry.
inline constexpr float LOSE_LINE_WIDTH = LOSE_PANEL_SIZE.x - 2 * PADDING;
inline constexpr float LOSE_TIME_TOP = PADDING + POPUP_TITLE_HEIGHT;
inline constexpr float LOSE_OFFERS_TOP = LOSE_TIME_TOP + COUNTER.y + PADDING;
inline constexpr float LOSE_BUTTONS_TOP = LOSE_OFFERS_TOP + OFFER.y + PADDING;

// --- the battle HUD (positions from the screen's centre unless said) ---
/// The top bar, hung below the notch margin, with the counters in it and the crystal's below.
inline constexpr engine::Vector2 HUD_TOP_BAR{REFERENCE.x, 120};
inline constexpr engine::Vector2 HUD_GOLD{-360, 0};
inline constexpr engine::Vector2 HUD_GEM{360, 0};
inline constexpr engine::Vector2 HUD_CRYSTAL{-360, -100};
/// The admiral level and its bar, under the gem counter.
inline constexpr engine::Vector2 HUD_ADMIRAL{360, -100};
inline constexpr engine::Vector2 HUD_ADMIRAL_BAR{240, 44};
inline constexpr engine::Vector2 HUD_WAVE{0, 690};
inline constexpr engine::Vector2 HUD_WAVE_BOX{640, 160};
inline constexpr engine::Vector2 HUD_WAVE_BAR{640, 28};
inline constexpr engine::Vector2 HUD_WAVE_LINE{640, 60};
inline constexpr engine::Vector2 HUD_WAVE_BARS{640, 80};
inline constexpr engine::Vector2 HUD_WAVE_ARROW{36, 36};
/// The wave bar's segments, one a wave, side by side across it.
inline constexpr int HUD_WAVE_SEGMENTS = 4;
inline constexpr float HUD_WAVE_SEGMENT_GAP = PADDING / 2;
inline constexpr engine::Vector2 HUD_WAVE_SEGMENT{HUD_WAVE_BAR.x / HUD_WAVE_SEGMENTS - HUD_WAVE_SEGMENT_GAP,
                                                  HUD_WAVE_BAR.y};
// The stage line stands above the bars, inside the normal bar (a boss wave hides it with them).
inline constexpr float HUD_WAVE_TEXT_Y = 70;
inline constexpr float HUD_WAVE_BARS_Y = -20;
inline constexpr float HUD_WAVE_ARROW_Y = 34;
inline constexpr float HUD_BOSS_WAVE_Y = -20;
inline constexpr engine::Vector2 HUD_BOSS_STAGE{-200, 0};
inline constexpr engine::Vector2 HUD_BOSS_STAGE_SIZE{240, 60};
inline constexpr engine::Vector2 HUD_BOSS_ENTER{80, 0};  // clear of the admiral level at the right
inline constexpr engine::Vector2 HUD_POWER{0, 560};
inline constexpr engine::Vector2 HUD_BOSS_BAR{0, 700};
inline constexpr engine::Vector2 HUD_POWER_POP{0, 360};
inline constexpr engine::Vector2 HUD_BOSS_HINT{60, -300};
inline constexpr engine::Vector2 HUD_ENERGY{0, 440};
/// The right-hand column, top to bottom: replay, the booster over its countdown, the fleet;
/// its middle this far in from the screen's right edge and up from its centre.
inline constexpr engine::Vector2 HUD_RIGHT_CELL{BUTTON_SQUARE.x, 240};
inline constexpr engine::Vector2 HUD_RIGHT_COLUMN_AT{PADDING, 320};
/// The booster's countdown, under its button.
inline constexpr engine::Vector2 HUD_BOOSTER_TIMER{BUTTON_SQUARE.x * 1.5f, TOUCH / 2};
inline constexpr engine::Vector2 HUD_BOOSTER_TIMER_AT{0, -(BUTTON_SQUARE.y + PADDING) / 2 - PADDING};
/// The left-hand column of side buttons (the salvage way in last) from under the crystal
/// counter down, clear of the merge board with all five shown.
inline constexpr engine::Vector2 HUD_SIDE_BUTTON{TOUCH, TOUCH};
inline constexpr float HUD_SIDE_GAP = 16;
inline constexpr float HUD_SIDE_TOP = SAFE_MARGIN + HUD_TOP_BAR.y + COUNTER.y + PADDING;
/// The actions across the bottom (buy, merge, attack, hit points), on the banner, and the
/// flagship's numbers over the last two.
inline constexpr engine::Vector2 HUD_ACTION{240, 160};
inline constexpr float HUD_ACTION_GAP = 20;
inline constexpr engine::Vector2 HUD_ACTION_STAT{240, 48};
/// The banner's room kept below the actions while its size is unknown or it is hidden.
inline constexpr float HUD_BANNER_ROOM = 200;
/// What the actions take above the banner: the battle view starts above it.
inline constexpr float HUD_ACTIONS_ROOM = PADDING + HUD_ACTION.y + HUD_ACTION_STAT.y + PADDING;
// Between the power box below and the top bar's admiral level above.
inline constexpr engine::Vector2 HUD_BOSS_BUTTON{300, 100};
inline constexpr engine::Vector2 HUD_HAND{96, 96};
inline constexpr engine::Vector2 HUD_HAND_AT{150, -70};

// --- pictures (data/sprites.json) ---
inline constexpr const char* SPRITE_PANEL = "ui_panel";
inline constexpr const char* SPRITE_POPUP = "ui_popup";
inline constexpr const char* SPRITE_BUTTON = "ui_button";
inline constexpr const char* SPRITE_BUTTON_AFFORD = "ui_button_green";
inline constexpr const char* SPRITE_BUTTON_GREY = "ui_button_grey";
inline constexpr const char* SPRITE_BAR_FRAME = "ui_bar_frame";
inline constexpr const char* SPRITE_BAR_FILL = "ui_bar_fill";
inline constexpr const char* SPRITE_ICON_GEM = "ui_icon_gem";
inline constexpr const char* SPRITE_ICON_SPHERE = "ui_icon_sphere";
inline constexpr const char* SPRITE_SUMMON_GEAR = "ui_summon_gear";
inline constexpr const char* SPRITE_SUMMON_AIRCRAFT = "ui_summon_aircraft";
inline constexpr const char* SPRITE_SUMMON_AMMUNITION = "ui_summon_ammunition";
inline constexpr const char* SPRITE_ICON_GOLD = "ui_icon_gold";
inline constexpr const char* SPRITE_ICON_CRYSTAL = "reward_crystal";
// The battle HUD's pictures.
inline constexpr const char* SPRITE_HAND = "ui_hand";
inline constexpr const char* SPRITE_WAVE_ARROW = "ui_wave_arrow";
inline constexpr const char* SPRITE_ICON_BOSS = "ui_icon_boss";
inline constexpr const char* SPRITE_ICON_ADS = "ui_icon_ads";
inline constexpr const char* SPRITE_ICON_POWER = "ui_icon_power";
inline constexpr const char* SPRITE_ICON_RESTART = "ui_icon_restart";
inline constexpr const char* SPRITE_ICON_SHIP = "ui_icon_ship";
inline constexpr const char* SPRITE_ICON_SPIN = "ui_icon_spin";
inline constexpr const char* SPRITE_ICON_QUEST = "ui_icon_quest";
inline constexpr const char* SPRITE_ICON_PACK = "ui_icon_pack";

}  // namespace Drovik::UiStyle
