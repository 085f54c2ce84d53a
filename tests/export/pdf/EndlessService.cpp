// SPDX-License-Identifier: GPL-3.0-or-later
#include "EndlessService.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>

namespace {

// Plays the conversion service over plain loopback sockets, with one chosen step whose answer
// never ends while the other steps get short ordinary replies. The constructor opens the port and
// starts the accepting thread, which gives each connection a thread of its own running Serve.
// Sockets and threads are collected under m_mutex and released only by the destructor, which sets
// m_stopping to end the loops.
bool SendAll(int socket, const char* data, std::size_t size) {
    while (size > 0) {
        // send() may take only part of the data, hence the loop. Without MSG_NOSIGNAL, a tool that
        // hangs up early would raise SIGPIPE and end the whole test process.
        const ssize_t sent = send(socket, data, size, MSG_NOSIGNAL);
        if (sent <= 0) return false;
        data += sent;
        size -= static_cast<std::size_t>(sent);
    }
    return true;
}

bool SendAll(int socket, const std::string& text) { return SendAll(socket, text.data(), text.size()); }

std::string Chunk(const std::string& data) {
    char size[32];
    // The size is in hexadecimal: "<html>" becomes "6", a line break, the text and a line break.
    // Empty data would give a chunk of size 0, which ends the body.
    std::snprintf(size, sizeof size, "%zx\r\n", data.size());
    return size + data + "\r\n";
}

std::string Ordinary(const std::string& body, const char* type) {
    return "HTTP/1.1 200 OK\r\nContent-Type: " + std::string(type) + "\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

}  // namespace

EndlessService::EndlessService(Step step, int status, std::string head, std::string contentType)
    : m_step(step), m_status(status), m_head(std::move(head)), m_contentType(std::move(contentType)),
      m_block(Chunk(std::string(1024 * 1024, step == Step::Download ? 'p' : 'x'))) {
    m_listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // The port stays 0, so the system picks a free one, which getsockname() then reads back.
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (m_listener < 0 || bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(m_listener, 16) != 0 || getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        // The destructor does not run when the constructor throws, so the socket is closed here.
        if (m_listener >= 0) close(m_listener);
        throw std::runtime_error("the endless service cannot listen on 127.0.0.1");
    }
    m_port = ntohs(address.sin_port);
    // Started last, when the listener and the port are ready and nothing after it can throw.
    m_acceptor = std::thread([this] { Accept(); });
}

EndlessService::~EndlessService() {
    m_stopping = true;
    // Joined first: from here on no socket or connection is added, and the lists can be walked to
    // the end.
    m_acceptor.join();
    {
        std::lock_guard lock(m_mutex);
        for (int socket : m_sockets) shutdown(socket, SHUT_RDWR);  // ends a sender blocked in send()
    }
    for (std::thread& connection : m_connections) connection.join();
    // Closed only after the threads have ended, since a closed number could be given to a new
    // socket while a thread still uses the old one.
    for (int socket : m_sockets) close(socket);
    close(m_listener);
}

void EndlessService::Accept() {
    while (!m_stopping) {
        pollfd waiting{m_listener, POLLIN, 0};
        // Waits at most 20 ms at a time, so that m_stopping is noticed without a new connection.
        if (poll(&waiting, 1, 20) <= 0) continue;
        const int socket = accept(m_listener, nullptr, nullptr);
        if (socket < 0) continue;
        std::lock_guard lock(m_mutex);
        m_sockets.push_back(socket);
        m_connections.emplace_back([this, socket] { Serve(socket); });
    }
}

// One request per connection: the head (bounded), the body by its Content-Length, the answer.
void EndlessService::Serve(int socket) {
    std::string request;
    char buffer[64 * 1024];
    std::size_t headEnd = std::string::npos;
    while ((headEnd = request.find("\r\n\r\n")) == std::string::npos && request.size() < 64 * 1024) {
        const ssize_t got = recv(socket, buffer, sizeof buffer, 0);
        if (got <= 0) return;
        request.append(buffer, static_cast<std::size_t>(got));
    }
    if (headEnd == std::string::npos) return;
    std::size_t bodyLength = 0;
    for (const char* name : {"Content-Length: ", "content-length: "}) {
        const std::size_t at = request.find(name);
        // Both spellings are 16 characters long with the colon and space. A match past the head
        // belongs to the uploaded file and is ignored.
        if (at != std::string::npos && at < headEnd) bodyLength = std::stoul(request.substr(at + 16));
    }
    // Part of the body may have arrived with the head; the 4 is the blank line between them.
    std::size_t bodyHave = request.size() - headEnd - 4;
    while (bodyHave < bodyLength) {
        const ssize_t got = recv(socket, buffer, sizeof buffer, 0);
        if (got <= 0) return;
        bodyHave += static_cast<std::size_t>(got);
    }

    const std::string line = request.substr(0, request.find("\r\n"));
    // The space after the path keeps /v1/jobs/15 from counting as an upload. Whatever is neither
    // upload nor download is taken as a status query.
    const bool upload = line.rfind("POST /v1/jobs ", 0) == 0;
    const bool download = !upload && line.find("/content ") != std::string::npos;
    const Step step = upload ? Step::Upload : download ? Step::Download : Step::Query;
    if (step == m_step) {
        SendEndless(socket);
    } else if (step == Step::Upload) {
        SendAll(socket, Ordinary(R"({"id":15,"status":"initialising"})", "application/json"));
    } else if (step == Step::Query) {
        SendAll(socket, Ordinary(R"({"id":15,"status":"successful","target_files":[{"id":7,"name":"report.pdf"}]})",
                                 "application/json"));
    } else {
        SendAll(socket, Ordinary("%PDF-1.4\n%%EOF\n", "application/pdf"));
    }
    shutdown(socket, SHUT_WR);
}

void EndlessService::SendEndless(int socket) const {
    const std::string head = "HTTP/1.1 " + std::to_string(m_status) + " Endless\r\nContent-Type: " + m_contentType +
                             "\r\nTransfer-Encoding: chunked\r\n\r\n" + Chunk(m_head);
    if (!SendAll(socket, head)) return;
    // No closing chunk is sent, so the body ends only when the tool hangs up or the service stops.
    while (!m_stopping && SendAll(socket, m_block)) {
    }
}
