#include "core/DataHandler.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <unistd.h>

#include "core/Log.h"

namespace fs = std::filesystem;

namespace {

DataHandler::FaultHook& Hook() {
    static DataHandler::FaultHook hook;
    return hook;
}

void Step(DataHandler::SaveStep step) {
    if (Hook()) Hook()(step);
}

std::string SystemError(const std::string& what) { return what + ": " + std::strerror(errno); }

// Owns the temporary file of one save until it has been renamed over the target; on any
// failure the temporary file goes and the target is left as it was.
class TempFile {
public:
    explicit TempFile(const fs::path& target) {
        std::random_device rd;
        for (int attempt = 0; attempt < 8 && m_fd < 0; ++attempt) {
            m_path = target;
            m_path += ".tmp" + std::to_string(rd() % 1000000);
            m_fd = ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            if (m_fd < 0 && errno != EEXIST) break;
        }
        if (m_fd < 0) throw std::runtime_error(SystemError("cannot create a file in the folder"));
    }
    ~TempFile() {
        if (m_fd >= 0) ::close(m_fd);
        if (!m_committed) {
            std::error_code ec;
            fs::remove(m_path, ec);
        }
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    void Write(const char* data, size_t size) {
        while (size > 0) {
            const ssize_t n = ::write(m_fd, data, size);
            if (n < 0) {
                if (errno == EINTR) continue;
                throw std::runtime_error(SystemError("cannot write the file"));
            }
            data += n;
            size -= static_cast<size_t>(n);
        }
    }
    void Sync() {
        if (::fsync(m_fd) != 0) throw std::runtime_error(SystemError("cannot flush the file to disk"));
        const int fd = m_fd;
        m_fd = -1;
        if (::close(fd) != 0) throw std::runtime_error(SystemError("cannot close the file"));
    }
    void RenameOver(const fs::path& target) {
        if (::rename(m_path.c_str(), target.c_str()) != 0)
            throw std::runtime_error(SystemError("cannot replace the old file"));
        m_committed = true;
    }

private:
    fs::path m_path;
    int m_fd = -1;
    bool m_committed = false;
};

// Makes the rename itself durable; a failure here loses nothing that was not already safe.
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

namespace {
std::string& Folder() {
    static std::string folder;
    return folder;
}
}  // namespace

void DataHandler::SetDataFolder(const std::string& dataFolder) {
    Folder() = dataFolder;
    path = dataFolder + "/saves/";
}

std::string DataHandler::DataFolder() {
    if (Folder().empty()) throw StoreError("No data folder has been set");
    return Folder();
}

DataHandler::FaultHook DataHandler::SetFaultHook(FaultHook hook) {
    FaultHook previous = std::move(Hook());
    Hook() = std::move(hook);
    return previous;
}

bool DataHandler::IsValidKey(const std::string& key) {
    return !key.empty() && key != "." && key != ".." &&
           key.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

std::string DataHandler::FilePath(const std::string& key) {
    if (path.empty()) throw StoreError("No data folder has been set for the saves");
    if (!IsValidKey(key)) throw StoreError("\"" + key + "\" is not a valid save name");
    return path + key + filenameExtension;
}

void DataHandler::SaveText(const std::string& text, const std::string& key) {
    const fs::path target = FilePath(key);
    const std::string fileName = key + filenameExtension;
    try {
        fs::create_directories(path);
        TempFile temp(target);
        Step(SaveStep::Opened);
        const size_t half = text.size() / 2;
        temp.Write(text.data(), half);
        Step(SaveStep::PartlyWritten);
        temp.Write(text.data() + half, text.size() - half);
        Step(SaveStep::Written);
        temp.Sync();
        Step(SaveStep::Synced);
        temp.RenameOver(target);
    } catch (const fs::filesystem_error& e) {
        throw StoreError("Cannot save \"" + fileName + "\": " + e.code().message());
    } catch (const std::exception& e) {
        throw StoreError("Cannot save \"" + fileName + "\": " + e.what());
    }
    SyncFolder(path);
    Log::Info("File saved [" + fileName + "]");
}

std::string DataHandler::LoadText(const std::string& key) {
    const std::string filePath = FilePath(key);
    const std::string fileName = key + filenameExtension;
    Log::Info("Loading save [" + fileName + "]");
    std::error_code ec;
    if (!fs::is_regular_file(filePath, ec))
        throw StoreError("Cannot load \"" + fileName + "\": file not found");
    std::ifstream in(filePath, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in.good() && !in.eof())
        throw StoreError("Cannot load \"" + fileName + "\": the file cannot be read");
    return text.str();
}

bool DataHandler::SaveExists(const std::string& key) {
    std::error_code ec;
    return fs::is_regular_file(FilePath(key), ec);
}

void DataHandler::Delete(const std::string& key) {
    std::error_code ec;
    fs::remove(FilePath(key), ec);
    if (ec) throw StoreError("Cannot delete \"" + key + filenameExtension + "\": " + ec.message());
}

void DataHandler::ClearData() {
    try {
        fs::remove_all(path);
        fs::create_directories(path);
    } catch (const fs::filesystem_error& e) {
        throw StoreError("Cannot clear the saves folder: " + e.code().message());
    }
}
