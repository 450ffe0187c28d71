#!/usr/bin/env python3
"""Writes the item, summon, accessory, blessing, reward and crate tables under data/config/.

The tables are data the game loads at start-up; this script is only how their long level
runs were made. Edit the growth rules here and run it again (from the repository root):

    python3 scripts/gen-item-tables.py
"""
import json
import os

import tablefile

OUT = tablefile.OUT

GRADES = ["Common", "Uncommon", "Rare", "Epic", "Legendary", "Mythic", "Exotic"]
MAX_LEVEL_ITEM = 100
MAX_LEVEL_ACCESSORIES = 400
MAX_LEVEL_BLESSING = 30

# Tags (numbered as the game stores them).
FIGHTER, HELICOPTER, BOMBER, STEALTH, ATTACK, TRANSPORT, PATROL, DRONE = 1, 2, 3, 4, 5, 6, 7, 8


def write(name, table):
    tablefile.write(name, table, dump_row=dump_row)


def dump_row(row):
    # An item with level rows: its own members on the first line, the rows one per line.
    if "levels" in row:
        head = {k: v for k, v in row.items() if k != "levels"}
        text = json.dumps(head, ensure_ascii=False, separators=(", ", ": "))[:-1]
        levels = ",\n".join("      " + json.dumps(r, separators=(",", ":")) for r in row["levels"])
        return text + ', "levels": [\n' + levels + "\n    ]}"
    return json.dumps(row, ensure_ascii=False, separators=(", ", ": "))


def shard_cost(level):
    # Shards to reach `level`: 1 up to level 20, one more every 20 levels after.
    return 0 if level == 1 else 1 + (level - 1) // 20


def grade_blocks(counts):
    """Ids 0, 1, 2 ... in grade order (the fuse turns id into id + 1, so grades rise with ids)."""
    out = []
    for grade, count in enumerate(counts):
        out.extend([grade] * count)
    return out


# --- gear -----------------------------------------------------------------------------------

WEAPONS = ["Deck Gun", "Twin Cannon", "Naval Rifle", "Swivel Gun", "Carronade",
           "Autocannon", "Harpoon Launcher", "Depth Charger", "Flak Battery", "Torpedo Tube",
           "Rail Cannon", "Howitzer", "Rocket Pod", "Gatling Turret", "Mortar Deck",
           "Storm Cannon", "Tempest Battery", "Broadside Array", "Thunder Howitzer", "Siege Mortar",
           "Leviathan Gun", "Kraken Launcher", "Tidebreaker", "Maelstrom Array", "Stormcaller",
           "Abyssal Lance", "Trident Cannon", "Poseidon Battery", "Riptide Railgun",
           "Eternal Tempest", "Sovereign of Tides"]
ARMORS = ["Oak Plating", "Iron Hull", "Riveted Belt", "Canvas Screen", "Bronze Bulwark",
          "Steel Belt", "Bulkhead Frame", "Torpedo Net", "Splinter Shield", "Double Hull",
          "Armoured Deck", "Citadel Plate", "Reactive Skin", "Composite Belt", "Spaced Armour",
          "Fortress Hull", "Bastion Plate", "Warden Belt", "Ironclad Shell", "Rampart Deck",
          "Leviathan Scale", "Kraken Hide", "Tidewall", "Coral Bastion", "Stormguard",
          "Abyssal Carapace", "Trident Aegis", "Poseidon Ward", "Riptide Mantle",
          "Eternal Bulwark", "Sovereign Hull"]
GEAR_GRADES = grade_blocks([5, 5, 5, 5, 5, 4, 2])  # ids 0..30


def gear_levels(item_id, equipped_factor):
    rows = []
    base = 2 + item_id * 3 // 2
    for level in range(1, MAX_LEVEL_ITEM + 1):
        owned = base * (10 + level - 1) // 10
        rows.append({"level": level, "mergeCost": shard_cost(level), "ownedEffect": str(owned),
                     "equippedEffect": str(owned * equipped_factor)})
    return rows


