// The sharing password in the program's memory. It is typed into the log-in
// dialog and sent with the log-in and with every upload, over HTTP or HTTPS;
// once the user has logged out, or the service refused it, or the log-in was
// called off, or sharing was switched off or the program ended while it was
// kept, no copy of it is left anywhere in the process's memory, in UTF-8 or
// UTF-16. While the program holds one, it writes no core dump.
//
// Two means work together, and each is tested on its own: the buffers the
// program keeps the password in are overwritten when it goes (a password
// dropped while no secret is handled has nothing else; the wipe is also seen
// on a buffer that stays), and while a secret is handled (typed, or sent)
// memory is overwritten as it is freed, which alone reaches the copies the
// libraries make (seen on memory freed directly, and on the network layer's
// copies of a call sent over HTTPS).
//
// The test itself never holds the password whole: it keeps it masked, types
// it a character at a time, and the stand-in is given it in hexadecimal.

#include "PrivateConfig.h"
#include "ScriptedPrompts.h"
#include "UploadFixture.h"
#include "UntilPosted.h"
#include "sharing/KelvoraDialog.h"
#include "sharing/SecretMemory.h"

#include <QCoreApplication>
#include <QPair>
#include <QVector>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTcpServer>
#include <QTemporaryDir>

#include <functional>
#include <optional>

#if defined(__SANITIZE_ADDRESS__)
#define VELMO_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELMO_ADDRESS_SANITIZER 1
#endif
#endif
#ifdef VELMO_ADDRESS_SANITIZER
#include <sanitizer/asan_interface.h>
#endif

#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <sys/prctl.h>
#include <unistd.h>

using namespace Upload;

