// The sharing password in the program's memory. It is typed into the log-in
// dialog and sent with the log-in and with every upload; once the user has
// logged out, or the service refused it, or the log-in was called off, no
// copy of it is left anywhere in the process's memory, in UTF-8 or UTF-16.
// While the program holds one, it writes no core dump.
//
// The test itself never holds the password whole: it keeps it masked, types
// it a character at a time, and the stand-in is given it in hexadecimal.

#include "PrivateConfig.h"
#include "ScriptedPrompts.h"
#include "UploadFixture.h"
#include "sharing/KelvoraDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>

using namespace Upload;

namespace {

// The mask the test keeps the passwords under.
constexpr char Mask = 0x5A;

// A password as the test keeps it: each byte under the mask.
QByteArray Masked(const char* plain)
{
    QByteArray masked(plain);
    for (char& c : masked)
        c ^= Mask;
    return masked;
}

// The password's bytes in hexadecimal, as the stand-in takes them.
QString Hex(const QByteArray& masked)
{
    QString hex;
    for (char c : masked)
        hex += QStringLiteral("%1").arg(uchar(c ^ Mask), 2, 16, QLatin1Char('0'));
    return hex;
}

// Types a masked password into a field, a character at a time.
void TypeMasked(QWidget* field, const QByteArray& masked)
{
    for (char c : masked)
        QTest::keyClick(field, char(c ^ Mask));
}

// Where the process's memory holds a masked password, in UTF-8 or UTF-16:
// every readable mapping that is no file's (the heap, the threads' stacks,
// anonymous memory). A sanitizer's shadow, terabytes of mostly unused
// address space, is left out.
QStringList Sightings(const QByteArray& masked)
{
    QStringList found;
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("/proc/self/maps cannot be read")};
    const QList<QByteArray> lines = maps.readAll().split('\n');
    const int mem = ::open("/proc/self/mem", O_RDONLY);
    if (mem < 0)
        return {QStringLiteral("/proc/self/mem cannot be read")};
    constexpr qint64 Piece = 1 << 20;
    static QByteArray buffer(Piece + 64, '\0');
    const quintptr own = quintptr(buffer.constData());
    const int length = masked.size();
    for (const QByteArray& line : lines) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 5 || !fields.at(1).startsWith('r') || fields.at(4) != "0")
            continue;
        const QByteArray name = fields.value(5);
        if (name == "[vvar]" || name == "[vsyscall]" || name == "[vdso]")
            continue;
        const QList<QByteArray> range = fields.at(0).split('-');
        const quintptr start = range.value(0).toULongLong(nullptr, 16);
        const quintptr end = range.value(1).toULongLong(nullptr, 16);
        if (end - start > (quintptr(1) << 30))
            continue;
        for (quintptr at = start; at < end; at += Piece) {
            const qint64 want = qMin<qint64>(Piece + 2 * length, qint64(end - at));
            const ssize_t got = ::pread(mem, buffer.data(), size_t(want), off_t(at));
            for (ssize_t i = 0; i + length <= got && i < Piece; ++i) {
                bool utf8 = true;
                bool utf16 = i + 2 * length <= got;
                for (int j = 0; j < length && (utf8 || utf16); ++j) {
                    const char c = char(masked.at(j) ^ Mask);
                    utf8 = utf8 && buffer.at(i + j) == c;
                    utf16 = utf16 && buffer.at(i + 2 * j) == c && buffer.at(i + 2 * j + 1) == '\0';
                }
                // What this search read into its own buffer is no sighting.
                const quintptr address = at + quintptr(i);
                if ((utf8 || utf16) && (address < own || address >= own + quintptr(buffer.size())))
                    found << QStringLiteral("%1 at 0x%2 in %3")
                                 .arg(utf8 ? "UTF-8" : "UTF-16")
                                 .arg(address, 0, 16)
                                 .arg(name.isEmpty() ? QStringLiteral("anonymous memory") : QString::fromLatin1(name));
            }
            buffer.fill('\0');
        }
    }
    ::close(mem);
    return found;
}

int Dumpable()
{
    return prctl(PR_GET_DUMPABLE, 0, 0, 0, 0);
}

const QByteArray Accepted = Masked("Kv-acc3pted-9Qz");
const QByteArray Refused = Masked("Kv-r3fused-4Wm");

