#include "actions/record_file.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>
#include <iterator>
#include <limits>
#include <random>
#include <ratio>
#include <set>
#include <vector>

#include "foundation/folders.h"

namespace {

/// A save is written into a sibling of its file, "<stem>.<process id>-<token>-<serial>.tmp", then
/// renamed. The stem is the file's name, or for a name too long to take that end, a cut of it and a
/// hash of the whole. A writer knows the siblings of its file by their names, whoever wrote them.
constexpr WCHAR kSiblingEnd[] = _T(".tmp");

/// The longest name of a folder entry. A sibling's name is held to that many bytes of UTF-8, which
/// are never fewer than its characters, so that it fits where either is the measure.
constexpr int kLongestName = 255;
/// The digits of a 32-bit number at their most: in decimal, and in hexadecimal as "%08x" writes it.
constexpr int kDecimalDigits = std::numeric_limits<DWORD>::digits10 + 1;
constexpr int kHexDigits = sizeof(DWORD) * 2;
/// ".<process id>-<token>-<serial>.tmp", at its longest.
constexpr int kLongestSiblingEnd = 1 + kDecimalDigits + 1 + kHexDigits + 1 + kDecimalDigits +
                                   static_cast<int>(std::size(kSiblingEnd) - 1);
/// "~<hash>", which stands for the rest of a name too long for that end.
constexpr int kHashMarkLength = 1 + kHexDigits;
/// What a name too long for that end keeps of itself, before the hash.
constexpr int kLongNameCut = kLongestName - kLongestSiblingEnd - kHashMarkLength;

/// A save takes a new name when another writer has taken the one it chose, or when its sibling
/// vanished before its renaming.
constexpr int kSaveTries = 8;

int Utf8Length(WCHAR character, WCHAR next) {
    if (character < 0x80)
        return 1;
    if (character < 0x800)
        return 2;
    const bool isPair =
        character >= 0xD800 && character < 0xDC00 && next >= 0xDC00 && next < 0xE000;
    return isPair ? 4 : 3;
}

/// The 32-bit FNV-1a hash's constants.
constexpr DWORD kFnvOffsetBasis = 2166136261U;
constexpr DWORD kFnvPrime = 16777619U;

/// FNV-1a of the name without regard to case, as names are compared.
DWORD HashOf(CString name) {
    name.MakeLower();
    DWORD hash = kFnvOffsetBasis;
    for (int index = 0; index < name.GetLength(); ++index)
        hash = (hash ^ static_cast<DWORD>(name.GetAt(index))) * kFnvPrime;
    return hash;
}

CString SiblingStem(const CString& fileName) {
    int bytes = 0;
    int cut = 0;  // The characters that fit in the cut.
    for (int index = 0; index < fileName.GetLength(); ++index) {
        const WCHAR next = index + 1 < fileName.GetLength() ? fileName.GetAt(index + 1) : 0;
        const int length = Utf8Length(fileName.GetAt(index), next);
        bytes += length;
        if (length == 4)
            ++index;  // The pair is one character.
        if (bytes <= kLongNameCut)
            cut = index + 1;
    }
    if (bytes + kLongestSiblingEnd <= kLongestName)
        return fileName;
    CString stem;
    stem.Format(_T("%s~%08x"), fileName.Left(cut), HashOf(fileName));
    return stem;
}

DWORD RandomToken() {
    try {
        return static_cast<DWORD>(std::random_device()());
    } catch (const std::exception&) {
        // Without a source of randomness the name still differs from run to run.
        return GetTickCount() ^ static_cast<DWORD>(reinterpret_cast<std::uintptr_t>(&kSiblingEnd));
    }
}

/// Names this save among the writers of a folder: the process id, and a token that each save draws
/// anew. The process id alone does not: processes in separate PID namespaces, such as two sandboxed
/// clients, can share one, and so do a process 1 and the first process of a namespace that it
/// forks, which would have its parent's token too if the token were kept.
CString WriterId() {
    CString id;
    id.Format(_T("%u-%08x"), GetCurrentProcessId(), RandomToken());
    return id;
}

int NameStart(const CString& path) {
    return std::max(path.ReverseFind(_T('\\')), path.ReverseFind(_T('/'))) + 1;
}

CString NewSiblingPath(const CString& path) {
    static std::atomic<unsigned> serial{0};
    const int nameStart = NameStart(path);
    CString sibling;
    sibling.Format(_T("%s%s.%s-%u%s"), path.Left(nameStart), SiblingStem(path.Mid(nameStart)),
                   WriterId(), ++serial, kSiblingEnd);
    return sibling;
}

bool IsDecimal(const CString& text) {
    for (int index = 0; index < text.GetLength(); ++index) {
        if (text.GetAt(index) < _T('0') || text.GetAt(index) > _T('9'))
            return false;
    }
    return !text.IsEmpty();
}

/// A writer's token, as "%08x" writes it.
bool IsToken(const CString& text) {
    for (int index = 0; index < text.GetLength(); ++index) {
        const WCHAR character = text.GetAt(index);
        if ((character < _T('0') || character > _T('9')) &&
            (character < _T('a') || character > _T('f')))
            return false;
    }
    return text.GetLength() == kHexDigits;
}

/// Whether `name` is that of a sibling of a file whose siblings begin with `stem`, whoever wrote
/// it: "<stem>.<process id>-<token>-<serial>.tmp". Other names of that shape are the user's, such
/// as "<stem>.2024-06-30.tmp" or "<stem>.20240630-1.tmp", and so is what a writer without the
/// token left. Case is ignored, as in the search.
bool IsSiblingName(CString name, CString stem) {
    name.MakeLower();
    stem.MakeLower();
    const int endLength = CString(kSiblingEnd).GetLength();
    const int start = stem.GetLength() + 1;
    if (name.GetLength() <= start + endLength || name.Left(start) != stem + _T('.') ||
        name.Mid(name.GetLength() - endLength) != kSiblingEnd)
        return false;
    const CString id = name.Mid(start, name.GetLength() - endLength - start);
    const int afterId = id.Find(_T('-'));
    if (afterId < 0 || !IsDecimal(id.Left(afterId)))
        return false;
    const CString rest = id.Mid(afterId + 1);
    const int afterToken = rest.Find(_T('-'));
    return afterToken >= 0 && IsToken(rest.Left(afterToken)) && IsDecimal(rest.Mid(afterToken + 1));
}

/// File times count units of 100 nanoseconds.
using FileTimeUnits = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

/// How long a sibling goes unwritten before a cleaner that cannot tell whether it is held takes it
/// for a crashed writer's: far longer than a live writer takes between its writes, its flush and
/// its renaming.
constexpr std::chrono::minutes kYoungSibling{10};

FileTimeUnits UnitsOf(const FILETIME& time) {
    return FileTimeUnits(
        static_cast<std::int64_t>(ULONGLONG{time.dwHighDateTime} << 32 | time.dwLowDateTime));
}

bool IsYoung(const WIN32_FIND_DATAW& found) {
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    return UnitsOf(now) - UnitsOf(found.ftLastWriteTime) < kYoungSibling;
}

/// The files whose leftovers this process has cleared away. Only a crash leaves them, so once a
/// process is enough, and a save does not grow slower with the size of its folder.
std::set<CString>& ClearedFiles() {
    static std::set<CString> cleared;
    return cleared;
}

/// Deletes the siblings that crashed writers left. Those of live writers are open, and stay; where
/// others cannot see that a writer holds its sibling, those written within the last minutes stay
/// too.
void RemoveLeftSiblings(const CString& path, bool holdsAreSeen) {
    const int nameStart = NameStart(path);
    const CString folder = path.Left(nameStart);
    const CString stem = SiblingStem(path.Mid(nameStart));
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW(folder + stem + _T(".*-*") + kSiblingEnd, &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        if (IsSiblingName(found.cFileName, stem) && (holdsAreSeen || !IsYoung(found)))
            DeleteFileW(folder + found.cFileName);
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

/// Whether another writer sees the hold that this one has on its sibling, as on Windows it always
/// does. Where a file system's lock service does not answer it cannot, and neither can a cleaner
/// tell a live writer's sibling from a crashed one's.
bool HoldIsSeen(const CString& sibling) {
    const DWORD lastError = GetLastError();
    CFile other;
    const bool seen =
        !other.Open(sibling, CFile::modeWrite) && GetLastError() == ERROR_SHARING_VIOLATION;
    SetLastError(lastError);
    return seen;
}

enum class Save { Done, TryAgain, Failed };

/// Gives the open file the name `path`, replacing the file that has it.
bool RenameOpenFile(HANDLE file, const CString& path) {
    const DWORD nameBytes = static_cast<DWORD>(path.GetLength() * sizeof(WCHAR));
    std::vector<std::byte> buffer(sizeof(FILE_RENAME_INFO) + nameBytes);
    auto* const rename = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
    rename->ReplaceIfExists = TRUE;
    rename->RootDirectory = nullptr;
    rename->FileNameLength = nameBytes;
    std::memcpy(rename->FileName, path.GetString(), nameBytes);
    return SetFileInformationByHandle(file, FileRenameInfo, rename,
                                      static_cast<DWORD>(buffer.size())) != FALSE;
}

/// Writes the records into a sibling that it creates new, and gives the sibling the file's name
/// while it still holds it, through its own handle: no other writer opens it, and no cleaner
/// deletes it or takes it for a crashed writer's, since it is shared for reading alone. When
/// `holdIsSeen` is given, it tells whether others see that hold.
Save SaveThrough(const CString& sibling, const CString& path,
                 const std::vector<const void*>& records, UINT recordSize, bool* holdIsSeen) {
    const HANDLE created = CreateFileW(sibling, GENERIC_WRITE | DELETE, FILE_SHARE_READ, nullptr,
                                       CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (created == INVALID_HANDLE_VALUE) {
        // The name is another writer's, for all that its id should be this process's alone.
        const DWORD error = GetLastError();
        return error == ERROR_FILE_EXISTS || error == ERROR_SHARING_VIOLATION ? Save::TryAgain
                                                                              : Save::Failed;
    }
    CFile file(created);
    try {
        for (const void* record : records)
            file.Write(record, recordSize);
        file.Flush();
    } catch (CFileException* error) {
        error->Delete();
        file.Abort();
        DeleteFileW(sibling);
        return Save::Failed;
    }
    if (holdIsSeen != nullptr)
        *holdIsSeen = HoldIsSeen(sibling);
    if (RenameOpenFile(created, path)) {
        file.Abort();
        return Save::Done;
    }
    const DWORD error = GetLastError();
    file.Abort();
    DeleteFileW(sibling);
    SetLastError(error);
    // Another program deleted the sibling: the file is as it was, and a new one may do.
    return error == ERROR_FILE_NOT_FOUND ? Save::TryAgain : Save::Failed;
}

/// How long a load waits for a file that another holds, and how often it looks again. A cleaner of
/// leftovers holds the file for a moment when a sibling that it has opened becomes the file just
/// before it takes its hold, and lets go as soon as it sees that. Another program may hold it for
/// as long as it likes, and a call may read both files, each twice in a conversion: it still
/// answers within a few tens of milliseconds.
constexpr DWORD kHoldWait = 5;
constexpr DWORD kHoldWaitStep = 1;

bool OpenToRead(CFile& file, const CString& path) {
    for (DWORD waited = 0;; waited += kHoldWaitStep) {
        if (file.Open(path, CFile::modeRead | CFile::shareDenyNone))
            return true;
        if (GetLastError() != ERROR_SHARING_VIOLATION || waited >= kHoldWait)
            return false;
        Sleep(kHoldWaitStep);
    }
}

}  // namespace

ReadResult detail::ReadRecords(const CString& path, void* buffer, UINT recordSize,
                               const std::function<void()>& take) {
    CFile file;
    if (!OpenToRead(file, path))
        return IsMissingFileError(GetLastError()) ? ReadResult::Missing : ReadResult::Failed;
    try {
        while (file.Read(buffer, recordSize) == recordSize)
            take();
    } catch (CFileException* error) {
        error->Delete();
        return ReadResult::Failed;
    }
    return ReadResult::Read;
}

bool detail::ReplaceRecords(const CString& path, const std::vector<const void*>& records,
                            UINT recordSize) {
    const bool clearing = !ClearedFiles().contains(path);
    bool holdIsSeen = true;
    for (int tries = 0; tries < kSaveTries; ++tries) {
        switch (SaveThrough(NewSiblingPath(path), path, records, recordSize,
                            clearing ? &holdIsSeen : nullptr)) {
            case Save::Done:
                if (clearing) {
                    ClearedFiles().insert(path);
                    RemoveLeftSiblings(path, holdIsSeen);
                }
                return true;
            case Save::Failed:
                return false;
            case Save::TryAgain:
                break;
        }
    }
    return false;
}
