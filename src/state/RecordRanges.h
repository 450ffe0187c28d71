#pragma once
#include <string>

namespace Drovik {

class BattleSaveData;
class GameConfig;
class PlayerSecret;

/// Range checks of a stored record right after it was read: a value the game cannot play with
/// (a level below 1, a negative amount, a count outside its table's rows) becomes the nearest
/// value it can, with one log line per corrected value naming the record's key. Checks that
/// need a table are skipped while `config` lacks it.
namespace RecordRanges {

void Check(PlayerSecret& record, const GameConfig* config, const std::string& key);
void Check(BattleSaveData& record, const GameConfig* config, const std::string& key);

}  // namespace RecordRanges
}  // namespace Drovik
