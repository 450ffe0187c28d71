/*
 * Builds the POST request that asks the sheet service for a spreadsheet's rows; the caller sends
 * it.
 */
#include "tools/sheets/EngineEditorHelper.h"

#include <nlohmann/json.hpp>

namespace Drovik {

std::shared_ptr<engine::HttpRequest> EngineEditorHelper::GetWebRequestCsvFromAuthUrl(const SheetService& service,
                                                                                    const std::string& url) {
    auto request = std::make_shared<engine::HttpRequest>();
    request->method = "POST";
    // Trailing slashes go because SHEET_PATH begins with one.
    std::string host = service.host;
    while (!host.empty() && host.back() == '/') host.pop_back();
    request->url = host + SHEET_PATH;
    request->headers = {{"Content-Type", "application/json"}};
    // The ordered type keeps the keys in the order they are inserted.
    nlohmann::ordered_json body;
    body["token"] = service.token;
    body["sheetUrl"] = url;
    body["format"] = "jsonarray";
    request->requestBody = body.dump();
    request->timeoutSeconds = service.timeoutSeconds;
    return request;
}

}  // namespace Drovik
