#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zorbel {

// The whole content of a file; nothing when it is missing or cannot be read.
std::optional<std::string> readWholeFile(const std::filesystem::path& path);

// Replaces the file's content by writing a temporary file beside it and renaming it over the old
// one, so that a crash or a full disk leaves either the old file or the new one, never half a file.
// False, with the old file untouched, when it cannot be done.
bool replaceFile(const std::filesystem::path& path, std::string_view bytes);

} // namespace zorbel
