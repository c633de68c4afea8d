/*
 * Collects the players, the quarter length and the timer setting for a new game and starts it.
 * m_form holds the values and the rules: widget signals pass input to it, and showForm copies its
 * state back with signals blocked, so the two do not chase each other. open loads the saved setup
 * and shows the dialog, and each later activation refreshes it. start hands the choices to the
 * game; a refusal brings up an error window and keeps the dialog open, while success closes both
 * and stops the sound.
 */
#include "ui/windows/NewGameDialog.h"

#include "game/Game.h"
#include "ui/platform/ResourceFiles.h"
#include "ui/platform/SoundPlayer.h"
#include "ui/widgets/FocusFrame.h"
#include "ui/widgets/GameFonts.h"
#include "ui/widgets/ShownPicture.h"
#include "ui/widgets/ShownSizeStyle.h"
#include "ui/widgets/ToolWindowFrame.h"
#include "ui/widgets/WindowKeys.h"
#include "ui/windows/SetupErrorWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>

namespace zorbel {

namespace {
QString fromStd(const std::string& text)
{
    return QString::fromStdString(text);
}

// A click does not turn the box over: the form's reaction sets the tick, after seeing what the box
// held before the click.
class FormBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    // Qt calls this on a click before it emits clicked, so a plain check box would already have
    // changed by the time m_form.click runs. Doing nothing here also means that a click by itself
    // emits no toggled.
    void nextCheckState() override { }
};

// The box is made without a caption, so a screen reader has only the name that
// nameForScreenReaders gives it.
QCheckBox* checkBox(QWidget* parent, ShownSize shown, const char* name, QRect twips)
{
    auto* box = new FormBox(parent);
    box->setObjectName(name);
    box->setGeometry(shown.rect(twips.x(), twips.y(), twips.width(), twips.height()));
    followShownSize(*box, shown);
    return box;
}

QComboBox* comboBox(QWidget* parent, ShownSize shown, const char* name, QRect twips)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    // Enter in an editable box would otherwise add the typed text to the list. The list has to
    // stay as filled from code, because showNames compares it with the names on offer.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setFont(gameFont(shown, "MS Sans Serif", 8.25));
    box->setGeometry(shown.rect(twips.x(), twips.y(), twips.width(), twips.height()));
    followShownSize(*box, shown);
    return box;
}

QLabel* boxedLabel(
    QWidget* parent, ShownSize shown, const char* name, QRect twips, bool whiteBackground)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(shown.rect(twips.x(), twips.y(), twips.width(), twips.height()));
    label->setFrameShape(QFrame::Box);
    label->setLineWidth(qRound(shown.scaled(1)));
    label->setFont(gameFont(shown, "MS Sans Serif", 8.25));
    if (whiteBackground) {
        // A label does not paint its own background by default, so the white in the palette would
        // not show without this.
        label->setAutoFillBackground(true);
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, Qt::white);
        palette.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(palette);
    }
    return label;
}

// Touches only what differs, so a name being typed keeps its cursor, and sends no signal back.
void showText(QComboBox* box, const std::string& text)
{
    // Blocking the box holds back editTextChanged, which would otherwise send the form's own text
    // back to it as if typed.
    const QSignalBlocker quiet(box);
    if (box->currentText() != fromStd(text))
        box->setEditText(fromStd(text));
}

void showNames(QComboBox* box, const std::vector<std::string>& offered, const std::string& text)
{
    QStringList items;
    for (const std::string& name : offered)
        items << fromStd(name);
    QStringList listed;
    for (int i = 0; i < box->count(); ++i)
        listed << box->itemText(i);
    // Rebuilding an editable box also changes its text: clear empties the line, and adding to an
    // empty box selects the first item. With "Red" and "Blue" on offer and "Bl" in the form, the
    // line would read "Red" until showText puts "Bl" back, so that call has to come last. An
    // unchanged list is left alone, which spares the text being typed.
    if (listed != items) {
        const QSignalBlocker quiet(box);
        box->clear();
        box->addItems(items);
    }
    showText(box, text);
}
} // namespace

// The services are moved into m_services, so m_form is built from the member and not from the
// emptied parameter. Members are initialised in the order they are declared, so m_services has to
// be declared before m_form.
NewGameDialog::NewGameDialog(QWidget* mainWindow, ShownSize shown, Services services)
    : QWidget(mainWindow, toolWindowFlags(TitleBar::captionOnly))
    , m_mainWindow(mainWindow)
    , m_shown(shown)
    , m_services(std::move(services))
    , m_form(m_services.game.saveFolder(), m_services.memory,
          m_services.game.match().state().secondsPerTurn)
{
    setObjectName("Form5");
    new ToolWindowFrame(*this);
    setWindowTitle("New Game Settings...");
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(m_shown.size(4680, 5055));
    setFont(gameFont(m_shown, "Times New Roman", 12));
    // The order matters. The names for screen readers are looked up among the widgets that build
    // creates, and the signals are connected only after the minutes list is filled, so its first
    // item, "4 minutes", is not taken for the player's input. showForm then replaces it with the
    // form's value.
    build();
    nameForScreenReaders();
    connectToForm();
    showForm();
}

