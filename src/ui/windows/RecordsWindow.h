#pragma once

#include "game/RecordsViews.h"
#include "ui/widgets/ShownSize.h"

#include <QWidget>
#include <array>

class QComboBox;
class QLabel;

namespace zorbel {

class PrintSurface;
class SaveFolder;

// `Form10`, the records window: the high scores, one player's statistics or the game records,
// shown read-only and switched by the picture buttons at its foot. It never writes a file.
class RecordsWindow : public QWidget {
    Q_OBJECT

public:
    // Opens on the view the File menu chose (`Page`), over the main window at its place.
    RecordsWindow(
        QWidget* mainWindow, ShownSize shown, const SaveFolder& saveFolder, RecordsPage page);

    const PrintSurface& printed() const { return *m_surface; }

    // What `high`, `stat` and `rec` do: wipe what the last view printed and build this one.
    void showPage(RecordsPage page);

private:
    void build();
    void buildWhyEmpty();
    void buildFootButtons();
    void showControlsOf(RecordsPage page);
    // `playlist`'s choice: the profile's statistics, or nothing.
    void showProfile(const QString& name);
    void print(const PrintedTexts& texts);
    // The view's rows, or the sentence on why it has none.
    void printOrSayWhy(const PrintedTexts& rows, const std::string& whyEmpty);

    ShownSize m_shown;
    const SaveFolder& m_saveFolder;
    PrintSurface* m_surface;
    QComboBox* m_playlist = nullptr;
    QLabel* m_chooseLabel = nullptr; // `Label30`
    QLabel* m_highScoresHeader = nullptr; // `Label20`
    QLabel* m_recordsHeader = nullptr; // `Label0`
    std::array<QLabel*, tableEntryCount> m_recordNames {}; // `Label1` to `Label12`
    QLabel* m_whyEmpty = nullptr; // what an empty view shows instead of its rows
};

} // namespace zorbel
