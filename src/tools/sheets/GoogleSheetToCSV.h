#pragma once
#include "engine/Component.h"

namespace _DrovikModules {

/// The spreadsheet download-and-parse component of the module kit. It sits beneath the module
/// root, which finds it there when the root is created; the imports themselves are the sheet
/// tool's (`GoogleSheetUtility`).
class GoogleSheetToCSV : public engine::Component {};

}  // namespace _DrovikModules
