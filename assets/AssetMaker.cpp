// zorbel-assets: draws every picture, pointer and icon of the game and synthesises every sound,
// into a folder, with the resource list that embeds them in the program.
//
//   zorbel-assets OUTDIR [--sheet FILE] [--icons DIR]
//
// OUTDIR gets pictures/, cursors/, icons/ and sounds/, each file named after its resource, and
// the resource lists pieces.qrc and assets.qrc. Every picture is drawn twice: as designed, and at
// twice the size for screens of twice the pixels and larger boards, named as Qt names such forms
// ("pictures/BALL1@2x"). --sheet also writes a contact sheet of every picture, for people to look
// at.
// --icons writes the program's icon at each size a desktop asks for, in the hicolor theme's
// layout (DIR/48x48/apps/zorbel.png), for the install to copy.

#include "BoardArt.h"
#include "BoardPieces.h"
#include "Buttons.h"
#include "FootballIcons.h"
#include "GroundColours.h"
#include "Lettering.h"
#include "NoticePictures.h"
#include "PaintingHelpers.h"
#include "Pointers.h"
#include "Sounds.h"
#include "ToolbarIcons.h"
#include "WavFile.h"
#include "core/Picture.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <iterator>
#include <vector>

namespace {

using namespace zorbel;
using namespace zorbel::assets;

// A picture made, with its path among the embedded resources, such as "pictures/BALL1".
struct MadePicture {
    QString path;
    QImage image;
    bool piece = false; // one of the small pictures as designed, rather than a scene or a double
};

// A resource list for the resource compiler, naming each file by its resource path.
class ResourceList {
public:
    void add(const QString& path, const QString& file)
    {
        m_files += "    <file alias=\"" + path + "\">" + file + "</file>\n";
    }
    QByteArray text() const
    {
        return ("<RCC>\n  <qresource prefix=\"/\">\n" + m_files + "  </qresource>\n</RCC>\n")
            .toUtf8();
    }

private:
    QString m_files;
};

QSize sizeOf(const PictureResource& resource)
{
    return { resource.width, resource.height };
}

// The name of a picture's form drawn at the scale: "pictures/BALL1", "pictures/BALL1@2x".
QString formPath(const std::string& path, int scale)
{
    const QString designed = QString::fromStdString(path);
    return scale == 1 ? designed : designed + QString("@%1x").arg(scale);
}

// Each scene's two boards, the New Game dialog's backdrop and the previews of the two boards, at
// the drawing scale.
void addScenes(std::vector<MadePicture>& pictures)
{
    const int scale = drawingScale();
    const PictureSize previewSize = sizeOf(SceneForm::solidPreview);
    for (int number = 0; number < sceneCount; ++number) {
        const Scene& scene = sceneByNumber(number);
        const QImage solid = boardBackground(scene, true);
        const QImage transparent = boardBackground(scene, false);
        const auto preview = [&](const QImage& board) {
            return board.scaled(previewSize.width * scale, previewSize.height * scale,
                Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        };
        const std::pair<SceneForm, QImage> forms[] = {
            { SceneForm::solid, solid },
            { SceneForm::transparent, transparent },
            { SceneForm::newGameBackdrop, newGameBackdrop(scene) },
            { SceneForm::solidPreview, preview(solid) },
            { SceneForm::transparentPreview, preview(transparent) },
        };
        for (const auto& [form, image] : forms)
            pictures.push_back({ formPath(scenePath(number, form), scale), image });
    }
}

// The ground colour each ball picture stands on, in the order of the nine balls.
const QColor ballGrounds[] = { ground::plain, ground::light, ground::dark, ground::boundary,
    ground::boundary, ground::boundary, ground::boundary, ground::boundary, ground::boundary };

QImage draw(const PictureResource& resource)
{
    const QSize size = sizeOf(resource);
    const QColor black(20, 20, 20);
    using enum Picture;
    switch (resource.picture) {
    case ball1:
    case ball2:
    case ball3:
    case ballt:
    case ballb:
    case balltl:
    case balltr:
    case ballbl:
    case ballbr:
        return ballPicture(
            ballGrounds[static_cast<int>(resource.picture) - static_cast<int>(ball1)]);
    case goalFlag:
        return flagPicture("G", size);
    case behindFlag:
        return flagPicture("B", size);
    case roll:
        return boardButton("ROLL", size, black);
    case swap:
        return boardButton("SWAP", size, black);
    case kick:
        return boardButton("KICK", size, black);
    case bounce:
        return boardButton("Press\n4\nBounce", size, QColor(140, 0, 0));
    case arrowUp:
        return padArrowPicture(Direction::up, size);
    case arrowDown:
        return padArrowPicture(Direction::down, size);
    case arrowLeft:
        return padArrowPicture(Direction::left, size);
    case arrowRight:
        return padArrowPicture(Direction::right, size);
    case watch:
        return stopwatchFace();
    case crowd:
        return crowdPicture();
    case fanWaving:
        return fanWavingPicture();
    case fanGrinning:
        return grinningFanPicture();
    case umpireLeft:
        return umpirePicture(true);
    case umpireRight:
        return umpirePicture(false);
    case bitIcon:
        return assets::bitIcon();
    case zorbelLettering:
        return assets::zorbelLettering();
    case helpTitle:
        return assets::helpTitle();
    case continueButton:
        return assets::continueButton();
    case highButton:
        return pictureButton("High Scores", size.width());
    case statButton:
        return pictureButton("Statistics", size.width());
    case recButton:
        return pictureButton("Records", size.width());
    case exitButton:
        return pictureButton("Exit", size.width());
    case toolBack:
        return toolbarIcon("Back");
    case toolForward:
        return toolbarIcon("Forward");
    case toolStop:
        return toolbarIcon("Stop");
    case toolRefresh:
        return toolbarIcon("Refresh");
    case toolHome:
        return toolbarIcon("Home");
    case toolSearch:
        return toolbarIcon("Search");
    case cursor1:
    case cursor2:
    case cursor3:
    case cursor4:
    case cursor5:
    case cursor6:
        return cursorPicture(1 + static_cast<int>(resource.picture) - static_cast<int>(cursor1));
    case hand:
        return handCursor();
    case appIcon:
        return assets::appIcon(size.width());
    }
    return {};
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Every picture side by side, three times its size where it is small, with its name under it.
QImage contactSheet(const std::vector<MadePicture>& pictures)
{
    constexpr int columns = 6;
    constexpr int cell = 330;
    const int rows = (static_cast<int>(pictures.size()) + columns - 1) / columns;
    QImage sheet(columns * cell, rows * (cell - 60), QImage::Format_RGB32);
    sheet.fill(QColor(128, 128, 128));
    QPainter painter(&sheet);
    QFont font("DejaVu Sans");
    font.setPixelSize(13);
    painter.setFont(font);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const QImage& image = pictures[i].image;
        const int factor = image.width() <= 100 && image.height() <= 100 ? 3 : 1;
        QImage shown = image.scaled(image.size() * factor);
        if (shown.width() > cell - 10 || shown.height() > cell - 90)
            shown
                = image.scaled(cell - 10, cell - 90, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        const QPoint at((static_cast<int>(i) % columns) * cell + 5,
            (static_cast<int>(i) / columns) * (cell - 60) + 5);
        painter.drawImage(at, shown);
        painter.drawText(QRect(at.x(), at.y() + shown.height() + 2, cell - 10, 18), Qt::AlignLeft,
            pictures[i].path.section('/', 1)
                + QString(" %1x%2").arg(image.width()).arg(image.height()));
    }
    return sheet;
}

// The sizes desktops look for in the hicolor theme: menus, panels, launchers and software centres.
constexpr int desktopIconSizes[] = { 16, 22, 32, 48, 64, 128, 256 };

bool writeDesktopIcons(const QDir& themeFolder)
{
    for (const int size : desktopIconSizes) {
        const QString folder = QString("%1x%1/apps").arg(size);
        const QString file = themeFolder.filePath(folder + "/zorbel.png");
        if (!themeFolder.mkpath(folder) || !assets::appIcon(size).save(file, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    QString sheetFile;
    QString iconFolder;
    bool usable = arguments.size() % 2 == 0;
    for (qsizetype i = 2; usable && i + 1 < arguments.size(); i += 2) {
        if (arguments[i] == "--sheet")
            sheetFile = arguments[i + 1];
        else if (arguments[i] == "--icons")
            iconFolder = arguments[i + 1];
        else
            usable = false;
    }
    if (!usable) {
        std::fputs("usage: zorbel-assets OUTDIR [--sheet FILE] [--icons DIR]\n", stderr);
        return 1;
    }
    const QDir out(arguments[1]);
    for (const char* folder : { "pictures", "cursors", "icons", "sounds" }) {
        if (!out.mkpath(folder)) {
            std::fprintf(stderr, "cannot make %s\n", qPrintable(out.filePath(folder)));
            return 1;
        }
    }

    std::vector<MadePicture> pictures;
    for (const int scale : { 1, 2 }) {
        setDrawingScale(scale);
        addScenes(pictures);
        for (const PictureResource& resource : pictureResources)
            pictures.push_back(
                { formPath(resourcePath(resource.picture), scale), draw(resource), scale == 1 });
    }
    setDrawingScale(1);

    // The pieces go in a list of their own, so that their bytes lie together in the program: a
    // start reads most of them, and the system brings in the pages around each byte it reads.
    ResourceList pieces;
    ResourceList assets;
    for (const MadePicture& picture : pictures) {
        const QString file = picture.path + ".png";
        if (!picture.image.save(out.filePath(file), "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(out.filePath(file)));
            return 1;
        }
        (picture.piece ? pieces : assets).add(picture.path, file);
    }
    for (const SoundResource& sound : soundResources) {
        const QString name
            = QString::fromLatin1(sound.name.data(), static_cast<qsizetype>(sound.name.size()));
        const std::string bytes = wavFile(sound.sampleRate, synthesizeSound(sound.sound));
        const QString file = "sounds/" + name + ".wav";
        if (!writeFile(out.filePath(file),
                QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())))) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(out.filePath(file)));
            return 1;
        }
        assets.add("sounds/" + name, file);
    }
    if (!writeFile(out.filePath("pieces.qrc"), pieces.text())
        || !writeFile(out.filePath("assets.qrc"), assets.text()))
        return 1;

    std::vector<MadePicture> designed;
    std::ranges::copy_if(pictures, std::back_inserter(designed),
        [](const MadePicture& picture) { return !picture.path.contains('@'); });
    if (!sheetFile.isEmpty() && !contactSheet(designed).save(sheetFile, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(sheetFile));
        return 1;
    }
    if (!iconFolder.isEmpty() && !writeDesktopIcons(QDir(iconFolder)))
        return 1;
    return 0;
}
