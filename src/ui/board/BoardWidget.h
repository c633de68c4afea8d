#pragma once

#include "core/Picture.h"
#include "match/Control.h"
#include "ui/board/BoardText.h"
#include "ui/widgets/BoardControl.h"
#include "ui/widgets/ShownSize.h"

#include <QLabel>
#include <QWidget>
#include <array>
#include <optional>
#include <vector>

namespace zorbel {

// The board's texts a screen reader reads, each standing over the controls that show it.
enum class Readout { clock, panel1, panel2, dice, ball, news };

// The main window's board: the background picture and every control of the match at its designed
// place, in its font and colour.
class BoardWidget : public QWidget {
    Q_OBJECT

public:
    // The board laid out at the size shown.
    BoardWidget(ShownSize shown, QWidget* parent);

    // The board's designed size in twips: the main window's drawing area.
    static constexpr QSize twipsSize() { return { 9510, 6585 }; }

    BoardControl* control(Control control) const
    {
        return m_controls[static_cast<std::size_t>(control)];
    }
    BoardText* readout(Readout readout) const
    {
        return m_readouts[static_cast<std::size_t>(readout)];
    }
    // What a screen reader finds on the board: the controls a player uses, then the readouts.
    std::vector<QObject*> readableParts() const;
    // The name of player 1 or 2 as given to `showName`; empty before the first.
    QString shownName(int player) const { return m_names[player == 2 ? 1 : 0].value_or(QString()); }
    // Shows a player's name in `p1` or `p2`, fitted inside the label's box however long it is.
    void showName(Control nameLabel, const QString& name);
    // The name `p1` or `p2` shows, whole; empty before the first.
    QString name(Control nameLabel) const;
    // A word on the player that the name's tool tip adds in brackets, such as the computer's
    // strength; an empty note adds nothing.
    void setNameNote(Control nameLabel, const QString& note);
    // Shows a label's text: the label grows to hold it, the dice and stopwatches about their
    // centres, every other label to the right.
    void showText(Control label, const QString& text);
    // Puts the control's top-left corner at a place of the board in twips.
    void moveControl(Control control, int x, int y);
    // Shows the scene behind the board, in the form chosen.
    void setBackground(int scene, SceneForm form);
    const QPixmap& background() const { return m_background; }
    // Shows or hides the stopwatch faces `watch1` and `watch2` over the score panels.
    void showWatchFaces(bool shown);
    // Lays the board out again at a size shown: its own size, and every control at its place in
    // twips with its picture or font, as they stand in the match.
    void showAtSize(ShownSize shown);
    ShownSize shownSize() const { return m_shown; }

signals:
    void clicked(zorbel::Control control);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void build(Control control);
    void buildReadouts();
    void lookAtSize(Control control);
    void widen(Control label);

    std::array<BoardControl*, controlCount> m_controls {};
    std::array<BoardText*, 6> m_readouts {};
    // Each control's top-left corner in twips, as designed or as the match last moved it.
    std::array<QPoint, controlCount> m_places {};
    // The labels that have grown to hold a text the match gave them.
    std::array<bool, controlCount> m_widened {};
    // The players' names as given, before any fitting; nothing before the first.
    std::array<std::optional<QString>, 2> m_names;
    std::array<QString, 2> m_nameNotes;
    std::array<QLabel*, 2> m_watchFaces {};
    int m_scene = 0;
    SceneForm m_form = SceneForm::solid;
    // The size and the screen's device pixel ratio the board was laid out for; no ratio at first.
    ShownSize m_shown;
    qreal m_pixelRatio = 0;
    QPixmap m_background;
};

} // namespace zorbel
