#include "game/MatchFiles.h"

#include "game/SaveSentences.h"

namespace zorbel {

MatchFiles::MatchFiles(const SaveFolder& saveFolder)
    : m_saveFolder(saveFolder)
    , m_files(saveFolder.fileSet())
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

void MatchFiles::leaveOut(const std::filesystem::path& profile)
{
    m_leftOut.push_back(profile);
}

std::optional<std::string> MatchFiles::save()
{
    if (m_problem)
        return m_problem;
    const SetOutcome outcome = m_files.putInPlace();
    switch (outcome.result) {
    case SetOutcome::Result::inPlace:
        break;
    case SetOutcome::Result::leftAsItWas:
        if (outcome.unreadable)
            stop(*outcome.unreadable, "cannot be read");
        else if (outcome.notSetAside)
            stop(*outcome.notSetAside, "is garbled and could not be set aside");
        else
            m_problem = "The match was not saved: its files could not be put in place, so every "
                        "file was left as it was.";
        return m_problem;
    case SetOutcome::Result::waitsForUnfinishedSet:
        m_problem
            = waitedForUnfinishedSave(m_saveFolder, outcome.oldFiles, "The match was not saved");
        return m_problem;
    case SetOutcome::Result::inPlaceRecordStays:
        m_problem = savedButRecordStays(m_saveFolder, "The match was");
        return m_problem;
    case SetOutcome::Result::partly:
        m_problem = "The match was not wholly saved: " + partlySavedFiles(m_saveFolder, outcome);
        return m_problem;
    }
    for (const auto& profile : m_leftOut)
        note(m_saveFolder.shown(profile)
            + " could not be read, so it was left out of the rank records.");
    // The garbled files' bytes stand where the set linked them, so this says where they really are.
    for (const auto& [file, aside] : m_asides)
        note(m_saveFolder.shown(file) + " was garbled: its old bytes are kept in "
            + m_saveFolder.shown(aside) + ".");
    return std::nullopt;
}

void MatchFiles::stop(const std::filesystem::path& file, std::string_view what)
{
    if (!m_problem)
        m_problem = "The match was not saved: " + m_saveFolder.shown(file) + " " + std::string(what)
            + ", so every file was left as it was.";
}

void MatchFiles::note(const std::string& sentence)
{
    if (!m_notes.empty())
        m_notes += ' ';
    m_notes += sentence;
}

} // namespace zorbel
