/*
 * Sends one HTTP request through libcurl and blocks until it is answered or has failed. Send first
 * asks RefusalOf whether the address may be used, which splits the URL with Parse and lets plain
 * http through only for hosts that IsLoopback accepts. Every path out of Send calls the request's
 * Answer once, with status 0 when no HTTP response was obtained.
 */
#include "tools/sheets/SheetDownload.h"

#include <curl/curl.h>

#include <memory>

namespace Drovik {

namespace {

// 127.0.0.0/8, localhost and [::1]: nothing said to them leaves the machine.
bool IsLoopback(const std::string& host) {
    if (host == "localhost" || host == "[::1]" || host == "::1") return true;
    if (host.rfind("127.", 0) != 0) return false;
    int dots = 0;
    for (char c : host) {
        if (c == '.') ++dots;
        else if (c < '0' || c > '9') return false;
    }
    return dots == 3;
}

struct UrlParts {
    std::string scheme;
    std::string host;
};

// Uses libcurl's own URL parser, so the host that is judged is read the way the transfer will read
// it. With no flags set, an address without a scheme is an error.
bool Parse(const std::string& url, UrlParts& parts) {
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> handle(curl_url(), curl_url_cleanup);
    if (!handle || curl_url_set(handle.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return false;
    // Both start as null because a failed scheme read skips the host read, and curl_free accepts
    // null.
    char* scheme = nullptr;
    char* host = nullptr;
    const bool read = curl_url_get(handle.get(), CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
                      curl_url_get(handle.get(), CURLUPART_HOST, &host, 0) == CURLUE_OK;
    if (read) {
        parts.scheme = scheme;
        parts.host = host;
    }
    curl_free(scheme);
    curl_free(host);
    return read;
}

// libcurl may call this many times for one body, with data that is not null-terminated. Returning
// anything but the full byte count would abort the transfer.
size_t Collect(char* data, size_t size, size_t count, void* into) {
    static_cast<std::string*>(into)->append(data, size * count);
    return size * count;
}

}  // namespace

std::string SheetDownload::RefusalOf(const std::string& url) {
    UrlParts parts;
    if (!Parse(url, parts)) return "not an address: " + url;
    if (parts.scheme == "https") return "";
    if (parts.scheme == "http" && IsLoopback(parts.host)) return "";
    return "only https is allowed (plain http to a loopback address only): " + url;
}

void SheetDownload::Send(engine::HttpRequest& request) {
    if (std::string refusal = RefusalOf(request.url); !refusal.empty()) {
        request.Answer(0, "", refusal);
        return;
    }
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) {
        request.Answer(0, "", "the download could not be set up");
        return;
    }
    curl_slist* headers = nullptr;
    // Each append copies its text and returns the list's head. The list must live until the
    // transfer ends, which headerList ensures on every return.
    for (const auto& [name, value] : request.headers) headers = curl_slist_append(headers, (name + ": " + value).c_str());
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headerList(headers, curl_slist_free_all);

    std::string body;
    char error[CURL_ERROR_SIZE] = {};
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, request.url.c_str());
    // The scheme was checked above; this keeps a redirect or a retry from changing it.
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https,http");
    // A redirect target would not pass through RefusalOf, so a 3xx answer is left to end as a
    // failed status below.
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // The limit covers the whole transfer, in milliseconds: 60 seconds become 60000.
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
    curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    // libcurl keeps only a pointer to this body, so the request must stay unchanged until the
    // transfer ends. The explicit size lets a body contain zero bytes.
    if (!request.requestBody.empty() || request.method == "POST") {
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, request.requestBody.c_str());
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.requestBody.size()));
    }
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error);

    const CURLcode result = curl_easy_perform(c);
    if (result != CURLE_OK) {
        // The error buffer can stay empty even on failure, in which case libcurl's general text
        // for the code is used.
        request.Answer(0, "", error[0] ? error : curl_easy_strerror(result));
        return;
    }
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    if (status < 200 || status >= 300) {
        // The body is handed over along with the error, so a caller can still look at what the
        // server said.
        request.Answer(static_cast<int>(status), std::move(body), "HTTP " + std::to_string(status));
        return;
    }
    request.Answer(static_cast<int>(status), std::move(body));
}

}  // namespace Drovik
