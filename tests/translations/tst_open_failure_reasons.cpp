// Why a lesson could not be opened, in the user's language, as a save says
// why a file could not be written: a file that is not there, one the user may
// not read, a folder by the file's name; a workspace file and an older data
// file alike, in German and in Hebrew. The message ends with a full stop, and
// holds none of the system's English words (which a Hebrew message would
// break over its lines).

#include "shell/ShellFixture.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QTranslator>

#include <cerrno>
#include <memory>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// The process without the capabilities that let it read any file (root's),
// for as long as it lives: a file of mode 000 is then unreadable to it, as
// to a teacher without the right to read it. Only the effective set is
// changed, and it is put back.
class WithoutReadingAnyFile
{
public:
    WithoutReadingAnyFile()
    {
        m_ok = ::syscall(SYS_capget, &m_header, m_before) == 0;
        if (!m_ok)
            return;
        __user_cap_data_struct after[2] = {m_before[0], m_before[1]};
        for (int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
            after[capability / 32].effective &= ~(1u << (capability % 32));
        m_ok = ::syscall(SYS_capset, &m_header, after) == 0;
    }
    ~WithoutReadingAnyFile()
    {
        if (m_ok)
            ::syscall(SYS_capset, &m_header, m_before);
    }
    bool IsSet() const { return m_ok; }

private:
    __user_cap_header_struct m_header {_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_before[2] {};
    bool m_ok = false;
};

} // namespace

class OpenFailureReasonsTest : public QObject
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
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }

    void aFileThatWillNotOpenSaysWhyInTheUsersLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("opening"); // the message's start, the path left out
        QTest::addColumn<QString>("reason"); // as the language says it
        QTest::addColumn<QString>("english"); // as the system says it
        const QString missing = qt_error_string(ENOENT);
        const QString denied = qt_error_string(EACCES);
        const QString folder = qt_error_string(EISDIR);
        for (const char* name : {"Stunde.pvw", "Stunde.vmo"}) {
            QTest::addRow("German, missing, %s", name)
                << "de" << "missing" << name << "" << "Die Datei existiert nicht" << missing;
            QTest::addRow("German, unreadable, %s", name)
                << "de" << "unreadable" << name << "" << "Zugriff verweigert" << denied;
            QTest::addRow("German, a folder, %s", name)
                << "de" << "folder" << name << "" << "Das ist ein Ordner, keine Datei" << folder;
            QTest::addRow("Hebrew, missing, %s", name)
                << "he" << "missing" << name << QString::fromUtf8("לא ניתן היה לפתוח את ")
                << QString::fromUtf8("הקובץ אינו קיים") << missing;
            QTest::addRow("Hebrew, unreadable, %s", name)
                << "he" << "unreadable" << name << QString::fromUtf8("לא ניתן היה לפתוח את ")
                << QString::fromUtf8("אין הרשאה") << denied;
            QTest::addRow("Hebrew, a folder, %s", name)
                << "he" << "folder" << name << QString::fromUtf8("לא ניתן היה לפתוח את ")
                << QString::fromUtf8("זו תיקייה, לא קובץ") << folder;
        }
    }
    void aFileThatWillNotOpenSaysWhyInTheUsersLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QString, how);
        QFETCH(QString, name);
        QFETCH(QString, opening);
        QFETCH(QString, reason);
        QFETCH(QString, english);
        Use(code);
        if (code == QLatin1String("he"))
            QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        ShellFixture f;
        QTemporaryDir folder;
        const QString path = folder.filePath(name);
        if (how == QLatin1String("unreadable")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("lesson");
            file.close();
            QVERIFY(file.setPermissions(QFileDevice::Permissions()));
        } else if (how == QLatin1String("folder")) {
            QVERIFY(QDir(folder.path()).mkdir(name));
        }

        QStringList told;
        {
            WithoutReadingAnyFile unprivileged;
            QVERIFY(unprivileged.IsSet());
            // Through the window manager, as a file named from outside is
            // opened; and an older file handed to its import unopened.
            QCOMPARE(f.wm().openFile(path), int(CWorkspaceLoader::NotOpened));
            told << f.prompts.texts().last();
            if (name.endsWith(QLatin1String(".vmo"))) {
                QFile older(path);
                QCOMPARE(f.loader.loadWorkspaceFromVmoFile(older), int(CWorkspaceLoader::NotOpened));
                told << f.prompts.texts().last();
            }
        }
        for (const QString& text : told) {
            QVERIFY2(text.endsWith(reason + QLatin1Char('.')), qPrintable(text));
            QVERIFY2(text.startsWith(opening), qPrintable(text));
            QVERIFY2(text.contains(path), qPrintable(text));
            QVERIFY2(!text.contains(english, Qt::CaseInsensitive), qPrintable(text));
        }
    }
};

QTEST_MAIN(OpenFailureReasonsTest)
#include "tst_open_failure_reasons.moc"
