/*
 * Builds one fixed-size window whose views share a single set of widgets and one print surface.
 * Construction makes the widgets once and ends in showPage; a foot button calls showPage again,
 * which wipes the surface, sets which widgets are visible and prints the rows drawn from the save
 * folder. Player statistics take a second step, since their rows appear after a name is chosen,
 * through showProfile. A view without rows may show a sentence in their place. The save folder is
 * held by reference, so it must outlive the window.
 */
#include "ui/windows/RecordsWindow.h"

#include "save/SaveFolder.h"
#include "ui/platform/ResourceFiles.h"
#include "ui/widgets/BoardControl.h"
#include "ui/widgets/FocusFrame.h"
#include "ui/widgets/GameFonts.h"
#include "ui/widgets/KeptOverMainWindow.h"
#include "ui/widgets/PrintSurface.h"
#include "ui/widgets/ShownPicture.h"
#include "ui/widgets/ShownSizeStyle.h"
#include "ui/widgets/ToolWindowFrame.h"
#include "ui/widgets/WindowKeys.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <optional>

namespace zorbel {

namespace {
const QColor red(255, 0, 0);

QString fromView(std::string_view text)
{
    // The length goes along because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Times New Roman 12 italic: everything the window prints, and its own labels.
QFont windowFont(ShownSize shown, bool underlined = false)
{
    QFont font = gameFont(shown, "Times New Roman", 12);
    font.setItalic(true);
    font.setUnderline(underlined);
    return font;
}

// The bold underlined line over the high scores or the records.
QLabel* header(QWidget* window, ShownSize shown, const char* name, const QString& text)
{
    auto* label = new QLabel(text, window);
    label->setObjectName(name);
    QFont font = gameFont(shown, "Times New Roman", 14.25, true);
    font.setUnderline(true);
    label->setFont(font);
    // Both headers take this same rectangle, so no more than one may be visible at a time;
    // showControlsOf sees to that. From 240 the width of 4215 reaches 4455, leaving the same 240
    // free at the right of a window 4695 wide.
    label->setGeometry(shown.rect(240, 120, 4215, 375));
    return label;
}

QLabel* caption(QWidget* window, ShownSize shown, const QString& name, const QString& text,
    QFont font, int left, int top)
{
    auto* label = new QLabel(text, window);
    label->setObjectName(name);
    label->setFont(font);
    label->move(shown.point(left, top));
    // The label is measured with its font, so the font has to be set before this.
    label->adjustSize();
    return label;
}

// The four picture buttons along the window's foot.
struct FootButton {
    const char* name;
    const char* spokenName; // what a screen reader calls it
    Picture picture;
    int left;
    std::optional<RecordsPage> page; // the view it shows; nothing for `exit`, which closes
};
// The lefts step evenly by 1080. A new view needs its entry here, its case in showPage and its
// widgets in showControlsOf.
constexpr FootButton footButtons[] = {
    { "high", "High scores", Picture::highButton, 240, RecordsPage::highScores },
    { "stat", "Player statistics", Picture::statButton, 1320, RecordsPage::playerStatistics },
    { "rec", "Game records", Picture::recButton, 2400, RecordsPage::gameRecords },
    { "exit", "Exit", Picture::exitButton, 3480, std::nullopt },
};
constexpr int footTop = 4920;
} // namespace

RecordsWindow::RecordsWindow(
    QWidget* mainWindow, ShownSize shown, const SaveFolder& saveFolder, RecordsPage page)
    : QWidget(mainWindow, toolWindowFlags(TitleBar::captionOnly))
    , m_shown(shown)
    , m_saveFolder(saveFolder)
    , m_surface(new PrintSurface(shown, this))
{
    setObjectName("Form10");
    new ToolWindowFrame(*this);
    // Closing destroys the window, so it must be made with new, and no plain pointer to it may be
    // used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(m_shown.size(4695, 5415));
    QPalette palette;
    palette.setColor(QPalette::Window, Qt::black);
    // The labels inherit this red from the window; the print surface is given its colour
    // separately below.
    palette.setColor(QPalette::WindowText, red);
    setPalette(palette);
    setAutoFillBackground(true);
    new KeptOverMainWindow(*this, mainWindow, { 2410, 1040 }, shown);

    m_surface->setGeometry(rect());
    m_surface->setFont(windowFont(m_shown));
    m_surface->setTextColour(red);
    build();
    // The surface is as large as the window, so it goes beneath the labels, the chooser and the
    // buttons, where it can neither cover them nor take their clicks.
    m_surface->lower();
    new FocusFrame(*this, m_shown);
    new WindowKeys(*this, [this] { close(); });
    // Comes after build(), because showPage uses the widgets made there.
    showPage(page);
}

void RecordsWindow::build()
{
    m_playlist = new QComboBox(this);
    m_playlist->setObjectName("playlist");
    m_playlist->setEditable(true);
    // A name typed by hand is not added to the list, whose entries stay those showPage put in.
    m_playlist->setInsertPolicy(QComboBox::NoInsert);
    m_playlist->setFont(gameFont(m_shown, "MS Sans Serif", 8.25));
    m_playlist->setGeometry(m_shown.rect(2880, 120, 1335, 315));
    followShownSize(*m_playlist, m_shown);
    // Qt sends activated for the user's choice and not for changes made in code, so refilling the
    // list in showPage prints no statistics.
    connect(m_playlist, &QComboBox::activated, this,
        [this](int index) { showProfile(m_playlist->itemText(index)); });

    m_chooseLabel = caption(
        this, m_shown, "Label30", "Choose  Player  File :", windowFont(m_shown, true), 600, 120);
    m_highScoresHeader
        = header(this, m_shown, "Label20", "   Date           Player           Score   ");
    m_recordsHeader = header(this, m_shown, "Label0", "Statistic      Date    Player     Score   ");
    // Entry i becomes the label numbered i + 1 on row i: entry 0 is Label1, entry 11 is Label12.
    for (std::size_t i = 0; i < m_recordNames.size(); ++i) {
        m_recordNames[i] = caption(this, m_shown, QString("Label%1").arg(i + 1),
            fromView(recordNames[i]), windowFont(m_shown), 240, recordRowTop(i));
    }
    buildWhyEmpty();
    buildFootButtons();
}

void RecordsWindow::buildWhyEmpty()
{
    m_whyEmpty = new QLabel(this);
    m_whyEmpty->setObjectName("WhyEmpty");
    m_whyEmpty->setFont(windowFont(m_shown));
    m_whyEmpty->setWordWrap(true);
    m_whyEmpty->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Three rows high, room for a long name.
    m_whyEmpty->setGeometry(
        m_shown.rect(240, recordRowTop(0), 4215, recordRowTop(3) - recordRowTop(0)));
}

void RecordsWindow::buildFootButtons()
{
    for (const FootButton& foot : footButtons) {
        auto* button = new BoardControl(m_shown, this);
        button->setObjectName(foot.name);
        button->setAccessibleName(foot.spokenName);
        button->setPixmap(shownPicture(resourceFile(foot.picture), m_shown, *this));
        button->move(m_shown.point(foot.left, footTop));
        button->adjustSize();
        button->setFocusPolicy(Qt::StrongFocus);
        connect(button, &BoardControl::clicked, this, [this, page = foot.page] {
            if (page)
                showPage(*page);
            else
                close();
        });
    }
}

// Visibility is settled before the rows are printed: showControlsOf hides the sentence and shows
// the view's usual widgets, and the cases below may then bring the sentence back or hide the
// record names.
void RecordsWindow::showPage(RecordsPage page)
{
    m_surface->clear();
    setWindowTitle(fromView(recordsCaption(page)));
    showControlsOf(page);
    switch (page) {
    case RecordsPage::highScores:
        // Without scores the header stands alone, as this view gives no sentence.
        print(highScoreRows(m_saveFolder));
        break;
    case RecordsPage::playerStatistics:
        // Without this, each return to the view would add the same names again.
        m_playlist->clear();
        for (const std::string& name : m_saveFolder.players())
            m_playlist->addItem(QString::fromStdString(name));
        // Adding names chooses the first; the chooser waits for the player's choice instead.
        m_playlist->setCurrentIndex(-1);
        // A prompt in the edit field, not an entry of the list. It has to follow the line above,
        // since choosing index -1 empties the field.
        m_playlist->setEditText("Select");
        break;
    case RecordsPage::gameRecords: {
        // Without records only the header stands: no names over empty rows.
        const auto rows = gameRecordRows(m_saveFolder);
        for (QLabel* name : m_recordNames)
            name->setVisible(rows.has_value());
        // A missing value becomes an empty list, which is what makes printOrSayWhy show the
        // sentence.
        printOrSayWhy(rows.value_or(PrintedTexts {}), whyNoRecords(m_saveFolder));
        break;
    }
    }
}

// Sets every view-dependent widget whichever view came before, so views can follow one another in
// any order.
void RecordsWindow::showControlsOf(RecordsPage page)
{
    const bool statistics = page == RecordsPage::playerStatistics;
    m_playlist->setVisible(statistics);
    m_playlist->setEnabled(statistics);
    m_chooseLabel->setVisible(statistics);
    m_highScoresHeader->setVisible(page == RecordsPage::highScores);
    m_recordsHeader->setVisible(page == RecordsPage::gameRecords);
    for (QLabel* name : m_recordNames)
        name->setVisible(page == RecordsPage::gameRecords);
    m_whyEmpty->hide();
}

void RecordsWindow::showProfile(const QString& name)
{
    // Otherwise a second player's figures would be printed over the first's.
    m_surface->clear();
    const std::string player = name.toStdString();
    printOrSayWhy(statisticsRows(m_saveFolder, player), whyNoStatistics(m_saveFolder, player));
}

void RecordsWindow::printOrSayWhy(const PrintedTexts& rows, const std::string& whyEmpty)
{
    print(rows);
    m_whyEmpty->setText(QString::fromStdString(whyEmpty));
    // Set both ways, so a player with rows also removes the sentence left by one without.
    m_whyEmpty->setVisible(rows.empty());
}

// Adds to what already stands on the surface; wiping it is left to showPage and showProfile.
void RecordsWindow::print(const PrintedTexts& texts)
{
    for (const PrintedText& text : texts)
        m_surface->print(text.left, text.top, QString::fromStdString(text.text));
}

} // namespace zorbel
