// Where the save folder goes: beside a game run where it was built, in the player's data folder for
// an installed or read-only one.

#include "ui/platform/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using zorbel::programFolder;

// Each test gets a fresh temporary tree from init(), with the program's folder made and the data
// folder only named. A test then changes what stands around the program's folder, or its
// permissions, and checks both the path returned and whether the data folder now exists.
class ProgramFolderTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void aWritableFolderOfItsOwnKeepsTheSaves();
    void anInstalledTreeSendsTheSavesToTheDataFolder();
    void aReadOnlyFolderSendsTheSavesToTheDataFolder();

private:
    std::unique_ptr<QTemporaryDir> m_root;
    QString m_bin;
    QString m_data;
};

void ProgramFolderTest::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    m_bin = m_root->filePath("prefix/bin");
    // Named but not created, so that its existence afterwards shows whether programFolder() made
    // it.
    m_data = m_root->filePath("home/.local/share/Zorbel");
    QVERIFY(QDir().mkpath(m_bin));
}

void ProgramFolderTest::aWritableFolderOfItsOwnKeepsTheSaves()
{
    QCOMPARE(programFolder(m_bin, m_data), m_bin.toStdString());
    QVERIFY(!QDir(m_data).exists());
}

void ProgramFolderTest::anInstalledTreeSendsTheSavesToTheDataFolder()
{
    const QString applications = m_root->filePath("prefix/share/applications");
    QVERIFY(QDir().mkpath(applications));
    // An empty file will do: the test supplies only its name and its place, under the same prefix
    // as `bin`.
    QFile entry(applications + "/" ZORBEL_APP_ID ".desktop");
    QVERIFY(entry.open(QIODevice::WriteOnly));
    entry.close();

    QCOMPARE(programFolder(m_bin, m_data), m_data.toStdString());
    QVERIFY(QDir(m_data).exists());
}

void ProgramFolderTest::aReadOnlyFolderSendsTheSavesToTheDataFolder()
{
    // Reading and entering stay allowed, so a refused write is the only difference from the first
    // test.
    QVERIFY(QFile::setPermissions(m_bin, QFile::ReadOwner | QFile::ExeOwner));
    if (QFileInfo(m_bin).isWritable())
        QSKIP("this user may write to a read-only folder (root)");
    QCOMPARE(programFolder(m_bin, m_data), m_data.toStdString());
    QVERIFY(QDir(m_data).exists());
}

QTEST_GUILESS_MAIN(ProgramFolderTest)
#include "ProgramFolderTest.moc"
