#pragma once
#include <string>

#include "engine/HttpRequest.h"

namespace Drovik {

/// Sends a prepared request and waits for its answer (libcurl). Only HTTPS with the peer's
/// certificate and name checked, or plain HTTP to a loopback address (a local test server);
/// redirects are not followed.
class SheetDownload {
public:
    /// Answers `request` (status and body, or an error text).
    static void Send(engine::HttpRequest& request);
    /// Empty when `url` may be sent to; else why not.
    static std::string RefusalOf(const std::string& url);
};

}  // namespace Drovik
