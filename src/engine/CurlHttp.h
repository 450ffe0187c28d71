#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/Http.h"

namespace engine {

/// The network through libcurl. Transfers run inside curl's multi interface, driven without
/// blocking from `Update`, which the world calls at the start of each frame: every answer is
/// delivered there, on the main thread. Only http and https addresses are fetched, redirects are
/// not followed, certificates and host names are checked, and a request that has not finished
/// within its `timeoutSeconds` fails with the error "timeout".
class CurlHttp : public Http {
public:
    static constexpr const char* TIMEOUT = "timeout";
    static constexpr const char* CANCELLED = "cancelled";

    /// `caFile`: the certificates to trust instead of the system's (empty: the system's).
    explicit CurlHttp(std::string caFile = {});
    /// Answers every unfinished request with the error "cancelled".
    ~CurlHttp() override;
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;

    void Update() override;
    /// Requests sent and not yet answered.
    size_t pending() const { return m_transfers.size(); }

protected:
    void Start(const std::shared_ptr<HttpRequest>& request) override;

private:
    struct Transfer;
    void Finish(void* easy, int result);

    std::string m_caFile;
    void* m_multi = nullptr;
    // By the transfer's easy handle.
    std::map<void*, std::unique_ptr<Transfer>> m_transfers;
};

}  // namespace engine