namespace {

// The name the network layer gives its thread.
const QByteArray NetworkThreadName = "QNetworkAccessManager thread";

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

// Whether bytes start with a masked password, in UTF-8 or UTF-16.
bool StartsWith(const QByteArray& bytes, const QByteArray& masked)
{
    bool utf8 = bytes.size() >= masked.size();
    bool utf16 = bytes.size() >= 2 * masked.size();
    for (int j = 0; j < masked.size() && (utf8 || utf16); ++j) {
        const char c = char(masked.at(j) ^ Mask);
        utf8 = utf8 && bytes.at(j) == c;
        utf16 = utf16 && bytes.at(2 * j) == c && bytes.at(2 * j + 1) == '\0';
    }
    return utf8 || utf16;
}

// The addresses the address sanitizer keeps its shadow at: its record of
// every byte of the program's memory, a few terabytes of address space that
// is mostly never written and holds no byte of the program's own. Empty
// without the sanitizer. top is the end of the program's address space.
QPair<quintptr, quintptr> SanitizerShadow(quintptr top)
{
#ifdef VELMO_ADDRESS_SANITIZER
    size_t scale = 0;
    size_t offset = 0;
    __asan_get_shadow_mapping(&scale, &offset);
    return {quintptr(offset), quintptr(offset) + (top >> scale)};
#else
    Q_UNUSED(top)
    return {0, 0};
#endif
}

// Where the process's memory holds a masked password, in UTF-8 or UTF-16:
// every readable mapping that is no file's (the heap, the threads' stacks,
// anonymous memory), and in it every page the process has, in memory or
// swapped out. A page never written holds nothing, and reading it would have
// the kernel make it, so the search takes as long as the memory the program
// uses, however much address space it holds (a sanitizer's shadow, which is
// left out, and its threads' spare stacks). With addresses, the addresses
// too.
QStringList Sightings(const QByteArray& masked, QList<quintptr>* addresses = nullptr)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("/proc/self/maps cannot be read")};
    struct Mapping {
        quintptr start;
        quintptr end;
        QByteArray name;
    };
    QVector<Mapping> mappings;
    quintptr top = 0;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 5)
            continue;
        const QList<QByteArray> range = fields.at(0).split('-');
        const Mapping mapping {quintptr(range.value(0).toULongLong(nullptr, 16)),
            quintptr(range.value(1).toULongLong(nullptr, 16)), fields.value(5)};
        if (mapping.name == "[vsyscall]")
            continue; // the kernel's, above the program's address space
        top = qMax(top, mapping.end);
        if (!fields.at(1).startsWith('r') || fields.at(4) != "0" || mapping.name == "[vvar]" || mapping.name == "[vdso]")
            continue;
        mappings << mapping;
    }
    // The program's address space ends at a power of two.
    quintptr end = 1;
    while (end != 0 && end < top)
        end <<= 1;
    const QPair<quintptr, quintptr> shadow = SanitizerShadow(end);

    const int mem = ::open("/proc/self/mem", O_RDONLY);
    const int pagemap = ::open("/proc/self/pagemap", O_RDONLY);
    if (mem < 0 || pagemap < 0) {
        if (mem >= 0)
            ::close(mem);
        if (pagemap >= 0)
            ::close(pagemap);
        return {QStringLiteral("/proc/self/mem or /proc/self/pagemap cannot be read")};
    }
    const quintptr page = quintptr(::sysconf(_SC_PAGESIZE));
    constexpr qint64 Piece = 1 << 20;
    static QByteArray buffer(Piece + 64, '\0');
    const quintptr own = quintptr(buffer.constData());
    const int length = masked.size();
    Q_ASSERT(2 * length <= 64);
    const char first = char(masked.at(0) ^ Mask);
    QStringList found;

    // Reads from..to a piece at a time, each with what a sighting that
    // starts in it may take of the bytes after it, up to the mapping's end.
    const auto search = [&](quintptr from, quintptr to, const Mapping& mapping) {
        for (quintptr at = from; at < to; at += Piece) {
            const qint64 want = qMin<qint64>(Piece + 2 * length, qint64(mapping.end - at));
            const ssize_t got = ::pread(mem, buffer.data(), size_t(want), off_t(at));
            const char* bytes = buffer.constData();
            const ssize_t starts = qMin<ssize_t>(got - length + 1, qMin<qint64>(Piece, qint64(to - at)));
            for (ssize_t i = 0; i < starts; ++i) {
                const void* next = memchr(bytes + i, first, size_t(starts - i));
                if (!next)
                    break;
                i = static_cast<const char*>(next) - bytes;
                bool utf8 = true;
                bool utf16 = i + 2 * length <= got;
                for (int j = 0; j < length && (utf8 || utf16); ++j) {
                    const char c = char(masked.at(j) ^ Mask);
                    utf8 = utf8 && bytes[i + j] == c;
                    utf16 = utf16 && bytes[i + 2 * j] == c && bytes[i + 2 * j + 1] == '\0';
                }
                // What this search read into its own buffer is no sighting.
                const quintptr address = at + quintptr(i);
                if ((utf8 || utf16) && (address < own || address >= own + quintptr(buffer.size()))) {
                    found << QStringLiteral("%1 at 0x%2 in %3")
                                 .arg(utf8 ? "UTF-8" : "UTF-16")
                                 .arg(address, 0, 16)
                                 .arg(mapping.name.isEmpty() ? QStringLiteral("anonymous memory")
                                                             : QString::fromLatin1(mapping.name));
                    if (addresses)
                        *addresses << address;
                }
            }
            if (got > 0)
                memset(buffer.data(), 0, size_t(got));
        }
    };

    // The runs of pages from..to that the process has: present (bit 63) or
    // swapped out (bit 62), as the kernel's page map says of each.
    const auto searchPresent = [&](quintptr from, quintptr to, const Mapping& mapping) {
        constexpr int Entries = 512;
        quint64 entries[Entries];
        quintptr run = 0;
        for (quintptr at = from; at < to;) {
            const int count = int(qMin<quintptr>(Entries, (to - at) / page));
            if (count <= 0)
                break;
            const ssize_t got
                = ::pread(pagemap, entries, size_t(count) * sizeof(quint64), off_t(at / page * sizeof(quint64)));
            const int read = got > 0 ? int(got / qint64(sizeof(quint64))) : 0;
            for (int k = 0; k < count; ++k, at += page) {
                const bool had = k < read && (entries[k] & (quint64(3) << 62)) != 0;
                if (had && run == 0)
                    run = at;
                if (!had && run != 0) {
                    search(run, at, mapping);
                    run = 0;
                }
            }
        }
        if (run != 0)
            search(run, to, mapping);
    };
    for (const Mapping& mapping : qAsConst(mappings)) {
        // What lies below the shadow, and what above.
        searchPresent(mapping.start, qMin(mapping.end, qMax(mapping.start, shadow.first)), mapping);
        searchPresent(qMax(mapping.start, qMin(mapping.end, shadow.second)), mapping.end, mapping);
    }
    ::close(pagemap);
    ::close(mem);
    return found;
}

