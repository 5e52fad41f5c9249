#pragma once
// The state files of zelto-cli keys --load and --save. A save goes to a
// temporary file beside the target, every write, the flush and the sync
// checked, and only then is renamed over it: a failed save leaves the old
// file as it was. A load reads the whole file, up to a limit.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zelto::cli {

// The file's bytes, or nothing when it cannot be read or is larger than limit.
std::optional<std::vector<std::uint8_t>> read_whole_file(const std::string& path,
                                                         std::size_t limit);

// Saves bytes as path; on failure returns what failed, the old file untouched.
std::optional<std::string> save_whole_file(const std::string& path,
                                           std::span<const std::uint8_t> bytes);

} // namespace zelto::cli
