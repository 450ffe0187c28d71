/*
 * Provides a real TLS endpoint on the loopback address for testing how a client treats good and
 * bad certificates, slow answers and error statuses. `TestCertificates` makes the keys and
 * certificates and writes the authority's file; the server loads both server certificates into
 * contexts and picks one per connection. The test thread changes the next answer through `Answer`,
 * while the server's thread copies those settings under a mutex and does its network work without
 * holding it. Connections are served one after another, so a delayed answer also holds up the next
 * client.
 */
#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

#include "support/LoopbackServer.h"

/// Certificates made for one test: an authority, a certificate for 127.0.0.1 it signed, and one
/// for the same address that signed itself. The authority's certificate is written to
/// `caFile` for a client to trust.
class TestCertificates {
public:
    // The order matters: the authority must exist before it can sign `trusted`. Both server
    // certificates share a key, an address and a lifetime and differ in who signed them, so a
    // client that refuses just `untrusted` does so because of the signer.
    explicit TestCertificates(const std::filesystem::path& folder) : caFile((folder / "test-ca.pem").string()) {
        m_CaKey = EVP_EC_gen("P-256");
        m_Ca = Make(m_CaKey, m_CaKey, nullptr, "Tidewar Test Authority", true);
        serverKey = EVP_EC_gen("P-256");
        trusted = Make(serverKey, m_CaKey, m_Ca, "127.0.0.1", false);
        untrusted = Make(serverKey, serverKey, nullptr, "127.0.0.1", false);
        FILE* out = std::fopen(caFile.c_str(), "w");
        // Writes the certificate alone, not the authority's key. Aborting stops the run at once,
        // where a missing file would show up later as a puzzling TLS failure.
        if (!out || PEM_write_X509(out, m_Ca) != 1) std::abort();
        // Closing flushes the file, which must happen before a client opens it by name.
        std::fclose(out);
    }
    ~TestCertificates() {
        X509_free(untrusted);
        X509_free(trusted);
        X509_free(m_Ca);
        EVP_PKEY_free(serverKey);
        EVP_PKEY_free(m_CaKey);
    }
    // The destructor frees raw OpenSSL objects, so a copy would free them twice.
    TestCertificates(const TestCertificates&) = delete;
    TestCertificates& operator=(const TestCertificates&) = delete;

    std::string caFile;
    EVP_PKEY* serverKey = nullptr;
    X509* trusted = nullptr;
    X509* untrusted = nullptr;

private:
    // Makes one certificate for `key`, signed with `signer`. A null `issuer` means that it names
    // itself as issuer, and then `signer` has to be the same key for the signature to verify.
    static X509* Make(EVP_PKEY* key, EVP_PKEY* signer, X509* issuer, const char* name, bool authority) {
        // Shared by all calls in the process, so each certificate gets its own number; an issuer
        // must not use the same serial twice. The first `TestCertificates` gets 1, 2 and 3.
        static long serial = 1;
        X509* cert = X509_new();
        // The field counts from zero: 2 means X.509 version 3, the one that allows the extensions
        // added below.
        X509_set_version(cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert), serial++);
        // Valid from an hour ago until a day from now, so a small clock difference does not make
        // it look not yet valid.
        X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
        X509_gmtime_adj(X509_getm_notAfter(cert), 86400);
        X509_set_pubkey(cert, key);
        X509_NAME_add_entry_by_txt(X509_get_subject_name(cert), "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>(name), -1, -1, 0);
        // Comes after the subject name is set, because a self-signed certificate copies its own
        // subject here.
        X509_set_issuer_name(cert, issuer ? X509_get_subject_name(issuer) : X509_get_subject_name(cert));
        X509V3_CTX context;
        X509V3_set_ctx(&context, issuer ? issuer : cert, cert, nullptr, nullptr, 0);
        auto add = [&](int nid, const char* value) {
            X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
            X509_add_ext(cert, extension, -1);
            // `X509_add_ext` stores a copy, so this one still has to be freed.
            X509_EXTENSION_free(extension);
        };
        add(NID_basic_constraints, authority ? "critical,CA:TRUE" : "CA:FALSE");
        // An authority needs the right to sign certificates. A server certificate instead carries
        // its address as an alternative name, which is where clients look for an IP address.
        if (authority) add(NID_key_usage, "critical,keyCertSign,cRLSign");
        else add(NID_subject_alt_name, "IP:127.0.0.1");
        // Signing comes last because the signature covers everything set above. The call returns
        // the signature's length, or 0 on failure.
        if (X509_sign(cert, signer, EVP_sha256()) == 0) std::abort();
        return cert;
    }

    EVP_PKEY* m_CaKey = nullptr;
    X509* m_Ca = nullptr;
};

