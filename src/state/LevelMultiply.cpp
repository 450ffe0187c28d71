/*
 * Turns the summed ship talents into percentage factors by adding 100, so a player whose talents
 * sum to 0 keeps each stat unchanged.
 */
#include "state/LevelMultiply.h"

#include "state/ShipTalentSum.h"

using Drovik::BigInteger;
using Drovik::ShipTalent;
using Drovik::ShipTalentSum;

BigInteger LevelMultiply::GetAtkMultiplyValue() const { return ShipTalentSum::Whole(ShipTalent::Atk) + 100; }

BigInteger LevelMultiply::GetHpMultiplyValue() const { return ShipTalentSum::Whole(ShipTalent::Hp) + 100; }

float LevelMultiply::GetIncomeMultiplyValue() const { return 100.0f + ShipTalentSum::Exact(ShipTalent::Gold); }
