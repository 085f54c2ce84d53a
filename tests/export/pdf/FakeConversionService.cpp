// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeConversionService.h"

#include <stdexcept>

// Runs a small HTTP server on the loopback address whose default answers take a client through a
// whole conversion: the upload gives job 15, the query reports success with file 7, and the
// download returns PDF_BYTES. A request is first recorded under the mutex, then counted by kind,
// and that count goes to the matching handler. Start binds a port and serves from a second thread,
// which the destructor stops.
FakeConversionService::FakeConversionService() {
    upload = [](int, httplib::Response& res) { Json(res, R"({"id":15,"status":"initialising"})"); };
    query = [](int, httplib::Response& res) {
        Json(res, R"({"id":15,"status":"successful","target_files":[{"id":7,"name":"report.pdf"}]})");
    };
    download = [](int, httplib::Response& res) { res.set_content(PDF_BYTES, "application/pdf"); };
    other = [](int, httplib::Response& res) { res.status = 404; };
}

// stop() makes listen_after_bind return, so the join can end; a thread still joinable at
// destruction would terminate the process. Without a call to Start there is nothing to join.
FakeConversionService::~FakeConversionService() {
    m_server.stop();
    if (m_thread.joinable()) m_thread.join();
}

void FakeConversionService::Json(httplib::Response& res, const std::string& body, int status) {
    res.status = status;
    res.set_content(body, "application/json");
}

// Hands out the old value, so the first upload gets 0 and the second 1. A kind other than the
// three named here counts as other.
int FakeConversionService::Count(const std::string& kind) {
    std::lock_guard lock(m_mutex);
    int& counter = kind == "upload" ? m_uploads : kind == "query" ? m_queries : kind == "download" ? m_downloads : m_others;
    return counter++;
}

void FakeConversionService::Record(Request request) {
    std::lock_guard lock(m_mutex);
    m_requests.push_back(std::move(request));
}

void FakeConversionService::Start() {
    auto header = [](const httplib::Request& req) { return req.get_header_value("Authorization"); };
    m_server.set_tcp_nodelay(true);
    m_server.Post("/v1/jobs", [this, header](const httplib::Request& req, httplib::Response& res,
                                            const httplib::ContentReader& reader) {
        // The time is taken before the body is read, so it marks the arrival of the request.
        Request recorded{"POST", req.path, header(req), {}, std::chrono::steady_clock::now()};
        if (req.is_multipart_form_data()) {
            reader(
                [&](const httplib::MultipartFormData& part) {
                    recorded.parts.push_back({part.name, part.filename, {}});
                    return true;
                },
                [&](const char* data, size_t size) {
                    // A part may come in several pieces; they belong to the part announced last.
                    recorded.parts.back().content.append(data, size);
                    return true;
                });
        } else {
            reader([](const char*, size_t) { return true; });
        }
        Record(recorded);
        upload(Count("upload"), res);
    });
    m_server.Get(R"(/v1/jobs/([^/]+))", [this, header](const httplib::Request& req, httplib::Response& res) {
        Record({"GET", req.path, header(req), {}, std::chrono::steady_clock::now()});
        query(Count("query"), res);
    });
    m_server.Get(R"(/v1/files/([^/]+)/content)", [this, header](const httplib::Request& req, httplib::Response& res) {
        Record({"GET", req.path, header(req), {}, std::chrono::steady_clock::now()});
        download(Count("download"), res);
    });
    m_server.Get(R"(/other/.*)", [this, header](const httplib::Request& req, httplib::Response& res) {
        Record({"GET", req.path, header(req), {}, std::chrono::steady_clock::now()});
        other(Count("other"), res);
    });
    // Binding before the thread starts lets Base() and Port() give the real port once Start
    // returns.
    m_port = m_server.bind_to_any_port("127.0.0.1");
    if (m_port <= 0) throw std::runtime_error("the fake conversion service cannot bind a port");
    m_thread = std::thread([this] { m_server.listen_after_bind(); });
    // Waits up to 500 times 2 ms, about a second, for the thread to begin serving.
    for (int i = 0; i < 500 && !m_server.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    if (!m_server.is_running()) throw std::runtime_error("the fake conversion service did not start");
}

std::vector<FakeConversionService::Request> FakeConversionService::Requests() const {
    std::lock_guard lock(m_mutex);
    return m_requests;
}

std::vector<FakeConversionService::Request> FakeConversionService::Requests(const std::string& method,
                                                                           const std::string& pathPrefix) const {
    std::vector<Request> matching;
    // Filters the copy made by the other overload, which takes and releases the lock itself.
    for (const Request& r : Requests())
        if (r.method == method && r.path.rfind(pathPrefix, 0) == 0) matching.push_back(r);
    return matching;
}
