#pragma once
#include <string>
#include <vector>

#include "tools/sheets/SheetTable.h"

namespace Drovik {

/// The tables the spreadsheet import fills, by the command's names.
class SheetTables {
public:
    static const std::vector<SheetTable>& All();
    /// nullptr for a name that is none of them.
    static const SheetTable* Find(const std::string& name);
};

}  // namespace Drovik
