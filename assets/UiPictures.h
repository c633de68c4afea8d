#pragma once

#include <QImage>
#include <QString>

// Every picture the interface shows is painted here at start-up, so the game ships no image files.
namespace zorbel::assets {

// Notice pictures. The crowd: a cartoon crowd of cheering supporters waving flags over a grey tiled
// ground, above a plain brown panel across the lower part of the picture (the notices' text stands
// on that panel).
QImage crowdPicture(); // 188 x 134; text goes on the panel between y 90 and y 134.
QImage fanWavingPicture(); // 188 x 134; a fan waving behind a light board that starts near y 70.
QImage
grinningFanPicture(); // 188 x 134; a grinning fan holding a light board that starts near y 70.
// 106 x 152: an umpire blowing the whistle with one arm pointing straight out to the left (or
// right).
QImage umpirePicture(bool pointingLeft);
QImage bitIcon(); // 32 x 32: a football in front of the goal posts.
QImage zorbelLettering(); // 129 x 31: "Zorbel" in bright outlined letters on a transparent ground.
QImage helpTitle(); // 137 x 48: "Zorbel" in bright letters on grey.
QImage continueButton(); // 121 x 21: a raised grey button reading "Continue".
QImage pictureButton(const QString& words, int width); // width x 24: a raised grey button.
// 24 x 24 on transparent: "Back", "Forward", "Stop", "Refresh", "Home" or "Search"; anything else
// gives a blank icon.
QImage toolbarIcon(const QString& key);
// 32 x 32 on transparent with the tip at the top-left pixel: 1 black arrow, 2 white arrow, 3 three
// black arrowheads, 4 three white arrowheads, 5 slim black arrow, 6 slim white arrow.
QImage cursorPicture(int number);
QImage handCursor(); // 32 x 32 on transparent: a pointing hand with the fingertip at (12, 1).
QImage appIcon(int size); // size x size: a football in front of goal posts on a green tile.

} // namespace zorbel::assets
