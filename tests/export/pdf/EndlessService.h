// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A stand-in for the conversion service on 127.0.0.1 that answers one of its three requests with
// a reply that never ends: `head` once, then a megabyte of filler at a time, each written as soon
// as the socket takes it, whatever the client does with it. The other requests get ordinary
// answers. Plain sockets and a thread per connection, so nothing paces the sender.
class EndlessService {
public:
    enum class Step { Upload, Query, Download };

    EndlessService(Step step, int status, std::string head, std::string contentType);
    ~EndlessService();
    EndlessService(const EndlessService&) = delete;
    EndlessService& operator=(const EndlessService&) = delete;

    std::string Base() const { return "http://127.0.0.1:" + std::to_string(m_port); }

private:
    void Accept();
    void Serve(int socket);
    void SendEndless(int socket) const;

    Step m_step;
    int m_status;
    std::string m_head;
    std::string m_contentType;
    std::string m_block;  // one chunk of filler with its chunk framing
    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::thread m_acceptor;
    std::mutex m_mutex;
    std::vector<int> m_sockets;
    std::vector<std::thread> m_connections;
};
