#include "game/MatchFiles.h"

namespace zorbel {

MatchFiles::MatchFiles(const SaveFolder& saveFolder)
    : m_saveFolder(saveFolder)
    , m_files(saveFolder.fileSystem())
{
}

void MatchFiles::write(const std::filesystem::path& file, std::string_view bytes)
{
    if (m_problem)
        return;
    std::optional<std::filesystem::path> aside;
    if (m_garbled.contains(file)) {
        aside = m_saveFolder.placeAside(file);
        if (!aside)
            return stop(file, "is garbled and could not be set aside");
        m_asides.emplace_back(file, *aside);
    }
    if (!m_files.prepare(file, bytes, aside))
        stop(file, "could not be written");
}

std::optional<std::string> MatchFiles::save()
{
    if (!m_problem && !m_files.putInPlace())
        m_problem = "The match was not saved: its files could not be put in place, so every file "
                    "was left as it was.";
    if (!m_problem) {
        for (const auto& [file, aside] : m_asides) {
            if (!m_setAside.empty())
                m_setAside += ' ';
            m_setAside += m_saveFolder.shown(file) + " was garbled: its old bytes are kept in "
                + m_saveFolder.shown(aside) + ".";
        }
    }
    return m_problem;
}

void MatchFiles::stop(const std::filesystem::path& file, std::string_view what)
{
    if (!m_problem)
        m_problem = "The match was not saved: " + m_saveFolder.shown(file) + " " + std::string(what)
            + ", so every file was left as it was.";
}

} // namespace zorbel
