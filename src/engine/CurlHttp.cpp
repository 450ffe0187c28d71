#include "engine/CurlHttp.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace engine {

struct CurlHttp::Transfer {
    std::shared_ptr<HttpRequest> request;
    curl_slist* headers = nullptr;
    std::string body;
    HttpRequest::Headers responseHeaders;
    char error[CURL_ERROR_SIZE] = {};

    ~Transfer() { curl_slist_free_all(headers); }
};

namespace {
size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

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
    return size * count;
}

long Milliseconds(double seconds) {
    // curl reads 0 as "no limit": a request always has one.
    return std::max(1L, static_cast<long>(std::ceil(std::max(0.0, seconds) * 1000)));
}
}  // namespace

CurlHttp::CurlHttp() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    m_multi = curl_multi_init();
}

CurlHttp::~CurlHttp() {
    for (auto& [easy, transfer] : m_transfers) {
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
    auto transfer = std::make_unique<Transfer>();
    transfer->request = request;
    curl_easy_setopt(easy, CURLOPT_URL, request->url.c_str());
    // An address from a store or a table must not reach local files or other protocols.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(request->timeoutSeconds));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(request->timeoutSeconds));
    if (request->method == "GET") {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else {
        if (request->method != "POST") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request->method.c_str());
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
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->body);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, WriteHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer->responseHeaders);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
    if (curl_multi_add_handle(m_multi, easy) != CURLM_OK) {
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
    while (CURLMsg* message = curl_multi_info_read(m_multi, &queued))
        if (message->msg == CURLMSG_DONE) Finish(message->easy_handle, static_cast<int>(message->data.result));
}

void CurlHttp::Finish(void* easy, int result) {
    auto it = m_transfers.find(easy);
    if (it == m_transfers.end()) return;
    std::unique_ptr<Transfer> transfer = std::move(it->second);
    m_transfers.erase(it);
    long status = 0;
    const auto code = static_cast<CURLcode>(result);
    if (code == CURLE_OK) curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    curl_multi_remove_handle(m_multi, easy);
    curl_easy_cleanup(easy);
    std::string error;
    if (code == CURLE_OPERATION_TIMEDOUT) error = TIMEOUT;
    else if (code != CURLE_OK) error = transfer->error[0] ? transfer->error : curl_easy_strerror(code);
    transfer->request->Answer(static_cast<int>(status), code == CURLE_OK ? std::move(transfer->body) : std::string(), error,
                              std::move(transfer->responseHeaders));
}

}  // namespace engine