def gear():
    def items(names, factor):
        return [{"id": i, "grade": GEAR_GRADES[i], "name": n, "levels": gear_levels(i, factor)}
                for i, n in enumerate(names)]
    write("gear.json", {
        "weapons": items(WEAPONS, 3),
        "armors": items(ARMORS, 3),
        "listSpriteWeapon": [f"gear_weapon_{i:02d}" for i in range(len(WEAPONS))],
        "listSpriteArmor": [f"gear_armor_{i:02d}" for i in range(len(ARMORS))],
        "gearTypeDatas": [{"type": 0, "typeSpr": "gear_type_armor"}, {"type": 1, "typeSpr": "gear_type_weapon"}],
        "docURL": "",
    })


# --- aircraft -------------------------------------------------------------------------------

AIRCRAFT_NAMES = ["Scout Biplane", "Rotor Skiff", "Bomb Glider", "Shadow Dart", "Spotter Drone", "Cargo Wing",
                  "Sparrow", "Hummingbird", "Pelican", "Nightjar", "Gull Drone", "Albatross",
                  "Falcon", "Dragonfly", "Condor", "Phantom", "Wasp Drone", "Heron",
                  "Raptor", "Hornet Rotor", "Thunderbird", "Wraith", "Locust Swarm", "Titan Lifter",
                  "Tempest", "Cyclone Rotor", "Storm Bomber", "Spectre", "Hive Drone", "Leviathan Lifter",
                  "Valkyrie", "Typhoon Rotor", "Doombringer", "Eclipse", "Overmind Drone", "Colossus",
                  "Seraph", "Maelstrom Rotor", "Worldbreaker", "Void Walker", "Singularity", "Ark of Tides"]
# One of each role per grade, in this order.
AIRCRAFT_ROLES = [[FIGHTER], [HELICOPTER], [BOMBER, ATTACK], [STEALTH, FIGHTER], [DRONE, PATROL], [TRANSPORT]]