void NewGameDialog::build()
{
    QCheckBox* play1 = checkBox(this, m_shown, "play1", { 2500, 480, 200, 200 });
    QCheckBox* play2 = checkBox(this, m_shown, "play2", { 2500, 820, 200, 200 });
    // Player 1 is at index 0 and player 2 at index 1, hence the player - 1 wherever this is read.
    m_names = { comboBox(this, m_shown, "name1", { 2500, 1350, 1455, 315 }),
        comboBox(this, m_shown, "name2", { 2500, 1800, 1455, 315 }) };
    m_minutes = comboBox(this, m_shown, "minutes", { 2520, 2280, 1095, 315 });
    m_minutes->addItems({ "4 minutes", "3 minutes", "2 minutes", "1 minute" });
    // The box is narrow for "4 minutes": its text takes the margins the line keeps inside, so
    // that it shows whole instead of scrolled off at the left.
    m_minutes->lineEdit()->setTextMargins(-2, 0, -2, 0);
    m_level = boxedLabel(this, m_shown, "Label1", { 2500, 2760, 1095, 315 }, true);
    QCheckBox* timeon = checkBox(this, m_shown, "timeon", { 2500, 3310, 200, 200 });
    QCheckBox* timeoff = checkBox(this, m_shown, "timeoff", { 2500, 3620, 200, 200 });
    // Pairs a widget with the value the form knows it by, so that connecting and showing the boxes
    // can be plain loops.
    m_boxes = { { { NewGameBox::play1, play1 }, { NewGameBox::play2, play2 },
        { NewGameBox::timeon, timeon }, { NewGameBox::timeoff, timeoff } } };
    m_timeshow = boxedLabel(this, m_shown, "timeshow", { 2500, 3960, 1455, 285 }, false);
    QPalette showPalette = m_timeshow->palette();
    showPalette.setColor(QPalette::WindowText, Qt::red);
    m_timeshow->setPalette(showPalette);
    addPracticeHint();

    auto* startButton = new QPushButton("Start ", this);
    startButton->setObjectName("start");
    startButton->setGeometry(m_shown.rect(2500, 4480, 700, 255));
    startButton->setFont(gameFont(m_shown, "MS Sans Serif", 8.25));
    followShownSize(*startButton, m_shown);
    auto* exitButton = new QPushButton("Exit", this);
    exitButton->setObjectName("exit");
    exitButton->setGeometry(m_shown.rect(3270, 4480, 700, 255));
    exitButton->setFont(gameFont(m_shown, "MS Sans Serif", 8.25));
    followShownSize(*exitButton, m_shown);
    connect(startButton, &QPushButton::clicked, this, &NewGameDialog::start);
    connect(exitButton, &QPushButton::clicked, this, &NewGameDialog::closeAll);
    // Start is the default button, as in the form's own design.
    new WindowKeys(
        *this, [exitButton] { exitButton->click(); }, [startButton] { startButton->click(); });
    new FocusFrame(*this, m_shown);
}

// The hint spans 3310 to 4630 across, in a window 4680 wide, and 3200 to 3920 down, just above the
// timeshow label at 3960. There is almost no room to enlarge it, so a longer text needs a smaller
// font.
void NewGameDialog::addPracticeHint()
{
    // Beside "On" and "Off", in the room the backdrop leaves there, black as its captions.
    QLabel* hint = boxedLabel(this, m_shown, "practiceHint", { 3310, 3200, 1320, 720 }, false);
    hint->setText("Off is practice: no rank, statistics or records");
    hint->setWordWrap(true);
    hint->setFont(gameFont(m_shown, "MS Sans Serif", 7.5));
    hint->setAutoFillBackground(true);
    QPalette palette = hint->palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::red);
    hint->setPalette(palette);
}

void NewGameDialog::connectToForm()
{
    for (const BoxWidget& shown : m_boxes) {
        const NewGameBox box = shown.box;
        // The form works out the result of the click, which may reach other widgets, so everything
        // is shown again. The box value is captured by copy because the loop variable is gone when
        // the signal arrives.
        connect(shown.widget, &QCheckBox::clicked, this, [this, box] {
            m_form.click(box);
            showForm();
        });
        // A box ticked or cleared without a click changes alone, with no reaction.
        connect(shown.widget, &QCheckBox::toggled, this,
            [this, box](bool ticked) { m_form.setTicked(box, ticked); });
    }
    for (int player : { 1, 2 }) {
        QComboBox* names = m_names[player - 1];
        // Typing only informs the form and does not call showForm, so the lists and the other
        // fields are not rewritten at each key.
        connect(names, &QComboBox::editTextChanged, this,
            [this, player](const QString& text) { m_form.typeName(player, text.toStdString()); });
        // Qt emits activated for the user's own pick and not when code changes the index, so
        // filling the list in showNames does not count as choosing a name.
        connect(names, &QComboBox::activated, this, [this, player, names](int index) {
            m_form.chooseName(player, names->itemText(index).toStdString());
            showForm();
        });
    }
    connect(m_minutes, &QComboBox::editTextChanged, this,
        [this](const QString& text) { m_form.typeMinutes(text.toStdString()); });
}