template <typename T> T* Child(QDialog& dialog, const char* name)
{
    return dialog.findChild<T*>(QLatin1String(name));
}

} // namespace

class TestPasswordInMemory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void noCopyIsLeftOnceThePasswordIsDone_data();
    void noCopyIsLeftOnceThePasswordIsDone();

private:
    // Opens the log-in dialog as the shell does and runs the steps on it.
    void Open(Fixture& f, const std::function<void(QDialog&)>& steps)
    {
        CScriptedPrompts prompts;
        prompts.dialogHandler = [&](QDialog& dialog) {
            dialog.show();
            steps(dialog);
            return dialog.result();
        };
        KelvoraDialog::Open(f.engine, prompts, nullptr);
    }

    SharingSim m_sim;
    int m_dumpable = -1;
};

void TestPasswordInMemory::initTestCase()
{
    UsePrivateConfigFolder();
    const QString why = SharingSim::Unavailable();
    if (!why.isEmpty())
        QSKIP(qPrintable(why));
    QVERIFY2(m_sim.Start({}, {"--user-hex", QStringLiteral("ann:%1:Ann Lee:/avatars/ann.png").arg(Hex(Accepted))}),
        m_sim.Errors().constData());
    m_dumpable = Dumpable();
    QVERIFY(m_dumpable >= 0);
}

void TestPasswordInMemory::init()
{
    QVERIFY(m_sim.SetMode("normal"));
}

void TestPasswordInMemory::noCopyIsLeftOnceThePasswordIsDone_data()
{
    QTest::addColumn<QString>("end"); // how the password's time ends
    QTest::newRow("logged in, uploaded, logged out") << "logout";
    QTest::newRow("refused") << "refused";
    QTest::newRow("called off while the service holds the log-in") << "cancel";
}

void TestPasswordInMemory::noCopyIsLeftOnceThePasswordIsDone()
{
    QFETCH(QString, end);
    const QByteArray password = end == "refused" ? Refused : Accepted;
    if (end == "cancel")
        QVERIFY(m_sim.SetMode("noanswer ValidateUser"));
    {
        Fixture f(m_sim.Url());
        const int mark = m_sim.Log().size();
        Open(f, [&](QDialog& dialog) {
            QTest::keyClicks(Child<QLineEdit>(dialog, "UserNameEdit"), QStringLiteral("ann"));
            TypeMasked(Child<QLineEdit>(dialog, "PasswordEdit"), password);
            // The password is in the field: no core dump from here on.
            QCOMPARE(Dumpable(), 0);
            QSignalSpy finished(&dialog, &QDialog::finished);
            QTest::mouseClick(Child<QPushButton>(dialog, "okButton"), Qt::LeftButton);
            auto* status = Child<QLabel>(dialog, "StatusLabel");
            if (end == "cancel") {
                QVERIFY(Until([&] { return m_sim.Log().size() > mark; }));
                QTest::mouseClick(Child<QPushButton>(dialog, "cancelButton"), Qt::LeftButton);
            } else {
                QVERIFY(
                    Until([&] { return !finished.isEmpty() || status->text() != QLatin1String("Please Wait..."); }));
            }
            if (finished.isEmpty())
                QTest::mouseClick(Child<QPushButton>(dialog, "cancelButton"), Qt::LeftButton);
        });
        QCOMPARE(f.engine.IsLoggedIn(), end == "logout");
        if (end == "logout") {
            QCOMPARE(Dumpable(), 0);
            // An upload sends the password again.
            QList<int> keys {f.AddSeries(88, {1, 2, 3})};
            f.engine.StartUploadOffLineExp(&keys);
            QVERIFY(f.WaitCompleted());
            Open(f, [&](QDialog& dialog) {
                QTest::mouseClick(Child<QPushButton>(dialog, "okButton"), Qt::LeftButton); // "Logout"
            });
            QVERIFY(!f.engine.IsLoggedIn());
        }
        QVERIFY(!f.engine.HoldsPassword());
        // Once the network layer has let go of the calls that carried it, the
        // process is as it was.
        QVERIFY(Until([&] { return Dumpable() == m_dumpable; }));
        const QStringList left = Sightings(password);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QStringLiteral("; "))));
    }
}

QTEST_MAIN(TestPasswordInMemory)
#include "tst_password_in_memory.moc"
