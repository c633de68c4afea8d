#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace zorbel::testing {

// Every file and folder under the folder, by its path relative to the folder, sorted.
inline std::vector<std::string> filesUnder(const std::filesystem::path& folder)
{
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        files.push_back(std::filesystem::relative(entry.path(), folder).string());
    std::ranges::sort(files);
    return files;
}

} // namespace zorbel::testing
