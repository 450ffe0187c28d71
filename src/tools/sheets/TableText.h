#pragma once
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Drovik {

/// A table's file text in the layout of the shipped tables: one member a line, a list of rows
/// one row a line, everything else on one line; a float written as the shortest text that reads
/// back to the same single-precision value.
std::string TableText(const nlohmann::ordered_json& table);

}  // namespace Drovik
