/*
 * Runs HTTP requests on one curl multi handle without blocking. `Start` checks the address, sets
 * up an easy handle and stores it with its `Transfer` in `m_transfers`; a request that cannot
 * begin is answered on the spot. `Update` lets curl move data, which fills the `Transfer` through
 * the two write callbacks, and passes completed handles to `Finish` for the answer. Curl holds raw
 * pointers into the `Transfer`, so it lives on the heap and must outlast its easy handle.
 */
#include "engine/CurlHttp.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <string>

namespace engine {

namespace {
// The answer body, up to the request's cap.
struct BodySink {
    std::string body;
    size_t maxBody = 0;
    bool tooLarge = false;
};
}  // namespace

struct CurlHttp::Transfer {
    std::shared_ptr<HttpRequest> request;
    curl_slist* headers = nullptr;
    BodySink sink;
    HttpRequest::Headers responseHeaders;
    // An empty first character means curl wrote no message; `Finish` then uses the general text
    // for the code.
    char error[CURL_ERROR_SIZE] = {};

    // Curl uses the header list in place, so it is freed here, after the easy handle has been
    // cleaned up.
    ~Transfer() { curl_slist_free_all(headers); }
};

namespace {
size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<BodySink*>(user);
    const size_t bytes = size * count;
    // The room left is clamped at zero, so the unsigned subtraction cannot wrap. With a cap of 10
    // and 8 bytes stored, a chunk of 2 fits exactly and a chunk of 3 is refused whole.
    if (bytes > transfer->maxBody - std::min(transfer->maxBody, transfer->body.size())) {
        // Curl reports the refusal as a plain write error; this flag lets `Finish` name the cap
        // instead.
        transfer->tooLarge = true;
        return 0;  // ends the transfer
    }
    transfer->body.append(data, bytes);
    return bytes;
}

// Plain HTTP only to this machine (a local test server); everything else must be HTTPS.
const char* AllowedProtocol(const std::string& url) {
    // Curl's own parser splits the address, so the check and the transfer agree on what the host
    // is. An address that does not parse, or has no scheme, leaves `protocol` null and is refused
    // by `Start`.
    CURLU* parsed = curl_url();
    if (!parsed) return nullptr;
    const char* protocol = nullptr;
    char* scheme = nullptr;
    char* host = nullptr;
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK) {
        const std::string s = scheme, h = host;
        if (s == "https") protocol = "https";
        else if (s == "http" && (h == "127.0.0.1" || h == "localhost" || h == "[::1]")) protocol = "http";
    }
    // Either string is still null when an earlier step failed, which `curl_free` accepts.
    curl_free(scheme);
    curl_free(host);
    curl_url_cleanup(parsed);
    return protocol;
}

// Curl calls this once per header line. "Content-Type: text/plain" becomes the pair "Content-Type"
// and "text/plain"; the split is at the first colon, so later colons stay in the value. The status
// line "HTTP/1.1 200 OK" and the closing blank line have no colon and are skipped.
size_t WriteHeader(char* data, size_t size, size_t count, void* user) {
    std::string line(data, size * count);
    const size_t colon = line.find(':');
    if (colon != std::string::npos) {
        auto trim = [](std::string text) {
            const char* blank = " \t\r\n";
            const size_t from = text.find_first_not_of(blank);
            if (from == std::string::npos) return std::string();
            return text.substr(from, text.find_last_not_of(blank) + 1 - from);
        };
        static_cast<HttpRequest::Headers*>(user)->emplace_back(trim(line.substr(0, colon)), trim(line.substr(colon + 1)));
    }
    // Skipped lines count as consumed too: any other number would make curl abort the transfer.
    return size * count;
}

// Rounds up to whole milliseconds: 1.5 seconds gives 1500, 0.0004 gives 1, and zero or a negative
// time also gives 1.
long Milliseconds(double seconds) {
    // curl reads 0 as "no limit": a request always has one.
    return std::max(1L, static_cast<long>(std::ceil(std::max(0.0, seconds) * 1000)));
}
}  // namespace

CurlHttp::CurlHttp(std::string caFile) : m_caFile(std::move(caFile)) {
    static std::once_flag once;
    // The global setup belongs to the process, not to one object, so further instances must not
    // repeat it.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    m_multi = curl_multi_init();
}

