#pragma once

#include <QObject>
#include <QRect>
#include <QString>
#include <functional>

class QWidget;

namespace zorbel {

// One part of the board that a screen reader reads as a sentence: the clock, a score panel, the
// dice, the ball, or the news of what just happened. It draws nothing: it stands over the
// controls that show the same thing.
class BoardText : public QObject {
    Q_OBJECT

public:
    enum class Kind {
        state, // read when the reader comes to it; a change is told as a new name
        news, // told as an alert the moment it changes, without taking the focus
    };

    // `place` tells where it stands, in the board's pixels.
    BoardText(const char* name, Kind kind, std::function<QRect()> place, QWidget* board);

    const QString& text() const { return m_text; }
    // Tells a screen reader of a state that differs from the last, and of every news.
    void setText(const QString& text);
    Kind kind() const { return m_kind; }
    QRect place() const { return m_place(); }
    QWidget* board() const { return m_board; }

private:
    Kind m_kind;
    std::function<QRect()> m_place;
    QWidget* m_board;
    QString m_text;
};

} // namespace zorbel
