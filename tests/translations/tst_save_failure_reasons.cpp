// Why a file could not be written, in the user's language: each reason a user
// meets saving (a full disk, a quota used up, a folder that may not be
// written, a read-only disk, a folder gone, a folder by the file's name, a
// file too large, a failing device) reads in German and in Japanese with no
// English reason in it, and so do the messages of saves that really fail: a
// file-size limit met, and the program's Save As into a folder that is gone.

#include "FileSizeLimit.h"
#include "files/CheckedSave.h"
#include "shell/ShellFixture.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <cerrno>
#include <iterator>
#include <memory>
#include <utility>

namespace {

// Each reason with its English words, as the program and the system say them.
struct Reason {
    int error;
    const char* english;
};
const Reason Reasons[] = {
    {ENOSPC, "No space left on device"},
    {EDQUOT, "Disk quota exceeded"},
    {EACCES, "Permission denied"},
    {EPERM, "Permission denied"},
    {EROFS, "Read-only file system"},
    {ENOENT, "The folder does not exist"},
    {ENOTDIR, "The folder does not exist"},
    {EISDIR, "A folder has that name"},
    {EFBIG, "File too large"},
    {EIO, "Input/output error"},
};

// The English a text must not hold: the program's words for a reason, and the
// system's.
QStringList EnglishOf(const Reason& reason)
{
    return {QString::fromLatin1(reason.english), qt_error_string(reason.error)};
}

} // namespace

class SaveFailureReasonsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTranslator> m_Translator;

    void Use(const QString& code)
    {
        if (m_Translator)
            QCoreApplication::removeTranslator(m_Translator.get());
        m_Translator = std::make_unique<QTranslator>();
        QVERIFY2(
            m_Translator->load(QStringLiteral("pradoval_") + code, QStringLiteral(VELMO_BINARY_DIR)), qPrintable(code));
        QCoreApplication::installTranslator(m_Translator.get());
    }

private slots:
    void initTestCase() { UsePrivateConfigFolder(); }
    void cleanup()
    {
        if (m_Translator)
            QCoreApplication::removeTranslator(m_Translator.get());
        m_Translator.reset();
    }

    void everyReasonAUserMeetsIsInTheirLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("index");
        for (const char* code : {"de", "ja"})
            for (int i = 0; i < int(std::size(Reasons)); ++i)
                QTest::addRow("%s, %s (%d)", code, Reasons[i].english, Reasons[i].error) << code << i;
    }
    void everyReasonAUserMeetsIsInTheirLanguage()
    {
        QFETCH(QString, code);
        QFETCH(int, index);
        Use(code);
        const Reason& reason = Reasons[index];
        const CSaveFailure failure {CSaveFailure::Reason(reason.error), true};
        const QString text = failure.Text(QStringLiteral("/lab/run.pvw"));
        QVERIFY(!failure.reason.isEmpty());
        QVERIFY2(text.contains(failure.reason), qPrintable(text));
        for (const QString& english : EnglishOf(reason))
            QVERIFY2(!text.contains(english, Qt::CaseInsensitive), qPrintable(text));
    }

    // Saves that really fail: the messages name the reason in the language.
    void aFailedSaveSaysWhyInTheUsersLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("German") << "de";
        QTest::newRow("Japanese") << "ja";
    }
    void aFailedSaveSaysWhyInTheUsersLanguage()
    {
        QFETCH(QString, code);
        Use(code);
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("run.pvw"));
        QVERIFY(!CCheckedSave::Write(file, "old").Failed());
        CSaveFailure tooLarge;
        {
            FileSizeLimit limit(1024);
            QVERIFY(limit.IsSet());
            tooLarge = CCheckedSave::Write(file, QByteArray(100000, 'x'));
        }
        QVERIFY(tooLarge.Failed());
        QCOMPARE(tooLarge.reason, CSaveFailure::Reason(EFBIG));

        ShellFixture shell;
        const QString gone = folder.filePath(QStringLiteral("gone/lab.pvw"));
        shell.prompts.fileNames << gone;
        shell.wm().OnSaveAs();
        QVERIFY(!shell.prompts.messages.isEmpty());
        const QString saveAs = shell.prompts.messages.last().text;
        QVERIFY2(saveAs.contains(gone) && saveAs.contains(CSaveFailure::Reason(ENOENT)), qPrintable(saveAs));

        for (const auto& [text, error] : {std::pair {tooLarge.Text(file), EFBIG}, std::pair {saveAs, ENOENT}})
            for (const Reason& reason : Reasons)
                if (reason.error == error)
                    for (const QString& english : EnglishOf(reason))
                        QVERIFY2(!text.contains(english, Qt::CaseInsensitive), qPrintable(text));
    }
};

QTEST_MAIN(SaveFailureReasonsTest)
#include "tst_save_failure_reasons.moc"