def aircraft():
    rows = []
    for i, name in enumerate(AIRCRAFT_NAMES):
        grade = i // 6
        role = AIRCRAFT_ROLES[i % 6]
        base_owned = 2 + i
        base_factor = 10 + 5 * i
        levels = []
        for level in range(1, MAX_LEVEL_ITEM + 1):
            levels.append({"level": level, "mergeCost": shard_cost(level),
                           "ownedEffect": str(base_owned * (10 + level - 1) // 10),
                           "correctionFactor": str(base_factor + (level - 1) * (2 + grade))})
        speed = {FIGHTER: 1.2, HELICOPTER: 1.0, BOMBER: 0.6, STEALTH: 0.9, DRONE: 1.4, TRANSPORT: 0.8}[role[0]]
        rows.append({"id": i, "grade": grade, "name": name, "atkSpeed": speed, "tags": role, "levels": levels})
    # Slot 0 opens on the first level; the later ones with the player's level, one waits for a quest.
    unlock = [{"slot": 0, "id": 1, "level": 1, "stage": 1, "mission": 0},
              {"slot": 1, "id": 5, "level": 5, "stage": 1, "mission": 0},
              {"slot": 2, "id": 12, "level": 12, "stage": 1, "mission": 8},
              {"slot": 3, "id": 25, "level": 25, "stage": 1, "mission": 0},
              {"slot": 4, "id": 40, "level": 40, "stage": 1, "mission": 0}]
    write("aircraft.json", {
        "aircrafts": rows,
        "listAircraftSpr": [f"aircraft_{i:02d}" for i in range(len(AIRCRAFT_NAMES))],
        "unlockData": unlock,
        "docURL": "",
    })


# --- summon shop ----------------------------------------------------------------------------

SUMMON_ROWS = [  # (experience to reach the level, weights Common .. Exotic)
    (0, [70, 25, 5, 0, 0, 0, 0]),
    (50, [62, 28, 8.5, 1.5, 0, 0, 0]),
    (120, [54, 30, 12, 3.5, 0.5, 0, 0]),
    (250, [46, 32, 15, 6, 1, 0, 0]),
    (500, [40, 32, 18, 8, 1.9, 0.1, 0]),
    (900, [34, 32, 20, 10, 3.5, 0.5, 0]),
    (1500, [29, 31, 22, 12, 5, 0.95, 0.05]),
    (2500, [24, 30, 24, 14, 6.5, 1.3, 0.2]),
    (4000, [20, 28, 25, 16, 8.5, 2.1, 0.4]),
    (6000, [16, 26, 26, 18, 10.5, 2.8, 0.7]),
]
RANKS = [(0, "#7FA7C9"), (1, "#E0B64A"), (2, "#D9534F")]


def shop_summon():
    write("shop-summon.json", {
        "rarityRateDatas": [{"level": i + 1, "exp": exp, "rate": rate} for i, (exp, rate) in enumerate(SUMMON_ROWS)],
        "rarityData": [{"grade": g, "squareFrame": f"frame_square_{n.lower()}", "polyFrame": f"frame_poly_{n.lower()}",
                        "rectangleFrame": f"frame_rect_{n.lower()}", "circleFrame": f"frame_circle_{n.lower()}",
                        "gradeSpr": f"grade_{n.lower()}"} for g, n in enumerate(GRADES)],
        "rankData": [{"rank": r, "spr": f"rank_{['a', 's', 'ss'][r]}", "frameSpr": f"rank_frame_{['a', 's', 'ss'][r]}",
                      "colorTheme": c} for r, c in RANKS],
        "docURL": "",
    })


# --- accessories ----------------------------------------------------------------------------

# (name, effect template, description, equipped effect at level 1, one more every n levels)
ACCESSORIES = [
    ("Sapphire", "Sapphire", "+20 critical damage", None),
    ("Topaz", "Topaz", "+20% attack speed", None),
    ("Emerald", "Emerald", "+5 evasion", None),
    ("Ruby", "Ruby", "+10 critical rate", None),
    ("Chain Necklace", "ChainNecklace", "Helicopters heal the flagship by {0}% of their damage", (5, 20)),
    ("Pearl Necklace", "PearlNecklace", "Hits deal {0}% of the target's hit points more", (5, 20)),
    ("Cross Necklace", "CrossNecklace", "+{0}% hit points per patrol aircraft", (5, 10)),
    ("Feather Necklace", "FeatherNecklace", "+{0} evasion per stealth aircraft", (1, 100)),
    ("Smart Phone", "SmartPhone", "With a transport aircraft: aircraft attack +{0}%", (10, 4)),
    ("Console", "Console", "Bombers drop an extra bomb for {0}% damage", (20, 4)),
    ("Radio", "Radio", "Attack aircraft call a strike for {0}% damage", (20, 4)),
    ("Camera", "CameraAccessory", "With a patrol aircraft: enemy attack speed -{0}%", (5, 20)),
    ("Aviator", "Aviator", "Fighter attack speed +{0}%", (10, 8)),
    ("Cat Eye", "CatEye", "Merge ship attack +{0}%", (10, 4)),
    ("Club Master", "ClubMaster", "Bomber attack +{0}%", (15, 4)),
    ("Geometric", "Geometric", "Each owned drone adds {0}% to the aircraft owned effect", (5, 5)),
    ("Water Book", "WaterBook", "Heals 10% of base hit points every 5 s", None),
    ("Air Book", "AirBook", "Attack grows by the flagship's hit points", None),
    ("Flame Book", "FlameBook", "+1% attack every second, up to 10%", None),
    ("Earth Book", "EarthBook", "Enemy damage -30%", None),
    ("Navy Cap", "NavyCap", "Merge ships of level 6 and 7: attack +15%", None),
    ("Bucket Hat", "BucketHat", "Merge ships of level 4 and 5 add 20% to the owned effect", None),
    ("Captain Hat", "CaptainHat", "Merge ships of level 8 and 9: attack speed +50%", None),
    ("Sailor Hat", "SailorHat", "Merge ships of level 1 to 3: base attack doubled", None),
    ("Helicopter Model", "HelicopterModel", "With four helicopters: attack +{0}%", (20, 4)),
    ("Fighter Jet Model", "FighterJetModel", "+{0}% attack per fighter", (4, 20)),
    ("Stealth Bomber Model", "StealthBomberModel", "With a stealth aircraft: critical damage +{0}", (20, 4)),
    ("UAV Model", "UavModel", "With three drones: drone attack +{0}%", (20, 4)),
]


def accessories():
    rows = []
    for i, (name, prefab, description, effect) in enumerate(ACCESSORIES):
        kind = i // 4
        levels = []
        for level in range(1, MAX_LEVEL_ACCESSORIES + 1):
            atk = (kind + 1) * (2 + level // 4)
            hp = atk * 3 // 2
            equipped = "" if effect is None else str(effect[0] + (level - 1) // effect[1])
            cost = "0" if level == 1 else str(int(25 * 1.018 ** (level - 2)) + 5 * (level - 2))
            levels.append({"level": level, "mergeCost": 0, "ownedEffect": str(atk), "ownedEffect_1": str(hp),
                           "equippedEffect": equipped, "enhanceCost": cost})
        rows.append({"id": i + 1, "grade": kind, "name": name, "description": description, "type": kind,
                     "prefab": prefab, "spr": f"accessory_{i + 1:02d}", "levels": levels})
    steps = []
    for n in range(1, 29):
        centre = (n - 1) / 4
        weights = [max(1, round(10 - 3 * abs(k - centre))) for k in range(7)]
        steps.append({"id": n, "shell": str(int(100 * n ** 1.5)), "rate": " ".join(str(w) for w in weights)})
    write("accessories.json", {"accessories": rows, "unlockData": steps, "docURL": "", "docURL1": ""})


# --- blessings, rewards, crates -------------------------------------------------------------

def blessings():
    def run(first, step):
        return [{"level": lv, "blessing": first + step * (lv - 1)} for lv in range(1, MAX_LEVEL_BLESSING + 1)]
    write("blessings.json", {
        "militaryFunding": run(20, 2),
        "premiumAmmo": run(15, 2),
        "fastReload": run(10, 1),
        "blessSpriteDatas": [{"type": 0, "spr": "blessing_funding"}, {"type": 1, "spr": "blessing_ammo"},
                             {"type": 2, "spr": "blessing_reload"}],
        "docURL": "",
    })


REWARD_SPRITES = ["ui_icon_gem", "reward_boss_key", "reward_crystal_key", "reward_crystal", "ui_icon_gold",
                  "reward_tool", "reward_gear", "reward_gold_research", "reward_hook", "reward_trait_point",
                  "reward_net", "reward_vacuum", "reward_money", "reward_shell", "reward_sphere", "reward_bullet"]


def rewards():
    write("rewards.json", {"datas": [{"type": t, "sprite": s} for t, s in enumerate(REWARD_SPRITES)]})


def crates():
    write("crates.json", {"datas": [{"type": 0, "spr": "crate_gem", "rewardSpr": "ui_icon_gem"},
                                    {"type": 4, "spr": "crate_gold", "rewardSpr": "ui_icon_gold"}]})


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    gear()
    aircraft()
    shop_summon()
    accessories()
    blessings()
    rewards()
    crates()

# ---------------------------------------------------------------- ammunition
# Items level up to 10 + 5 a grade (50 for Exotic); a level costs 10 bullets × 1.25^(level − 1).
# Equipping adds (grade + 1) × (4 + level / 2) % attack and half that of hit points. Sub-stats:
# one for Common and Uncommon, then one more every other grade. Every burst takes ten taps
# (energy 10), splashes 3 to 4.5 × the tap attack and grows with the item's grade; its radius runs
# from 1.5 to 3 world units. Summon odds move from Common toward the top grades over ten levels.
AMMO_TYPES = ["FireBolt", "WaterGun", "WindCannon", "IceShard", "ThunderShock", "RockSpike", "PlasmaRay",
              "SmokeBomb"]
AMMO_MAX_LEVEL = [10, 15, 20, 25, 30, 40, 50]


def pct(value):
    text = f"{value:.1f}"
    return text[:-2] if text.endswith(".0") else text


ammo_datas = [{
    "id": g + 1, "grade": g,
    "levels": [{"level": lv, "cost": round(10 * 1.25 ** (lv - 1)),
                "equipEffectAtk": pct((g + 1) * (4 + lv / 2)), "equipEffectHp": pct((g + 1) * (4 + lv / 2) / 2)}
               for lv in range(1, AMMO_MAX_LEVEL[g] + 1)]} for g in range(len(GRADES))]
# (base, per level) by sub-stat kind, in the game's numbering.
AMMO_STATS = [(5, 0.5), (4, 0.4), (4, 0.4), (5, 0.5), (5, 0.5), (5, 0.5), (4, 0.4), (1, 0.1), (3, 0.3),
              (1, 0.1), (2, 0.2), (4, 0.4)]
# By element: (damage factor, splash factor, strength by grade).
AMMO_BURSTS = [
    (1.2, 3.0, [1, 1, 2, 2, 3, 3, 4]),                   # burn: % of max HP a tick
    (1.0, 3.0, [5, 7, 10, 12, 15, 20, 25]),              # heal %
    (1.1, 3.0, [10, 15, 20, 25, 30, 35, 40]),            # aircraft speed %
    (1.1, 3.5, [20, 30, 40, 50, 60, 70, 80]),            # slower attacks %
    (1.2, 3.5, [1, 1.2, 1.5, 1.8, 2, 2.5, 3]),           # stun seconds
    (1.0, 3.0, [10, 15, 20, 25, 30, 35, 40]),            # shield % of max HP
    (1.3, 4.0, [10, 15, 20, 25, 30, 35, 40]),            # extra damage %
    (1.5, 4.5, [0, 0, 0, 0, 0, 0, 0]),                   # blinding: no strength
]
AMMO_AOE = [150, 175, 200, 225, 250, 275, 300]
AMMO_RATES = [[70, 25, 5, 0, 0, 0, 0], [62, 28, 8, 2, 0, 0, 0], [55, 30, 10, 4, 1, 0, 0],
              [50, 30, 12, 5, 2.5, 0.5, 0], [45, 30, 14, 7, 3, 1, 0], [40, 30, 16, 9, 4, 1, 0],
              [36, 30, 18, 10, 4.5, 1.3, 0.2], [33, 30, 19, 11, 5, 1.7, 0.3], [31, 30, 20, 11.5, 5.5, 1.6, 0.4],
              [30, 30, 20, 12, 6, 1.5, 0.5]]
write("tap-damge.json", {
    "Datas": ammo_datas,
    "Stats": [{"type": k, "baseVal": b, "valPerLevel": p} for k, (b, p) in enumerate(AMMO_STATS)],
    "subStatCount": [{"grade": g, "count": c} for g, c in [(0, 1), (2, 2), (4, 3), (6, 4)]],
    "burstDatas": [{"type": t + 1, "dmgMultiply": dm, "energyGain": 10, "burstMultiply": bm,
                    "description": AMMO_TYPES[t],
                    "stats": [{"grade": g, "statEffect": s, "aoe": AMMO_AOE[g]} for g, s in enumerate(stats)]}
                   for t, (dm, bm, stats) in enumerate(AMMO_BURSTS)],
    "rates": [{"level": lv + 1, "exp": 10 * (lv + 1), "rate": r} for lv, r in enumerate(AMMO_RATES)],
    "displays": [{"type": t + 1, "bulletPrefab": "Bullet/Tap", "burstPrefab": "", "burstTime": 1,
                  "sprite": "bullet_tap"} for t in range(len(AMMO_TYPES))],
    "docURL": "", "docURL1": "",
})
