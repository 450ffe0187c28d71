#pragma once
#include <string>

namespace Drovik {

class BattleSaveData;
class GameConfig;
class PlayerSecret;

/// The range checks of a stored record that need its tables, right after it was read (the
/// ranges that need none are declared with its members, core/JsonFields.h): a count outside its
/// table's rows becomes the nearest value it can, with one log line per corrected value naming
/// the record's key. Checks are skipped while `config` lacks the table.
namespace RecordRanges {

void Check(PlayerSecret& record, const GameConfig* config, const std::string& key);
void Check(BattleSaveData& record, const GameConfig* config, const std::string& key);

}  // namespace RecordRanges
}  // namespace Drovik
