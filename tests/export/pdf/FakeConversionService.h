// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <httplib.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A stand-in for the conversion service on 127.0.0.1: records every request it gets (with the
// multipart parts in the order they came) and answers through handlers a test can replace.
class FakeConversionService {
public:
    struct Part {
        std::string name;
        std::string filename;
        std::string content;
    };
    struct Request {
        std::string method;
        std::string path;
        std::string authorization;
        std::vector<Part> parts;
        std::chrono::steady_clock::time_point at;
    };
    // Answers the n-th request (0-based) of its kind.
    using Handler = std::function<void(int n, httplib::Response&)>;

    static constexpr const char* PDF_BYTES = "%PDF-1.4\n% a converted results report\n%%EOF\n";

    Handler upload;
    Handler query;
    Handler download;
    Handler other;  // any other GET, for redirect targets

    FakeConversionService();
    ~FakeConversionService();
    FakeConversionService(const FakeConversionService&) = delete;
    FakeConversionService& operator=(const FakeConversionService&) = delete;

    // Set the handlers first: they are read from the server's thread.
    void Start();
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(m_port); }
    int Port() const { return m_port; }
    std::vector<Request> Requests() const;
    std::vector<Request> Requests(const std::string& method, const std::string& pathPrefix) const;

    // A JSON reply with the given body and status.
    static void Json(httplib::Response& res, const std::string& body, int status = 200);

private:
    int Count(const std::string& kind);
    void Record(Request request);

    httplib::Server m_server;
    std::thread m_thread;
    int m_port = 0;
    mutable std::mutex m_mutex;
    std::vector<Request> m_requests;
    int m_uploads = 0, m_queries = 0, m_downloads = 0, m_others = 0;
};
