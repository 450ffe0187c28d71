/*
 * Gives the raisers and listeners of the event bus one shared set of compile-time names. Each
 * constant is a view over a string literal, so the text lives for the whole run and a copy of the
 * view can be kept without owning anything. The bus takes an event as plain text, so a misspelled
 * literal still compiles and is simply a different name, while a misspelled constant stops the
 * build. The dotted prefixes belong to the text and keep apart events that end alike, such as the
 * two `NEW_GAME` names. Even `NONE` is ordinary, non-empty text.
 */
#pragma once
#include <string_view>

namespace Drovik {

/// The names of every event on the bus, written once. Names are compared exactly and
/// case-sensitively; their spelling is part of the contract.
class EventName {
public:
    // --- The level flow and the player's stats. ---
    static constexpr std::string_view GAMEPLAY_NEW_GAME = "GamePlay.NEW_GAME";
    // A different event from the bare `WAVE_START`: a listener that compares with one name does
    // not match the other.
    static constexpr std::string_view GAMEPLAY_NEW_WAVE = "GamePlay.NEW_WAVE";
    static constexpr std::string_view GAMEPLAY_LEVEL_WIN = "GamePlay.LEVEL_WIN";
    static constexpr std::string_view GAMEPLAY_LEVEL_LOSE = "GamePlay.LEVEL_LOSE";
    static constexpr std::string_view GAMEPLAY_LEVEL_SKIP = "GamePlay.LEVEL_SKIP";
    // The last part is one word in both the constant and its text; "GamePlay.CHECK_LOSE" would be
    // another name.
    static constexpr std::string_view GAMEPLAY_CHECKLOSE = "GamePlay.CHECKLOSE";
    static constexpr std::string_view GAMEPLAY_EXPEDITION_WIN = "GamePlay.EXPEDITION_WIN";
    static constexpr std::string_view GAMEPLAY_EXPEDITION_LOSE = "GamePlay.EXPEDITION_LOSE";
    // This name and the next two are three separate events. "GamePlay.LEVEL_UP" is also the
    // beginning of "GamePlay.LEVEL_UP_STATS", so a listener has to compare the whole text: a
    // prefix test for the shorter name would accept both.
    static constexpr std::string_view GAMEPLAY_UP_STATS = "GamePlay.UP_STATS";
    static constexpr std::string_view GAMEPLAY_LEVEL_UP_STATS = "GamePlay.LEVEL_UP_STATS";
    static constexpr std::string_view GAMEPLAY_LEVEL_UP = "GamePlay.LEVEL_UP";
    static constexpr std::string_view GAMEPLAY_UPDATE_AIRCRAFT = "GamePlay.UPDATE_AIRCRAFT";
    // Not covered by the slot form below; code that must react to both has to compare with both
    // names.
    static constexpr std::string_view GAMEPLAY_UPDATE_FLEET = "GamePlay.UPDATE_FLEET";
    static constexpr std::string_view GAMEPLAY_UPDATE_SLOT_FLEET = "GamePlay.UPDATE_SLOT_FLEET";
    // Distinct from the bare `DAILY_QUEST_UPDATE`, which also puts the words in another order.
    static constexpr std::string_view GAMEPLAY_UPDATE_QUEST = "GamePlay.UPDATE_QUEST";
    static constexpr std::string_view GAMEPLAY_TUTORIAL_START = "GamePlay.TUTORIAL_START";
    static constexpr std::string_view GAMEPLAY_TUTORIAL_UPDATE = "GamePlay.TUTORIAL_UPDATE";
    // The step number is part of the name rather than a payload value, so a listener interested in
    // all four steps has to compare with four names.
    static constexpr std::string_view GAMEPLAY_TUTORIAL_STEP_1 = "GamePlay.TUTORIAL_STEP_1";
    static constexpr std::string_view GAMEPLAY_TUTORIAL_STEP_2 = "GamePlay.TUTORIAL_STEP_2";
    static constexpr std::string_view GAMEPLAY_TUTORIAL_STEP_3 = "GamePlay.TUTORIAL_STEP_3";
    static constexpr std::string_view GAMEPLAY_TUTORIAL_STEP_4 = "GamePlay.TUTORIAL_STEP_4";
    static constexpr std::string_view GAMEPLAY_APPLY_AB_TEST = "GamePlay.APPLY_AB_TEST";
    static constexpr std::string_view GAMEPLAY_END_LEVEL_ADS = "GamePlay.END_LEVEL_ADS";
    static constexpr std::string_view GAMEPLAY_SHOW_REWARD_ADS = "GamePlay.SHOW_REWARD_ADS";

    // --- The salvage mode. ---
    static constexpr std::string_view EVENTRNS_NEW_GAME = "EventRnS.NEW_GAME";
    // The prefix of this group is mixed case in the text, "EventRnS.", although the constants are
    // upper case. Text rebuilt from the identifier would therefore not compare equal.
    static constexpr std::string_view EVENTRNS_GAME_OVER = "EventRnS.GAME_OVER";
    static constexpr std::string_view EVENTRNS_GET_ITEM = "EventRnS.GET_ITEM";
    static constexpr std::string_view EVENTRNS_EXIT = "EventRnS.EXIT";

