#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// A one-thread HTTP server on 127.0.0.1 that answers every request with one canned response
/// (or, with none, keeps the connection open without answering), and keeps the requests it got.
class LoopbackServer {
public:
    /// `status` 0: never answer.
    LoopbackServer(int status, std::string body) : m_status(status), m_body(std::move(body)) {
        m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        ::bind(m_listen, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(m_listen, 8);
        socklen_t length = sizeof address;
        ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { Serve(); });
    }
    ~LoopbackServer() {
        m_stop = true;
        m_thread.join();
        for (int fd : m_held) ::close(fd);
        ::close(m_listen);
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }
    /// The raw requests received so far (head and body).
    std::vector<std::string> requests() const {
        std::lock_guard lock(m_mutex);
        return m_requests;
    }

private:
    void Serve() {
        while (!m_stop) {
            pollfd wait{m_listen, POLLIN, 0};
            if (::poll(&wait, 1, 20) <= 0) continue;
            const int fd = ::accept(m_listen, nullptr, nullptr);
            if (fd < 0) continue;
            std::string request = ReadRequest(fd);
            {
                std::lock_guard lock(m_mutex);
                m_requests.push_back(request);
            }
            if (m_status == 0) {
                m_held.push_back(fd);
                continue;
            }
            const std::string answer = "HTTP/1.1 " + std::to_string(m_status) + " Canned\r\nContent-Length: " +
                                       std::to_string(m_body.size()) + "\r\nX-Canned: yes\r\nConnection: close\r\n\r\n" +
                                       m_body;
            (void)!::write(fd, answer.data(), answer.size());
            ::close(fd);
        }
    }
    static std::string ReadRequest(int fd) {
        std::string request;
        char buffer[4096];
        size_t expected = std::string::npos;
        while (request.size() < expected) {
            pollfd wait{fd, POLLIN, 0};
            if (::poll(&wait, 1, 2000) <= 0) break;
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got <= 0) break;
            request.append(buffer, static_cast<size_t>(got));
            const size_t head = request.find("\r\n\r\n");
            if (head != std::string::npos && expected == std::string::npos) {
                size_t length = 0;
                const size_t field = request.find("Content-Length: ");
                if (field != std::string::npos && field < head) length = std::stoul(request.substr(field + 16));
                expected = head + 4 + length;
            }
        }
        return request;
    }

    int m_status;
    std::string m_body;
    int m_listen = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
    std::vector<int> m_held;  // touched by the server thread only, then by the destructor after the join
    mutable std::mutex m_mutex;
    std::vector<std::string> m_requests;
};
