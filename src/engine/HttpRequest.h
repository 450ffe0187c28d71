#pragma once
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace engine {

/// One HTTP request and, once `done()`, its answer. Held by `std::shared_ptr`: the backend
/// keeps it until it answers, so a caller may drop it early. A routine waits on it with
/// `WaitUntil([&] { return request->done(); })` or on the request itself (`keepWaiting`).
class HttpRequest {
public:
    using Headers = std::vector<std::pair<std::string, std::string>>;

    // --- what was asked ---
    std::string method = "GET";
    std::string url;
    Headers headers;
    std::string requestBody;
    double timeoutSeconds = 30;
    /// The largest answer body taken; a longer one fails the request.
    size_t maxBodyBytes = 64 * 1024;

    // --- the answer (valid once done) ---
    /// The HTTP status; 0 when no answer came (see `error`).
    int status = 0;
    std::string body;
    Headers responseHeaders;
    /// Why no answer came ("offline", "timeout", ...); empty when the server answered.
    std::string error;

    bool done() const { return m_done; }
    /// For a routine's custom wait: true until the answer is in.
    bool keepWaiting() const { return !m_done; }
    /// Done, answered by the server, with a 2xx status.
    bool succeeded() const { return m_done && error.empty() && status >= 200 && status < 300; }

    /// Backends: records the answer and marks the request done (once; later calls are ignored).
    void Answer(int answerStatus, std::string answerBody, std::string answerError = "", Headers answerHeaders = {});

private:
    bool m_done = false;
};

}  // namespace engine
