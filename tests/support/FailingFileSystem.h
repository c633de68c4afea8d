#pragma once

#include "save/FileSystem.h"

#include <filesystem>
#include <string>

namespace zorbel::testing {

// The real file system with one kind of operation failing for one file, named as it stands in its
// folder ("High", "Ann"): looking at it, reading it, writing its new content, giving it a second
// name (as across file systems), or putting the new content in place.
class FailingFileSystem final : public FileSystem {
public:
    enum class Failure { none, look, read, write, link, putInPlace };

    void failOn(Failure failure, std::string fileName)
    {
        m_failure = failure;
        m_fileName = std::move(fileName);
    }

    FileRead read(const std::filesystem::path& path, std::size_t limit) const override
    {
        if (fails(Failure::read, path) || fails(Failure::look, path))
            return { FileRead::Result::unreadable, {} };
        return realFileSystem().read(path, limit);
    }
    Entry look(const std::filesystem::path& path) const override
    {
        if (fails(Failure::look, path))
            return Entry::unreadable;
        return realFileSystem().look(path);
    }
    std::optional<std::vector<std::string>> list(const std::filesystem::path& folder) const override
    {
        if (fails(Failure::read, folder))
            return std::nullopt;
        return realFileSystem().list(folder);
    }
    bool makeFolder(const std::filesystem::path& folder) override
    {
        return realFileSystem().makeFolder(folder);
    }
    std::optional<std::filesystem::path> writeBeside(
        const std::filesystem::path& file, std::string_view prefix, std::string_view bytes) override
    {
        if (fails(Failure::write, file))
            return std::nullopt;
        return realFileSystem().writeBeside(file, prefix, bytes);
    }
    bool link(const std::filesystem::path& existing, const std::filesystem::path& name) override
    {
        if (fails(Failure::link, existing))
            return false;
        return realFileSystem().link(existing, name);
    }
    bool rename(const std::filesystem::path& from, const std::filesystem::path& to) override
    {
        if (fails(Failure::putInPlace, to))
            return false;
        return realFileSystem().rename(from, to);
    }
    bool remove(const std::filesystem::path& path) override
    {
        return realFileSystem().remove(path);
    }
    bool syncFolder(const std::filesystem::path& folder) override
    {
        return realFileSystem().syncFolder(folder);
    }
    LockRequest lock(const std::filesystem::path& file) override
    {
        return realFileSystem().lock(file);
    }

private:
    bool fails(Failure failure, const std::filesystem::path& path) const
    {
        return m_failure == failure && path.filename() == m_fileName;
    }

    Failure m_failure = Failure::none;
    std::string m_fileName;
};

} // namespace zorbel::testing