// The process's memory at address, as the kernel has it (memory the
// allocator holds freed included), read into bytes, whose size says how much;
// false when it cannot be read. Into a buffer made before: making one could
// take the very memory to be read.
bool Read(quintptr address, QByteArray& bytes)
{
    const int mem = ::open("/proc/self/mem", O_RDONLY);
    const ssize_t got = mem < 0 ? -1 : ::pread(mem, bytes.data(), size_t(bytes.size()), off_t(address));
    if (mem >= 0)
        ::close(mem);
    return got == bytes.size();
}

// A certificate for the stand-in's HTTPS, made by openssl; empty when openssl
// cannot be run here.
bool MakeCertificate(const QString& cert, const QString& key)
{
    QProcess openssl;
    openssl.start("openssl",
        {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-days", "1", "-subj",
            "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out", cert});
    return openssl.waitForStarted(10000) && openssl.waitForFinished(60000) && openssl.exitCode() == 0;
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
    void aWipeOverwritesTheWholeBufferInPlace();
    void memoryFreedWhileASecretIsHandledIsOverwritten_data();
    void memoryFreedWhileASecretIsHandledIsOverwritten();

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
    // The same over HTTPS, when a certificate could be made.
    SharingSim m_tlsSim;
    QTemporaryDir m_certificates;
    bool m_tls = false;
    int m_dumpable = -1;
};

void TestPasswordInMemory::initTestCase()
{
    UsePrivateConfigFolder();
    const QString why = SharingSim::Unavailable();
    if (!why.isEmpty())
        QSKIP(qPrintable(why));
    const QStringList account {"--user-hex", QStringLiteral("ann:%1:Ann Lee:/avatars/ann.png").arg(Hex(Accepted))};
    QVERIFY2(m_sim.Start({}, account), m_sim.Errors().constData());
    const QString cert = m_certificates.filePath("cert.pem");
    const QString key = m_certificates.filePath("key.pem");
    if (QSslSocket::supportsSsl() && MakeCertificate(cert, key)) {
        QVERIFY2(m_tlsSim.Start({}, account + QStringList {"--tls-cert", cert, "--tls-key", key}),
            m_tlsSim.Errors().constData());
        // The engine's calls trust the stand-in.
        QSslConfiguration config = QSslConfiguration::defaultConfiguration();
        config.setCaCertificates(QSslCertificate::fromPath(cert));
        QSslConfiguration::setDefaultConfiguration(config);
        m_tls = true;
    }
    m_dumpable = Dumpable();
    QVERIFY(m_dumpable >= 0);
}

void TestPasswordInMemory::init()
{
    QVERIFY(m_sim.SetMode("normal"));
    if (m_tls)
        QVERIFY(m_tlsSim.SetMode("normal"));
}

void TestPasswordInMemory::noCopyIsLeftOnceThePasswordIsDone_data()
{
    QTest::addColumn<QString>("end"); // how the password's time ends
    QTest::addColumn<bool>("https");
    // The upload's calls come and go before the engine looks again whether
    // the network layer's threads have ended, as on a loaded machine; a fetch
    // that hangs in another thread of that layer keeps it looking.
    QTest::addColumn<bool>("lookLags");
    QTest::newRow("logged in, uploaded, logged out") << "logout" << false << false;
    QTest::newRow("logged in, uploaded, logged out, over HTTPS") << "logout" << true << false;
    QTest::newRow("logged in, uploaded while a fetch hangs, logged out") << "logout" << false << true;
    QTest::newRow("refused") << "refused" << false << false;
    QTest::newRow("called off while the service holds the log-in") << "cancel" << false << false;
    // Outside the dialog, and once the calls that carried it are over: no
    // secret is handled, so nothing overwrites freed memory, and only the
    // wipe of the kept password's own buffer leaves nothing behind.
    QTest::newRow("kept, then sharing switched off") << "switch off" << false << false;
    QTest::newRow("kept, then the program ends") << "program end" << false << false;
}