/// An HTTPS server on 127.0.0.1, in a thread of its own, that answers every request as last set
/// by `Answer`: a status and body after a delay, showing the authority's certificate or the one
/// that signed itself.
class TlsLoopbackServer {
public:
    explicit TlsLoopbackServer(const TestCertificates& certificates) {
        // A client that hangs up early must not end the test process through a write.
        signal(SIGPIPE, SIG_IGN);
        m_trusted = Context(certificates.trusted, certificates.serverKey);
        m_untrusted = Context(certificates.untrusted, certificates.serverKey);
        m_listener = ListenOnLoopback(m_port);
        // Started last, because `Serve` uses the contexts and the listener from its first moment.
        m_thread = std::thread([this] { Serve(); });
    }
    ~TlsLoopbackServer() {
        // The thread must have ended before its socket and contexts are released. It sees the flag
        // within about 20 ms when idle, but a client that stalls can hold up the join until its
        // socket timeout.
        m_stop = true;
        m_thread.join();
        close(m_listener);
        SSL_CTX_free(m_trusted);
        SSL_CTX_free(m_untrusted);
    }
    TlsLoopbackServer(const TlsLoopbackServer&) = delete;
    TlsLoopbackServer& operator=(const TlsLoopbackServer&) = delete;

    // Replaces all four settings at once: leaving out the last two returns to no delay and the
    // trusted certificate. A connection that has already copied its settings keeps the old ones.
    void Answer(int status, std::string body, std::chrono::milliseconds delay = {}, bool trusted = true) {
        std::lock_guard lock(m_mutex);
        m_status = status;
        m_body = std::move(body);
        m_delay = delay;
        m_showTrusted = trusted;
    }
    /// "127.0.0.1:port", as a host setting names it.
    std::string host() const { return "127.0.0.1:" + std::to_string(m_port); }
    /// The request lines seen, with their headers.
    int requests() const { return m_requests; }

private:
    // OpenSSL takes its own references to the certificate and key, so the `TestCertificates`
    // object may go before the server does.
    static SSL_CTX* Context(X509* certificate, EVP_PKEY* key) {
        SSL_CTX* context = SSL_CTX_new(TLS_server_method());
        if (!context || SSL_CTX_use_certificate(context, certificate) != 1 || SSL_CTX_use_PrivateKey(context, key) != 1)
            std::abort();
        return context;
    }

    void Serve() {
        pollfd wait{m_listener, POLLIN, 0};
        while (!m_stop) {
            // The short wait lets the loop look at `m_stop` regularly, which a blocking `accept`
            // would not.
            if (poll(&wait, 1, 20) <= 0) continue;
            const int client = accept(m_listener, nullptr, nullptr);
            if (client < 0) continue;
            // Limits each blocking read and write to five seconds, so a silent client cannot stop
            // the thread for good.
            timeval limit{5, 0};
            setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
            setsockopt(client, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
            int status;
            std::string body;
            std::chrono::milliseconds delay;
            SSL* ssl;
            {
                // Copies the settings and picks the certificate together, so one connection never
                // mixes two calls of `Answer`. The lock ends before the network work, so `Answer`
                // does not wait for a slow client.
                std::lock_guard lock(m_mutex);
                status = m_status;
                body = m_body;
                delay = m_delay;
                ssl = SSL_new(m_showTrusted ? m_trusted : m_untrusted);
            }
            SSL_set_fd(ssl, client);
            // A client that rejects the certificate does not complete the handshake, so it gets no
            // answer and is not counted.
            if (SSL_accept(ssl) == 1) {
                std::string request;
                char buffer[4096];
                // Searches the whole text gathered so far, since the blank line that ends the
                // headers may be split between two reads.
                while (request.find("\r\n\r\n") == std::string::npos) {
                    const int got = SSL_read(ssl, buffer, sizeof buffer);
                    if (got <= 0) break;
                    request.append(buffer, static_cast<size_t>(got));
                }
                // Counted before the delay, so a test also sees a request whose client gave up
                // waiting.
                ++m_requests;
                const auto until = std::chrono::steady_clock::now() + delay;
                // Sleeps in short slices so that a long delay does not hold up the destructor.
                while (!m_stop && std::chrono::steady_clock::now() < until)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                // The length is taken from the body in bytes, so `{}` gives 2. The connection
                // closes after one answer, as its header announces.
                const std::string answer = "HTTP/1.1 " + std::to_string(status) +
                                           " Fixture\r\nContent-Type: application/json\r\nContent-Length: " +
                                           std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
                if (!m_stop) SSL_write(ssl, answer.data(), static_cast<int>(answer.size()));
                SSL_shutdown(ssl);
            }
            SSL_free(ssl);
            // Needed as well as `SSL_free`, which does not close a socket attached with
            // `SSL_set_fd`.
            close(client);
        }
    }

    std::mutex m_mutex;
    int m_status = 200;
    std::string m_body;
    std::chrono::milliseconds m_delay{0};
    bool m_showTrusted = true;
    SSL_CTX* m_trusted = nullptr;
    SSL_CTX* m_untrusted = nullptr;
    int m_listener = -1;
    int m_port = 0;
    // Atomic because both threads use this flag and the counter below without the mutex, which
    // guards just the four answer settings.
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_requests{0};
    std::thread m_thread;
};
