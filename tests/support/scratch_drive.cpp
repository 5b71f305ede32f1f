/*
 * Prepares files on the scratch drive and puts the process under limits that make file operations
 * fail. Windows paths go through host::HostPath before the host's file system is touched. The
 * launch number comes from the environment, and a relaunch is requested by leaving a file on the
 * drive. The limit classes save the old limit when made and restore it when destroyed.
 */
#include "support/scratch_drive.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>

namespace test {

void RequireScratchDrive() {
    if (Launch() == 0) {
        std::fputs("Run this through CTest or tests/support/on_scratch_drive.\n", stderr);
        std::exit(EXIT_FAILURE);
    }
}

void WriteFile(const CString& path, std::string_view bytes) {
    const std::filesystem::path file = host::HostPath(path);
    std::filesystem::create_directories(file.parent_path());
    // The flush makes a failed write show in the stream's state here; otherwise the bytes could
    // wait in the buffer until the destructor, which reports nothing.
    if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error("cannot write " + file.string());
}

std::string ReadFile(const CString& path) {
    std::ostringstream bytes;
    // A file that did not open inserts nothing, so the answer is empty.
    bytes << std::ifstream(host::HostPath(path), std::ios::binary).rdbuf();
    return bytes.str();
}

void MakeFolder(const CString& path) {
    std::filesystem::create_directories(host::HostPath(path));
}

void MakeSpecialFile(const CString& path, SpecialFile kind) {
    const std::filesystem::path file = host::HostPath(path);
    std::filesystem::create_directories(file.parent_path());
    // Neither a link nor a pipe can be made under a name in use. An earlier link is removed
    // itself, not its target.
    std::filesystem::remove(file);
    if (kind == SpecialFile::LinkToEndlessDevice)
        std::filesystem::create_symlink("/dev/zero", file);
    else if (mkfifo(file.c_str(), S_IRUSR | S_IWUSR) != 0)
        throw std::runtime_error("cannot make a pipe " + file.string());
}

void WriteIdLanguageFile(const CString& path) {
    // Not every id below 100,000: each test would spend most of its time on reading them.
    constexpr std::pair<int, int> kIdRanges[] = {
        {10000, 10120}, {10520, 10580}, {16110, 16115}, {19800, 19810}, {19980, 20090},
        {26015, 26020}, {27000, 27120}, {30040, 30060}, {30995, 31200}, {32100, 32105},
        {35100, 35105}, {35210, 35215}, {39600, 39670}, {39770, 39775}, {39785, 39820},
        {39920, 40015}, {50005, 50010}, {61000, 61030}, {62000, 62040}, {63000, 63040},
        {63100, 63120}, {64000, 64010}, {68025, 68030}, {69105, 69115}, {69200, 69205},
        {69415, 69440}, {70215, 70225}, {84100, 84220}, {84500, 84520},
    };
    std::ostringstream file;
    file << "[STRING]\n";
    for (const auto& [first, last] : kIdRanges) {
        // Both ends count: 16110 to 16115 gives six lines, the first being 16110=<16110>.
        for (int id = first; id <= last; ++id)
            file << id << "=<" << id << ">\n";
    }
    WriteFile(path, file.str());
}

// Answers 0 when the variable is unset or does not start with a number, which RequireScratchDrive
// takes as not being on a scratch drive.
int Launch() {
    const char* launch = std::getenv("VORNDU_TEST_LAUNCH");
    return launch != nullptr ? std::atoi(launch) : 0;
}

// Only leaves the request, one setting per line; the current test carries on. Without settings the
// file is still written, but empty.
void Relaunch(std::initializer_list<std::string_view> settings) {
    std::string lines;
    for (const std::string_view setting : settings)
        lines.append(setting).append("\n");
    WriteFile(_T("C:\\relaunch"), lines);
}

FullDisk::FullDisk(rlim_t largestFile) {
    // By default this signal ends the process; ignored, it lets the write fail with EFBIG instead.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &m_before);
    // Only the soft limit changes, since an unprivileged process could not raise a lowered hard
    // limit again.
    const rlimit limit{largestFile, m_before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
}

FullDisk::~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &m_before);
}

NoFreeDescriptors::NoFreeDescriptors() {
    getrlimit(RLIMIT_NOFILE, &m_before);
    // The lowest free descriptor is the next one that open would give.
    const int lowestFree = dup(STDERR_FILENO);
    close(lowestFree);
    // The limit is one above the highest number allowed: with 0 to 6 open, dup gives 7, and a
    // limit of 7 leaves no number free.
    const rlimit limit{static_cast<rlim_t>(lowestFree), m_before.rlim_max};
    setrlimit(RLIMIT_NOFILE, &limit);
}

NoFreeDescriptors::~NoFreeDescriptors() {
    setrlimit(RLIMIT_NOFILE, &m_before);
}

std::string Utf8(const CString& text) {
    // Reserves three bytes for each wide unit, then cuts to the count written: ten ASCII letters
    // reserve 30 and keep 10.
    std::string bytes(3 * static_cast<std::size_t>(text.GetLength()), '\0');
    bytes.resize(WideCharToMultiByte(CP_UTF8, 0, text, text.GetLength(), bytes.data(),
                                     static_cast<int>(bytes.size()), nullptr, nullptr));
    return bytes;
}

CString OffTheDrive(const std::filesystem::path& folder) {
    std::string text = std::filesystem::weakly_canonical(folder);
    std::replace(text.begin(), text.end(), '/', '\\');
    return CString(text.c_str());
}

std::optional<std::filesystem::path> HomeInPasswordDatabase(uid_t user) {
    constexpr std::size_t kFirstBufferSize = 1024;
    std::vector<char> buffer(kFirstBufferSize);
    passwd entry{};
    passwd* found = nullptr;
    int error = 0;
    // The error is the return value, not errno. ERANGE means the entry did not fit, so the buffer
    // doubles from 1024 until it does.
    while ((error = getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found)) == ERANGE)
        buffer.resize(buffer.size() * 2);
    // A user without an entry gives no error, only a null result.
    if (error != 0 || found == nullptr)
        return std::nullopt;
    // pw_dir points into the buffer, so the path copies it before the buffer goes.
    return found->pw_dir;
}

}  // namespace test