void TestPasswordInMemory::noCopyIsLeftOnceThePasswordIsDone()
{
    QFETCH(QString, end);
    QFETCH(bool, https);
    QFETCH(bool, lookLags);
    if (https && !m_tls)
        QSKIP("no certificate for the stand-in's HTTPS (openssl or Qt's TLS back end is missing)");
    SharingSim& sim = https ? m_tlsSim : m_sim;
    QUrl url = sim.Url();
    if (https)
        url.setScheme(QStringLiteral("https"));
    const bool kept = end == "logout" || end == "switch off" || end == "program end";
    const QByteArray password = end == "refused" ? Refused : Accepted;
    if (end == "cancel")
        QVERIFY(sim.SetMode("noanswer ValidateUser"));
    QSet<int> carried; // the network layer's threads that carried the password
    QTcpServer silent; // takes a connection and never answers
    std::optional<QNetworkAccessManager> fetching;
    if (lookLags) {
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        fetching.emplace();
        fetching->get(QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(silent.serverPort()))));
        QVERIFY(Until([] { return !SecretMemory::ThreadsNamed(NetworkThreadName).isEmpty(); }));
    }
    {
        std::optional<Fixture> f(std::in_place, url);
        const int mark = sim.Log().size();
        Open(*f, [&](QDialog& dialog) {
            QTest::keyClicks(Child<QLineEdit>(dialog, "UserNameEdit"), QStringLiteral("ann"));
            TypeMasked(Child<QLineEdit>(dialog, "PasswordEdit"), password);
            // The password is in the field: no core dump from here on.
            QCOMPARE(Dumpable(), 0);
            QSignalSpy finished(&dialog, &QDialog::finished);
            QTest::mouseClick(Child<QPushButton>(dialog, "okButton"), Qt::LeftButton);
            auto* status = Child<QLabel>(dialog, "StatusLabel");
            if (end == "cancel") {
                QVERIFY(Until([&] { return sim.Log().size() > mark; }));
                QTest::mouseClick(Child<QPushButton>(dialog, "cancelButton"), Qt::LeftButton);
            } else {
                QVERIFY(
                    Until([&] { return !finished.isEmpty() || status->text() != QLatin1String("Please Wait..."); }));
            }
            if (finished.isEmpty())
                QTest::mouseClick(Child<QPushButton>(dialog, "cancelButton"), Qt::LeftButton);
        });
        QCOMPARE(f->engine.IsLoggedIn(), kept);
        if (kept) {
            QCOMPARE(Dumpable(), 0);
            // An upload sends the password again.
            QList<int> keys {f->AddSeries(88, {1, 2, 3})};
            if (lookLags) {
                // The thread that carries the password is the one the
                // upload's first call starts; the picture's fetch, with a
                // thread of its own, is over before.
                QVERIFY(Until([&] { return !f->engine.AvatarPicture().isNull(); }));
                const QSet<int> before = SecretMemory::ThreadsNamed(NetworkThreadName);
                f->engine.StartUploadOffLineExp(&keys);
                QVERIFY(UntilPosted([&] { return !Calls(sim.Log().mid(mark), "StartExperiment").isEmpty(); }));
                carried = SecretMemory::ThreadsNamed(NetworkThreadName) - before;
                const QString completed = XMLRPC::StatusText(XMLRPC::StatusCompleted, 101);
                QVERIFY(UntilPosted([&] { return f->engine.Status() == completed; }));
                fetching.reset();
            } else {
                f->engine.StartUploadOffLineExp(&keys);
                QVERIFY(f->WaitCompleted());
            }
        }
        if (end == "logout") {
            Open(*f, [&](QDialog& dialog) {
                QTest::mouseClick(Child<QPushButton>(dialog, "okButton"), Qt::LeftButton); // "Logout"
            });
            QVERIFY(!f->engine.IsLoggedIn());
        } else if (end == "switch off" || end == "program end") {
            QVERIFY(Until([] { return !CSecretHold::Handled(); }));
            QVERIFY(f->engine.HoldsPassword());
            // Where the kept password lies is read again right after it
            // went, before the allocator could hand that memory out anew
            // (which would hide a buffer let go unwiped).
            QList<quintptr> where;
            Sightings(password, &where);
            QVERIFY(!where.isEmpty());
            // A buffer of its own for each, made now.
            QVector<QByteArray> after;
            for (int k = 0; k < where.size(); ++k)
                after << QByteArray(2 * password.size(), '\0');
            if (end == "switch off")
                f->engine.DisableKelvora();
            else
                f.reset();
            for (int k = 0; k < where.size(); ++k) {
                QVERIFY(Read(where.at(k), after[k]));
                QVERIFY2(!StartsWith(after.at(k), password), qPrintable(QString::number(where.at(k), 16)));
            }
        }
        QVERIFY(!f || !f->engine.HoldsPassword());
        // Once the network layer has let go of the calls that carried it, the
        // process is as it was.
        QVERIFY(Until([&] { return Dumpable() == m_dumpable; }));
        // Its copies there are overwritten only as it ends.
        QVERIFY2(!SecretMemory::ThreadsNamed(NetworkThreadName).intersects(carried),
            "the network layer's thread that carried the password outlived the hold on it");
        const QStringList left = Sightings(password);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QStringLiteral("; "))));
    }
}

