#pragma once
#include <cstdint>

/// The kind of a combat entity. Tables and saves compare the numbers, so they are fixed.
enum class TypeShip : int32_t {
    MainShip = 0,
    MergeShip = 1,
    Enemy = 2,
    Boss = 3,
    Aircraft = 4,
    ExpeditionGemBoss = 5,
    ExpeditionCrystalBoss = 6,
    MainShipAircraft = 7,
    ExpeditionBaseSiege = 8,
    ExpeditionHydra = 9,
};