CurlHttp::~CurlHttp() {
    for (auto& [easy, transfer] : m_transfers) {
        // Each easy handle leaves the multi handle before it is cleaned up, and the multi handle
        // itself goes last.
        curl_multi_remove_handle(m_multi, easy);
        curl_easy_cleanup(easy);
        transfer->request->Answer(0, "", CANCELLED);
    }
    m_transfers.clear();
    if (m_multi) curl_multi_cleanup(m_multi);
}

void CurlHttp::Start(const std::shared_ptr<HttpRequest>& request) {
    CURL* easy = m_multi ? curl_easy_init() : nullptr;
    if (!easy) {
        request->Answer(0, "", "the network library could not start a transfer");
        return;
    }
    // An address from a store or a table must not reach local files, other protocols, or a
    // server in the clear.
    const char* protocol = AllowedProtocol(request->url);
    if (!protocol) {
        curl_easy_cleanup(easy);
        request->Answer(0, "", "only HTTPS addresses are fetched (plain HTTP only on this machine)");
        return;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->request = request;
    transfer->sink.maxBody = request->maxBodyBytes;
    curl_easy_setopt(easy, CURLOPT_URL, request->url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, protocol);
    // With redirects off, the address checked above is the one address this transfer contacts.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!m_caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, m_caFile.c_str());
    // Keeps curl from using signals for its timeouts, which would disturb the rest of the process.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(request->timeoutSeconds));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(request->timeoutSeconds));
    if (request->method == "GET") {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else {
        if (request->method != "POST") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request->method.c_str());
        // A POST sends its body even when empty; another method, such as PUT, sends one when there
        // is one, under its own verb. The explicit size lets the body contain zero bytes.
        if (request->method == "POST" || !request->requestBody.empty()) {
            // The request object outlives the transfer, so curl may read its body in place.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request->requestBody.size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request->requestBody.c_str());
        }
    }
    for (const auto& [name, value] : request->headers)
        transfer->headers = curl_slist_append(transfer->headers, (name + ": " + value).c_str());
    if (transfer->headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->sink);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, WriteHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer->responseHeaders);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
    if (curl_multi_add_handle(m_multi, easy) != CURLM_OK) {
        // The handle never reached `m_transfers`, so neither `Finish` nor the destructor would
        // free it.
        curl_easy_cleanup(easy);
        request->Answer(0, "", "the network library could not start a transfer");
        return;
    }
    m_transfers.emplace(easy, std::move(transfer));
}

void CurlHttp::Update() {
    if (m_transfers.empty()) return;
    int running = 0;
    curl_multi_perform(m_multi, &running);
    int queued = 0;
    // `Finish` destroys the easy handle and the message with it, so the handle and the result are
    // passed by value.
    while (CURLMsg* message = curl_multi_info_read(m_multi, &queued))
        if (message->msg == CURLMSG_DONE) Finish(message->easy_handle, static_cast<int>(message->data.result));
}

void CurlHttp::Finish(void* easy, int result) {
    auto it = m_transfers.find(easy);
    if (it == m_transfers.end()) return;
    std::unique_ptr<Transfer> transfer = std::move(it->second);
    // Taken out of the map first, so `pending()` no longer counts the request while it is being
    // answered.
    m_transfers.erase(it);
    long status = 0;
    const auto code = static_cast<CURLcode>(result);
    // Must be read before the handle is cleaned up; after a failure the status stays 0.
    if (code == CURLE_OK) curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    curl_multi_remove_handle(m_multi, easy);
    curl_easy_cleanup(easy);
    std::string error;
    if (code == CURLE_OPERATION_TIMEDOUT) error = TIMEOUT;
    else if (transfer->sink.tooLarge)
        error = "the answer is larger than " + std::to_string(transfer->sink.maxBody) + " bytes";
    else if (code != CURLE_OK) error = transfer->error[0] ? transfer->error : curl_easy_strerror(code);
    // A failed transfer hands over no partial body, but it does pass on the headers received so
    // far.
    transfer->request->Answer(static_cast<int>(status),
                              code == CURLE_OK ? std::move(transfer->sink.body) : std::string(), error,
                              std::move(transfer->responseHeaders));
}

}  // namespace engine
