#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Http.h"

namespace engine {

/// The network of a device that has none: every request is answered at once with status 0 and
/// the error "offline", unless a test has scripted an answer for its exact address.
class FakeHttp : public Http {
public:
    static constexpr const char* OFFLINE = "offline";

    /// Every later request to `url` gets this status and body.
    void Respond(const std::string& url, int status, const std::string& body,
                 const HttpRequest::Headers& headers = {});
    /// Every later request to `url` fails with `error` (status 0).
    void Fail(const std::string& url, const std::string& error);
    void Forget(const std::string& url) { m_answers.erase(url); }

    /// Every request sent, oldest first (tests check what the game sent).
    const std::vector<std::shared_ptr<HttpRequest>>& requests() const { return m_requests; }

protected:
    void Start(const std::shared_ptr<HttpRequest>& request) override;

private:
    struct Canned {
        int status = 0;
        std::string body;
        std::string error;
        HttpRequest::Headers headers;
    };
    std::map<std::string, Canned> m_answers;
    std::vector<std::shared_ptr<HttpRequest>> m_requests;
};

}  // namespace engine
