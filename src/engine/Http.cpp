/*
 * Builds requests, passes them to a backend through Start, and records the answer in the shared
 * request object. PostForm is Send with a body made by FormEncode.
 */
#include "engine/Http.h"

namespace engine {

void HttpRequest::Answer(int answerStatus, std::string answerBody, std::string answerError, Headers answerHeaders) {
    // The first answer wins, so a late second one cannot change a result the caller has already
    // read.
    if (m_done) return;
    status = answerStatus;
    body = std::move(answerBody);
    error = std::move(answerError);
    responseHeaders = std::move(answerHeaders);
    m_done = true;
}

std::shared_ptr<HttpRequest> Http::Send(const std::string& method, const std::string& url,
                                        const HttpRequest::Headers& headers, const std::string& body,
                                        double timeoutSeconds) {
    auto request = std::make_shared<HttpRequest>();
    request->method = method;
    request->url = url;
    request->headers = headers;
    request->requestBody = body;
    request->timeoutSeconds = timeoutSeconds;
    // Every argument is copied in before this call because the backend may read the request, and
    // even answer it, inside Start.
    Start(request);
    return request;
}

std::shared_ptr<HttpRequest> Http::PostForm(const std::string& url, const HttpRequest::Headers& fields,
                                            double timeoutSeconds) {
    return Send("POST", url, {{"Content-Type", "application/x-www-form-urlencoded"}}, FormEncode(fields),
                timeoutSeconds);
}

std::string Http::FormEncode(const HttpRequest::Headers& fields) {
    static const char* HEX = "0123456789ABCDEF";
    auto encode = [](std::string& out, const std::string& text) {
        // Reading bytes as unsigned keeps those above 127 from becoming negative indexes into HEX.
        // Multi-byte characters are escaped byte by byte.
        for (unsigned char c : text) {
            if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
                c == '_' || c == '*') {
                out += static_cast<char>(c);
            } else if (c == ' ') {
                out += '+';
            } else {
                out += '%';
                // The high four bits come first: '[' is 0x5B, giving digits 5 and B, so "%5B".
                out += HEX[c >> 4];
                out += HEX[c & 15];
            }
        }
    };
    std::string out;
    for (const auto& [name, value] : fields) {
        // Even a field with an empty name and value writes "=", so a non-empty result reliably
        // means an earlier field was written.
        if (!out.empty()) out += '&';
        encode(out, name);
        out += '=';
        encode(out, value);
    }
    return out;
}

}  // namespace engine
