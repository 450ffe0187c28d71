#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/World.h"

/// A listening socket on a free port of 127.0.0.1; the port in `port`.
inline int ListenOnLoopback(int& port) {
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t size = sizeof address;
    if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(listener, 8) != 0 ||
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        std::abort();
    port = ntohs(address.sin_port);
    return listener;
}

/// An HTTP server on 127.0.0.1, in a thread of its own, that answers every request with one
/// fixed status and body, or, built with status 0, takes each request and never answers (the
/// connection stays open until the server goes). It keeps the requests as they arrived.
class LoopbackServer {
public:
    LoopbackServer(int status, std::string body) : m_status(status), m_body(std::move(body)) {
        m_listener = ListenOnLoopback(m_port);
        m_thread = std::thread([this] { Serve(); });
    }
    ~LoopbackServer() {
        m_stop = true;
        m_thread.join();
        for (int client : m_held) close(client);
        close(m_listener);
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string url() const { return "http://127.0.0.1:" + std::to_string(m_port); }
    /// Every request as it arrived (request line, headers and body), oldest first.
    std::vector<std::string> requests() const {
        std::lock_guard lock(m_mutex);
        return m_requests;
    }
    /// The first request, or empty.
    std::string request() const {
        std::lock_guard lock(m_mutex);
        return m_requests.empty() ? std::string() : m_requests.front();
    }

private:
    static constexpr int WAIT_MS = 20;
    static constexpr int READ_WAIT_MS = 5000;

    void Serve() {
        pollfd wait{m_listener, POLLIN, 0};
        while (!m_stop) {
            if (poll(&wait, 1, WAIT_MS) <= 0) continue;
            const int client = accept(m_listener, nullptr, nullptr);
            if (client < 0) continue;
            const std::string text = Read(client);
            {
                std::lock_guard lock(m_mutex);
                m_requests.push_back(text);
            }
            if (m_status == 0) {
                m_held.push_back(client);  // the server thread's alone until the join
                continue;
            }
            Answer(client);
            close(client);
        }
    }

    static std::string Read(int client) {
        std::string text;
        char buffer[4096];
        pollfd wait{client, POLLIN, 0};
        while (!Complete(text) && poll(&wait, 1, READ_WAIT_MS) > 0) {
            const ssize_t got = recv(client, buffer, sizeof buffer, 0);
            if (got <= 0) break;
            text.append(buffer, static_cast<size_t>(got));
        }
        return text;
    }

    void Answer(int client) const {
        const std::string answer = "HTTP/1.1 " + std::to_string(m_status) + " Fixture\r\nContent-Type: application/json\r\n" +
                                   "Content-Length: " + std::to_string(m_body.size()) +
                                   "\r\nX-Fixture: yes\r\nConnection: close\r\n\r\n" + m_body;
        size_t sent = 0;
        while (sent < answer.size()) {
            const ssize_t put = send(client, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
            if (put <= 0) break;
            sent += static_cast<size_t>(put);
        }
    }

    // Headers read and as much body as they announce.
    static bool Complete(const std::string& text) {
        const size_t end = text.find("\r\n\r\n");
        if (end == std::string::npos) return false;
        size_t length = 0;
        const size_t at = text.find("Content-Length: ");
        if (at != std::string::npos && at < end) length = std::strtoul(text.c_str() + at + 16, nullptr, 10);
        return text.size() >= end + 4 + length;
    }

    int m_status;
    std::string m_body;
    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
    std::vector<int> m_held;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_requests;
};

/// Starts a request through `ask`, which hands on the callback it is given, and steps `world`
/// until the callback ran: five seconds of wall time at most, since the answer comes from
/// another thread.
template <class Ask>
std::optional<bool> StepUntilAnswered(engine::World& world, Ask ask) {
    std::optional<bool> result;
    ask([&result](bool r) { result = r; });
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!result && std::chrono::steady_clock::now() < until) {
        world.Step(1.0 / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return result;
}
