// Gives the libraries arbitrary INI, action and BMP files.

#include <filesystem>

#include "fuzz/engine.h"
#include "fuzz/files/scenes.h"
#include "support/client.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;

// The entries are listed before any is removed, since changing a folder while iterating over it
// may skip or repeat entries.
void RemoveAllBut(const fs::path& kept) {
    const std::vector<fs::path> entries(fs::directory_iterator(kept.parent_path()), {});
    for (const fs::path& entry : entries) {
        if (entry.filename() != kept.filename())
            fs::remove_all(entry);
    }
}

void EmptyTheDrive() {
    // The running program and its folder must survive. This counts on that folder lying directly
    // in the root of the drive, as only these two levels are cleared.
    static const fs::path program = fs::canonical("/proc/self/exe");
    RemoveAllBut(program);
    RemoveAllBut(program.parent_path());
}

}  // namespace

void WriteDamaged(Input& in, const CString& path, std::string bytes) {
    if (in.OneIn(8)) {
        if (in.OneIn(2))
            test::MakeFolder(path);
        return;
    }
    while (in.OneIn(3)) {
        // The offset may equal the size, which appends; anything greater would make replace throw.
        // A lost count that reaches past the end is cut off by replace.
        const std::size_t offset = in.Raw<std::uint16_t>() % (bytes.size() + 1);
        const std::size_t lost = in.OneIn(8) ? bytes.size() : in.Below(4);
        bytes.replace(offset, lost, in.OneIn(2) ? in.Bytes(lost % 4) : in.Text());
    }
    test::WriteFile(path, bytes);
}

void MakeCalls(Input& in, const Calls& calls) {
    // At most 15 calls, and fewer once the input is used up, as further draws would carry nothing
    // new.
    for (int count = in.Below(16); count > 0 && !in.IsUsedUp(); --count)
        in.OneOf(calls)(in);
}

void Start() {}

void Run(Input& in) {
    EmptyTheDrive();
    // One of the first two takes as long as dozens of the others.
    if (in.OneIn(4))
        return in.OneIn(2) ? UseClientIniFiles(in) : UseActionFiles(in);
    // Short scenes share one input, each on an emptied drive so that no file leaks into the next.
    while (!in.IsUsedUp()) {
        if (in.OneIn(2))
            UseOneIniFile(in);
        else
            UseBmpFiles(in);
        EmptyTheDrive();
    }
}

}  // namespace fuzz
