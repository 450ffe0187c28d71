#pragma once
#include <memory>
#include <string>

#include "engine/HttpRequest.h"
#include "tools/sheets/SheetService.h"

namespace Drovik {

/// The editor-side helpers of the spreadsheet import.
class EngineEditorHelper {
public:
    /// The service's path on its host.
    static constexpr const char* SHEET_PATH = "/google-sheets-middleman-2";

    /// The sheet-download request for the sheet at `url`, prepared and not yet sent: a JSON POST
    /// of {"token", "sheetUrl", "format": "jsonarray"} to the service.
    static std::shared_ptr<engine::HttpRequest> GetWebRequestCsvFromAuthUrl(const SheetService& service,
                                                                           const std::string& url);
};

}  // namespace Drovik