    // --- The platform services. ---
    static constexpr std::string_view SERVICE_INIT_AD_DONE = "Service.INIT_AD_DONE";
    static constexpr std::string_view SERVICE_INIT_IAP_DONE = "Service.INIT_IAP_DONE";
    static constexpr std::string_view SERVICE_FIREBASE_LOADED = "Service.FIREBASE_LOADED";
    static constexpr std::string_view SERVICE_FACEBOOK_LOADED = "Service.FACEBOOK_LOADED";
    static constexpr std::string_view SERVICE_REMOTE_CONFIG_LOADED = "Service.REMOTE_CONFIG_LOADED";
    static constexpr std::string_view SERVICE_UPDATE_TIME_SERVER = "Service.UPDATE_TIME_SERVER";
    static constexpr std::string_view SERVICE_COUNT_ONE_SEC = "Service.COUNT_ONE_SEC";
    static constexpr std::string_view SERVICE_ON_ADD_ANALYTIC_SAVE_DATA = "Service.ON_ADD_ANALYTIC_SAVE_DATA";
    // This name and the next differ in a single letter, so check which one is meant when editing a
    // listener.
    static constexpr std::string_view SERVICE_ON_SFA_DONE = "Service.ON_SFA_DONE";
    static constexpr std::string_view SERVICE_ON_SRA_DONE = "Service.ON_SRA_DONE";
    static constexpr std::string_view SERVICE_PUSH_SHOW_INTER = "Service.PUSH_SHOW_INTER";
    // Separate from `GAMEPLAY_SHOW_REWARD_ADS`, which has another prefix and another ending.
    static constexpr std::string_view SERVICE_PUSH_SHOW_REWARD = "Service.PUSH_SHOW_REWARD";
    static constexpr std::string_view SERVICE_LOAD_SCENE = "Service.LOAD_SCENE";

    // --- Bare names. ---
    static constexpr std::string_view NONE = "NONE";
    // The text of `SERVICE_ON_ADD_ANALYTIC_SAVE_DATA` ends with these same characters, so matching
    // by ending would confuse the two.
    static constexpr std::string_view SAVE_DATA = "SAVE_DATA";
    static constexpr std::string_view CURRENCY_CHANGE = "CURRENCY_CHANGE";
    static constexpr std::string_view UPGRADE_CHANGE = "UPGRADE_CHANGE";
    static constexpr std::string_view EQUIP_SHIP = "EQUIP_SHIP";
    static constexpr std::string_view EQUIP_GEAR = "EQUIP_GEAR";
    // This text is contained in "UNEQUIP_AIRCRAFT"; a substring search would take the opposite
    // event for this one.
    static constexpr std::string_view EQUIP_AIRCRAFT = "EQUIP_AIRCRAFT";
    static constexpr std::string_view UNEQUIP_AIRCRAFT = "UNEQUIP_AIRCRAFT";
    static constexpr std::string_view SUMMON_GEAR = "SUMMON_GEAR";
    static constexpr std::string_view SUMMON_AIRCRAFT = "SUMMON_AIRCRAFT";
    static constexpr std::string_view SUMMON_AMMUNITION = "SUMMON_AMMUNITION";
    static constexpr std::string_view DAILY_QUEST_UPDATE = "DAILY_QUEST_UPDATE";
    /// Spelled with a lower-case "l": the name must stay as it is.
    static constexpr std::string_view CLAIM_QUEST = "ClAIM_QUEST";
    static constexpr std::string_view QUEST_COMPLETE = "QUEST_COMPLETE";
    static constexpr std::string_view UPDATE_NOTI = "UPDATE_NOTI";
    static constexpr std::string_view EXP_ADD = "EXP_ADD";
    static constexpr std::string_view GOLD_DROP = "GOLD_DROP";
    static constexpr std::string_view GEM_DROP = "GEM_DROP";
    static constexpr std::string_view GOLD_COLLECT = "GOLD_COLLECT";
    static constexpr std::string_view GEM_COLLECT = "GEM_COLLECT";
    // Gold and gems have both a drop and a collect name; crystals have a collect name alone in
    // this class.
    static constexpr std::string_view CRYSTAL_COLLECT = "CRYSTAL_COLLECT";
    static constexpr std::string_view CUSTOM_REWARD_COLLECT = "CUSTOM_REWARD_COLLECT";
    static constexpr std::string_view IAP_BUY_PACKAGES = "IAP_BUY_PACKAGES";
    static constexpr std::string_view IAP_RESTORE_PURCHASE = "IAP_RESTORE_PURCHASE";
    static constexpr std::string_view DMG_EFFECT = "DMG_EFFECT";
    static constexpr std::string_view MERGE_EFFECT = "MERGE_EFFECT";
    static constexpr std::string_view HP_UP_EFFECT = "HP_UP_EFFECT";
    static constexpr std::string_view ATK_UP_EFFECT = "ATK_UP_EFFECT";
    static constexpr std::string_view BUY_EFFECT = "BUY_EFFECT";
    static constexpr std::string_view MAIN_SHIP_DEAD = "MAIN_SHIP_DEAD";
    static constexpr std::string_view LIGHT_HAPTIC = "LIGHT_HAPTIC";
    static constexpr std::string_view HEAVY_HAPTIC = "HEAVY_HAPTIC";
    static constexpr std::string_view SOUND_BTN_UPGRADE = "SOUND_BTN_UPGRADE";
    static constexpr std::string_view SOUND_GEM = "SOUND_GEM";
    static constexpr std::string_view SOUND_SUMMON = "SOUND_SUMMON";
    static constexpr std::string_view SOUND_WIN = "SOUND_WIN";
    static constexpr std::string_view SOUND_LOSE = "SOUND_LOSE";
    static constexpr std::string_view SOUND_BOSSENCOUNTER = "SOUND_BOSSENCOUNTER";
    // Here "MAINSHIP" is one word, while `MAIN_SHIP_DEAD` splits it.
    static constexpr std::string_view SOUND_GUN_MAINSHIP = "SOUND_GUN_MAINSHIP";
    static constexpr std::string_view SOUND_GUN_MERGESHIP = "SOUND_GUN_MERGESHIP";
    static constexpr std::string_view WAVE_START = "WAVE_START";
};

}  // namespace Drovik
