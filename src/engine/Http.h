#pragma once
#include <memory>
#include <string>

#include "engine/HttpRequest.h"

namespace engine {

/// HTTP requests, answered asynchronously through the returned request. The world holds one;
/// `FakeHttp` by default.
class Http {
public:
    virtual ~Http() = default;

    /// Sends a request; the answer arrives in the returned object (possibly at once).
    std::shared_ptr<HttpRequest> Send(const std::string& method, const std::string& url,
                                      const HttpRequest::Headers& headers = {}, const std::string& body = "",
                                      double timeoutSeconds = 30);
    std::shared_ptr<HttpRequest> Get(const std::string& url, double timeoutSeconds = 30) {
        return Send("GET", url, {}, "", timeoutSeconds);
    }
    /// A form POST (application/x-www-form-urlencoded) of the fields in the order given.
    std::shared_ptr<HttpRequest> PostForm(const std::string& url, const HttpRequest::Headers& fields,
                                          double timeoutSeconds = 30);

    /// Percent-encodes a form's fields: "a=1&b=x%5By%5D" (spaces as "+").
    static std::string FormEncode(const HttpRequest::Headers& fields);

    /// Called by the world at the start of every frame, on the main thread: a backend whose
    /// transfers run in the background answers its finished requests here, never elsewhere.
    virtual void Update() {}

protected:
    /// Starts the transfer; the backend answers `request` when it completes.
    virtual void Start(const std::shared_ptr<HttpRequest>& request) = 0;
};

}  // namespace engine
