#pragma once
#include <string>

namespace Drovik {

/// Where the sheet-download service is and how to reach it. The token is read from the
/// environment by the command and never written to a log, a file or the source.
struct SheetService {
    /// Scheme and host, without the path ("https://sheets.example"). Plain http only on loopback.
    std::string host;
    std::string token;
    double timeoutSeconds = 60;
};

}  // namespace Drovik
