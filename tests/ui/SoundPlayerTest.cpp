// Guards the sound player on a stand-in sound channel: a new sound cuts off the one playing, an
// embedded sound plays without a copy, a stop silences it, and without a device, or for a sound
// that does not exist, nothing plays.

#include "ui/platform/SoundPlayer.h"
#include "FakeAudioChannel.h"
#include "ui/platform/AudioModuleChannel.h"
#include "ui/platform/ResourceFiles.h"
#include "ui/platform/WavImage.h"

#include <QFile>
#include <QRegularExpression>
#include <QResource>
#include <QTest>

using namespace zorbel;
using zorbel::testing::FakeAudioChannel;

namespace {

// Whether a library of that name is loaded in this process.
bool loadedLibrary(const char* name)
{
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
}

QByteArray samplesOf(Sound sound)
{
    QFile file(soundFile(sound));
    file.open(QIODevice::ReadOnly);
    return parseWavImage(file.readAll())->samples;
}

} // namespace

class SoundPlayerTest : public QObject {
    Q_OBJECT

private slots:
    void aNewSoundCutsOffTheOnePlaying()
    {
        FakeAudioChannel output;
        SoundPlayer player(output);
        player.play(Sound::startUpTune);
        player.play(Sound::crowd);
        QCOMPARE(output.starts, 2);
        QCOMPARE(output.playing, samplesOf(Sound::crowd));
        QCOMPARE(player.lastStarted(), Sound::crowd);
    }

    // The embedded start-up track is a minute long: it plays from the program's own bytes, so
    // starting it copies nothing, and starting the game reads in only what has been played.
    void anEmbeddedSoundPlaysFromTheProgramsOwnBytes()
    {
        FakeAudioChannel output;
        SoundPlayer player(output);
        player.play(Sound::startUpTune);
        const QResource embedded(soundFile(Sound::startUpTune));
        QCOMPARE(embedded.compressionAlgorithm(), QResource::NoCompression);
        const auto* begin = reinterpret_cast<const char*>(embedded.data());
        QVERIFY(output.playing.constData() > begin);
        QVERIFY(output.playing.constData() + output.playing.size() <= begin + embedded.size());
        QCOMPARE(output.playing, samplesOf(Sound::startUpTune));
    }

    void stopSilences()
    {
        FakeAudioChannel output;
        SoundPlayer player(output);
        player.play(Sound::yeah);
        player.stop();
        QVERIFY(output.playing.isEmpty());
        player.stop(); // with nothing playing
        QVERIFY(output.playing.isEmpty());
    }

    void withoutADeviceOrASoundThereIsSilence()
    {
        FakeAudioChannel output;
        output.device = false;
        SoundPlayer player(output);
        player.play(Sound::applause);
        QCOMPARE(output.starts, 0);
        output.device = true;
        SoundPlayer withoutSounds(output, ":/no-sounds-here/");
        withoutSounds.play(Sound::applause);
        QCOMPARE(output.starts, 0);
    }

    // The real channel loads the audio module, and Qt Multimedia with it, at the first sound asked
    // for, not before; without the module the game is silent.
    void theAudioModuleLoadsAtTheFirstSound()
    {
        QVERIFY(!loadedLibrary("libQt6Multimedia"));
        AudioModuleChannel output(ZORBEL_AUDIO_MODULE_FILE);
        output.stop();
        QVERIFY(!output.loaded());
        QVERIFY(!loadedLibrary("libQt6Multimedia"));
        SoundPlayer player(output);
        player.play(Sound::yeah);
        QVERIFY(output.loaded());
        QVERIFY(loadedLibrary("libQt6Multimedia"));
        player.stop();

        AudioModuleChannel missing("/nowhere/zorbel-audio.so");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("The audio module did not load.*"));
        QVERIFY(!missing.hasDevice());
        SoundPlayer silent(missing);
        silent.play(Sound::yeah);
        QVERIFY(!silent.lastStarted());
    }

    void readsOnlyPcmWavFiles()
    {
        QVERIFY(!parseWavImage("RIFF....WAVEjunk").has_value());
        QVERIFY(!parseWavImage(QByteArray()).has_value());
        QByteArray truncated = [] {
            QFile file(soundFile(Sound::yeah));
            file.open(QIODevice::ReadOnly);
            return file.readAll();
        }();
        truncated.chop(100);
        QVERIFY(!parseWavImage(truncated).has_value());
    }
};

QTEST_GUILESS_MAIN(SoundPlayerTest)
#include "SoundPlayerTest.moc"
