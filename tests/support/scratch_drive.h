/// The scratch drive that on_scratch_drive gives to a test, and the ways to prepare it.
#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include <vornplatform/host.h>

namespace test {

/// Ends the process unless it runs on a scratch drive, so that nothing touches the user's files.
void RequireScratchDrive();

/// Writes a file by its Windows path, and makes its folders.
void WriteFile(const CString& path, std::string_view bytes);
/// The bytes of a file; none when it cannot be read.
std::string ReadFile(const CString& path);
/// Makes a folder and its parents.
void MakeFolder(const CString& path);

/// What may have a file's name and is no regular file: nothing waits for a pipe's writer, and
/// nothing reads the device without end.
enum class SpecialFile { Pipe, LinkToEndlessDevice };
inline constexpr SpecialFile kSpecialFiles[] = {SpecialFile::Pipe,
                                                SpecialFile::LinkToEndlessDevice};

/// Puts one in the place of a file, which need not exist, and makes its folders.
void MakeSpecialFile(const CString& path, SpecialFile kind);

/// Writes a language file in which id 63024 has the text `<63024>`, and likewise every other id
/// that the libraries could ask for.
void WriteIdLanguageFile(const CString& path);

/// Which launch of this test is running, counted from 1.
int Launch();

/// Has the test run again when it ends, in a new process on the same drive, with these NAME=VALUE
/// settings added to its environment. This is how files come to be there before the libraries load,
/// and how a test sees what an earlier process has stored:
///
///     if (test::Launch() == 1) {
///         test::WriteFile(_T("C:\\Client\\Versions.ini"), "[VERSIONS]\nClient=2048\n");
///         return test::Relaunch();
///     }
void Relaunch(std::initializer_list<std::string_view> settings = {});

/// While it lives, a write that takes a file beyond this size fails part-way, as on a full disk.
/// Permissions would not do: tests may run as root.
class FullDisk {
public:
    explicit FullDisk(rlim_t largestFile);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit m_before{};
};

/// While it lives, no file can be opened, as when a process has used up its file descriptors.
/// Files that are open stay open.
class NoFreeDescriptors {
public:
    NoFreeDescriptors();
    ~NoFreeDescriptors();
    NoFreeDescriptors(const NoFreeDescriptors&) = delete;
    NoFreeDescriptors& operator=(const NoFreeDescriptors&) = delete;

private:
    rlimit m_before{};
};

/// A wide text as UTF-8.
std::string Utf8(const CString& text);

/// The Windows path of a host folder that lies off the drive, as the platform writes it: the host
/// path with its links resolved and backslashes for slashes.
CString OffTheDrive(const std::filesystem::path& folder);

/// The home folder that the password database gives the user, if it has an entry.
std::optional<std::filesystem::path> HomeInPasswordDatabase(uid_t user);

}  // namespace test
