/*
 * Answers requests from a map of scripted replies keyed by exact URL. Respond and Fail overwrite
 * the same entry, and Start answers before it returns, so Send hands back a finished request.
 */
#include "engine/FakeHttp.h"

namespace engine {

void FakeHttp::Respond(const std::string& url, int status, const std::string& body,
                       const HttpRequest::Headers& headers) {
    m_answers[url] = Canned{status, body, "", headers};
}

void FakeHttp::Fail(const std::string& url, const std::string& error) { m_answers[url] = Canned{0, "", error, {}}; }

void FakeHttp::Start(const std::shared_ptr<HttpRequest>& request) {
    // Recorded before the lookup, so requests without a script are listed too.
    m_requests.push_back(request);
    auto it = m_answers.find(request->url);
    if (it == m_answers.end()) {
        request->Answer(0, "", OFFLINE);
        return;
    }
    const Canned& c = it->second;
    request->Answer(c.status, c.body, c.error, c.headers);
}

}  // namespace engine
