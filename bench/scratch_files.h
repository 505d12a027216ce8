// The benchmarks' scratch folder and the scheme files written into it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "model/scheme.h"

namespace quorvane::bench {

// A fresh folder under the system's temporary one, removed at exit.
const std::filesystem::path& ScratchFolder();

// Writes the scheme as the editor saves it, named after the file.
bool PutScheme(const std::filesystem::path& file, const Scheme& scheme);

// The largest train as a type 1 file, written at the first call; empty when
// it cannot be written.
const std::string& LargestFile();

// The benchmark archive: 10,000 files of mixed trains (MixedTrain 0 to
// 9,999) in a folder of their own under ScratchFolder(), so that no other
// benchmark's file lies in it. Written at the first call; the names are
// relative to ScratchFolder(), and none when they cannot be written.
const std::filesystem::path& ArchiveFolder();
const std::vector<std::string>& ArchiveFiles();

}  // namespace quorvane::bench
