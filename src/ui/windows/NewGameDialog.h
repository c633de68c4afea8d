#pragma once

#include "game/NewGameForm.h"
#include "ui/widgets/ShownSize.h"
#include "ui/windows/SetupErrorWindow.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;

namespace zorbel {

class Game;
class SoundPlayer;

// `Form5`, "New Game Settings...": the window of the New Game form. Its widgets pass every click,
// choice and keystroke to the form and show what the form then holds. Nothing reaches the match
// in progress before Start: Exit leaves it exactly as it was.
class NewGameDialog : public QWidget {
    Q_OBJECT

public:
    struct Services {
        Game& game;
        SoundPlayer& sound;
        NewGameMemory& memory;
        std::function<void()> beep;
        // Hands the error window to the main window, whose activation closes it.
        std::function<void(QWidget*)> adoptErrorWindow;
        QString backdrop; // the file of the picture behind the dialog, for the scene in use
    };

    NewGameDialog(QWidget* mainWindow, ShownSize shown, Services services);

    // File > New: the saved settings applied, or the defaults without them, then the refresh.
    void open();
    // Each time the dialog becomes the active window: the lists, the names, the difficulty.
    void activated();

    SetupErrorWindow* errorWindow() const { return m_error; }
    const QString& backdrop() const { return m_services.backdrop; }

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct BoxWidget {
        NewGameBox box;
        QCheckBox* widget;
    };

    void build();
    // One line beside the timer choice: an untimed match is practice.
    void addPracticeHint();
    // The boxes and lists by the words the backdrop prints beside them, for a screen reader.
    void nameForScreenReaders();
    void connectToForm();
    void showForm();
    void start();
    void closeAll();

    QWidget* m_mainWindow;
    ShownSize m_shown;
    Services m_services;
    NewGameForm m_form;
    std::array<BoxWidget, 4> m_boxes {};
    std::array<QComboBox*, 2> m_names {}; // `name1`, `name2`
    QComboBox* m_minutes = nullptr;
    QLabel* m_level = nullptr; // `Label1`
    QLabel* m_timeshow = nullptr;
    QPointer<SetupErrorWindow> m_error;
};

} // namespace zorbel