void TestPasswordInMemory::aWipeOverwritesTheWholeBufferInPlace()
{
    // A second string shares the buffer, which therefore stays: what it then
    // holds, room past the text included, is the wipe's work, whatever the
    // allocator does with freed memory.
    QString text = QString::fromLatin1(Masked("wiped-in-place"));
    text.reserve(64);
    const QString sharer = text;
    QByteArray seen(int(sharer.capacity() * sizeof(QChar)), '\x01');
    SecretMemory::Wipe(text);
    QVERIFY(text.isEmpty());
    QVERIFY(Read(quintptr(sharer.constData()), seen));
    QCOMPARE(seen, QByteArray(seen.size(), '\0'));

    QByteArray bytes = Masked("wiped-in-place");
    bytes.reserve(64);
    const QByteArray bytesSharer = bytes;
    QByteArray bytesSeen(bytesSharer.capacity(), '\x01');
    SecretMemory::Wipe(bytes);
    QVERIFY(bytes.isEmpty());
    QVERIFY(Read(quintptr(bytesSharer.constData()), bytesSeen));
    QCOMPARE(bytesSeen, QByteArray(bytesSeen.size(), '\0'));

    // The program's own constants cannot be written: they are only let go.
    QString constant = QStringLiteral("constant");
    SecretMemory::Wipe(constant);
    QVERIFY(constant.isEmpty());
    QCOMPARE(QStringLiteral("constant"), QString::fromLatin1("constant"));
}

void TestPasswordInMemory::memoryFreedWhileASecretIsHandledIsOverwritten_data()
{
    QTest::addColumn<QString>("held");
    QTest::addColumn<bool>("overwritten");
    QTest::newRow("a secret handled") << "handled" << true;
    // A password merely kept in its own buffer does not make every
    // allocation of the program pay for it, nor does one handled before.
    QTest::newRow("a secret kept") << "kept" << false;
    QTest::newRow("none") << "none" << false;
    QTest::newRow("a secret handled before") << "handled before" << false;
}

void TestPasswordInMemory::memoryFreedWhileASecretIsHandledIsOverwritten()
{
    QFETCH(QString, held);
    QFETCH(bool, overwritten);
#ifdef VELMO_ADDRESS_SANITIZER
    if (!overwritten)
        QSKIP("the sanitizer's allocator overwrites all memory freed here");
#endif
    std::optional<CSecretHold> hold;
    if (held == "handled before")
        const CSecretHold before(CSecretHold::Use::Handled);
    else if (held != "none")
        hold.emplace(held == "handled" ? CSecretHold::Use::Handled : CSecretHold::Use::Kept);

    // Larger than the C library keeps per thread for quick reuse (where no
    // freed memory is overwritten; the program rinses those otherwise), and
    // a block after it, so that it is not merged into the heap's end and
    // handed back.
    constexpr int Size = 4096;
    constexpr int Margin = 64; // the allocator's own words at either end
    QByteArray left(Size - 2 * Margin, '\0');
    char* block = static_cast<char*>(malloc(Size));
    void* after = malloc(Size);
    QVERIFY(block && after);
    memset(block, 0x3C, Size);
    const quintptr address = quintptr(block);
    free(block);
    const bool read = Read(address + Margin, left);
    free(after);
    QVERIFY(read);
    QCOMPARE(left.count('\x3C'), overwritten ? 0 : left.size());
}

QTEST_MAIN(TestPasswordInMemory)
#include "tst_password_in_memory.moc"