void NewGameDialog::showForm()
{
    for (const BoxWidget& shown : m_boxes) {
        // Blocks the toggled connection, which would otherwise call setTicked for a value that has
        // just been read from the form.
        const QSignalBlocker quiet(shown.widget);
        shown.widget->setChecked(m_form.ticked(shown.box));
    }
    for (int player : { 1, 2 })
        showNames(m_names[player - 1], m_form.offered(player), m_form.name(player));
    showText(m_minutes, m_form.minutes());
    m_level->setText(fromStd(m_form.levelShown()));
    m_timeshow->setText(fromStd(m_form.timeShown()));
}

void NewGameDialog::open()
{
    move(m_mainWindow->pos() + m_shown.point(2400, 1050));
    // The form has to be filled before the window is shown, since showing can activate the window,
    // and activated reads the form.
    m_form.open(m_services.game.saveFolder().readSetup());
    m_mainWindow->show();
    show();
    activateWindow();
    // activateWindow is only a request to the window system, so the refresh is made here without
    // waiting for the activation event. Both may happen, and activated then runs twice.
    activated();
}

// Brings the dialog up to date whenever it gains the focus: it returns to its place over the main
// window, and the form reacts before its values are shown, so the widgets get the result of
// activate.
void NewGameDialog::activated()
{
    move(m_mainWindow->pos() + m_shown.point(2400, 1050));
    m_form.activate();
    showForm();
    update();
}

void NewGameDialog::start()
{
    const StartOutcome outcome
        = m_services.game.start(m_form.startChoices(), m_form.secondsPerTurn());
    // A refusal returns early with the dialog still open, so the player's entries remain to be
    // corrected.
    if (!outcome.started()) {
        // A beep for every check that failed, and one window listing every rule.
        const std::size_t beeps = std::max<std::size_t>(outcome.failedChecks.size(), 1);
        // Three failed checks give three beeps. A refusal that lists none still gives one, through
        // the lower limit of 1.
        for (std::size_t i = 0; i < beeps; ++i)
            m_services.beep();
        // Closes the window of an earlier attempt first, so that repeated failures do not pile up
        // windows.
        if (m_error)
            m_error->close();
        // front() must not be called on an empty list, so a refusal without a problem text passes
        // on a null string.
        const QString problem
            = outcome.problems.empty() ? QString() : fromStd(outcome.problems.front());
        m_error = new SetupErrorWindow(this, m_shown, problem);
        m_error->move(m_mainWindow->pos() + m_shown.point(2400, 1050));
        m_services.adoptErrorWindow(m_error);
        // When the player continues, the dialog asks for the focus back and refreshes at once, as
        // open does.
        connect(m_error, &SetupErrorWindow::continued, this, [this] {
            activateWindow();
            activated();
        });
        m_error->show();
        m_error->activateWindow();
        return;
    }
    closeAll();
    // Using m_services after closing works because WA_DeleteOnClose leaves the deletion to the
    // event loop. Deleting the dialog directly in closeAll would break this line.
    m_services.sound.stop();
}

void NewGameDialog::closeAll()
{
    if (m_error)
        m_error->close();
    close();
}

void NewGameDialog::changeEvent(QEvent* event)
{
    // The event also comes when the dialog loses the focus, for instance to its error window; only
    // a gain refreshes the form.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        activated();
    QWidget::changeEvent(event);
}

void NewGameDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Black goes on first, so any part of the window the picture does not cover stays black.
    painter.fillRect(rect(), Qt::black);
    painter.drawPixmap(0, 0, shownPicture(m_services.backdrop, m_shown, *this));
}

void NewGameDialog::nameForScreenReaders()
{
    const std::pair<const char*, const char*> names[] = {
        { "play1", "1 player, against the computer" },
        { "play2", "2 players" },
        { "name1", "Player 1" },
        { "name2", "Player 2" },
        { "minutes", "Minutes a quarter" },
        { "timeon", "Timer on" },
        { "timeoff", "Timer off" },
    };
    // The level and the timer's setting are labels a reader reads by their own text.
    for (const auto& [object, name] : names) {
        // Finds the widget by its object name and uses the result unchecked, so the names in this
        // table have to match those given in build. Renaming a widget means changing both places.
        auto* widget = findChild<QWidget*>(object);
        widget->setAccessibleName(name);
        // A reader on Linux names a list by what it holds; the focus rests on its line.
        if (auto* list = qobject_cast<QComboBox*>(widget))
            list->lineEdit()->setAccessibleName(name);
    }
}

} // namespace zorbel
