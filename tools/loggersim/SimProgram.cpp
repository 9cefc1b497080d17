/*
 * Gives the simulator programs their shared command line and console. A program parses its
 * arguments with CommonOptions, ApplyCommonOptions turns them into calls on the link, OpenOrFail
 * opens it and prints its name, and CConsole then serves typed commands while the Qt event loop
 * runs. Errors that end the program go through Fail, with exit status 2. Signals and the quit
 * command set one atomic flag, which a timer turns into the end of the event loop.
 */
#include "tools/loggersim/SimProgram.h"

#include <QCoreApplication>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace LoggerSim {

namespace {

std::atomic<bool> g_quit {false};

// Does no more than store the flag: a signal may interrupt any code, and calling into Qt from here
// could deadlock or corrupt its state.
void OnSignal(int)
{
    g_quit = true;
}

} // namespace

// Reads decimal, or hexadecimal after 0x: "0x1F" and "31" both give 31, and "010" gives 10. A
// failed parse returns false and leaves 0 in value. Negative numbers pass, so callers check the
// range themselves.
bool ParseNumber(const QString& text, int& value)
{
    bool ok = false;
    value
        = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? text.mid(2).toInt(&ok, 16) : text.toInt(&ok, 10);
    return ok;
}

// Does not return, and callers rely on that: they go on as if the value they tested were good.
// Destructors of the callers' local objects do not run.
void Fail(const QString& text)
{
    std::fprintf(stderr, "velmo-loggersim: %s\n", qPrintable(text));
    std::exit(2);
}

void RequireSensorCatalogue()
{
#ifndef VELMO_LOGGERSIM_WITH_CATALOGUE
    // Compiled in only when the catalogue is left out of the build; otherwise the function is
    // empty.
    Fail(QStringLiteral("this build has no sensor catalogue, so sensors cannot be chosen by slot"));
#endif
}

// The default link and the help for a spoiled packet come from the caller, as they differ between
// logger families. Options with a default, such as readings and seed, give a value even when the
// user leaves them out.
CommonOptions::CommonOptions(const QString& defaultLink, const QString& corruptHelp)
    : link({QStringLiteral("l"), QStringLiteral("link")},
        QStringLiteral("Name of the link to the terminal; empty for none."), QStringLiteral("path"), defaultLink)
    , bootLoader(QStringLiteral("boot-loader"), QStringLiteral("Answer from the boot loader."))
    , fast(QStringLiteral("fast"), QStringLiteral("Send data packets as fast as possible."))
    , noAck(QStringLiteral("no-ack"), QStringLiteral("Never answer requests with this operation code (repeatable)."),
          QStringLiteral("op"))
    , silent(QStringLiteral("silent"), QStringLiteral("Read requests, answer nothing."))
    , garbage(QStringLiteral("garbage"), QStringLiteral("Bytes (hexadecimal) sent before every reply."),
          QStringLiteral("hex"))
    , drop(QStringLiteral("drop-packet"), QStringLiteral("Leave out data packet n of every run."), QStringLiteral("n"))
    , corrupt(QStringLiteral("corrupt-packet"), corruptHelp, QStringLiteral("n"))
    , cutShort(QStringLiteral("cut-short"),
          QStringLiteral("Give up data packet n of every run and download k bytes short of its end, as a line that "
                         "loses bytes does; the next frame follows."),
          QStringLiteral("n:k"))
    , cutEvery(QStringLiteral("cut-every"),
          QStringLiteral("Give up every nth data packet of every run and download k bytes short of its end."),
          QStringLiteral("n:k"))
    , cutToSync(QStringLiteral("cut-to-sync"),
          QStringLiteral("Give up data packet n of every run and download right after its two sync bytes."),
          QStringLiteral("n"))
    , stall(QStringLiteral("stall-after"),
          QStringLiteral("After data packet n of a run, send none of its packets for ms, then those that waited at "
                         "once, as a radio link that drops out for a while does."),
          QStringLiteral("n:ms"))
    , disconnect(QStringLiteral("disconnect-after"), QStringLiteral("Vanish after data packet n of a run."),
          QStringLiteral("n"))
    , silentAfter(QStringLiteral("silent-after"),
          QStringLiteral("Answer nothing more after data packet n of a run, still connected."), QStringLiteral("n"))
    , quiet({QStringLiteral("q"), QStringLiteral("quiet")}, QStringLiteral("Do not print the requests."))
    , readings(QStringLiteral("readings"),
          QStringLiteral("How the sensors' readings move: wave (a smooth signal with a little noise in each sensor's "
                         "range) or counting (a channel's base plus the sample number, for exact checks)."),
          QStringLiteral("kind"), QStringLiteral("wave"))
    , seed(QStringLiteral("seed"), QStringLiteral("Seed of the wave readings: the same seed, the same readings."),
          QStringLiteral("n"), QStringLiteral("1"))
{ }

ReadingChoice ReadingsOf(const QCommandLineParser& parser, const CommonOptions& options)
{
    ReadingChoice choice;
    const QString kind = parser.value(options.readings);
    if (kind == QLatin1String("counting"))
        choice.counting = true;
    else if (kind != QLatin1String("wave"))
        Fail(QStringLiteral("unknown readings \"%1\": wave or counting").arg(kind));
    bool ok = false;
    // Base 0 lets the prefix decide, unlike ParseNumber: "0x10" is 16 and "010" is octal, 8. A
    // negative seed is refused.
    choice.seed = parser.value(options.seed).toUInt(&ok, 0);
    if (!ok)
        Fail(QStringLiteral("bad seed \"%1\"").arg(parser.value(options.seed)));
    return choice;
}

// Meant to run before the link opens, so that the switches and the observer are in place for the
// host's first frame.
void ApplyCommonOptions(const QCommandLineParser& parser, const CommonOptions& options, CSimLink& sim)
{
    sim.SetBootLoaderMode(parser.isSet(options.bootLoader));
    sim.SetFastStreaming(parser.isSet(options.fast));
    int number = 0;
    for (const QString& text : parser.values(options.noAck)) {
        // The link keeps operation codes as one byte; without the range check, 256 would wrap
        // round to 0 in the cast below.
        if (!ParseNumber(text, number) || number < 0 || number > 255)
            Fail(QStringLiteral("bad operation code \"%1\"").arg(text));
        sim.SetNoAck(static_cast<unsigned char>(number));
    }
    sim.SetSilent(parser.isSet(options.silent));
    if (parser.isSet(options.garbage)) {
        // fromHex skips characters that are not hexadecimal digits, so "A5 5A" gives two bytes,
        // while "xyz" gives none and is refused.
        const QByteArray bytes = QByteArray::fromHex(parser.value(options.garbage).toLatin1());
        if (bytes.isEmpty())
            Fail(QStringLiteral("bad garbage bytes"));
        sim.SetGarbageBeforeReplies(bytes);
    }
    if (parser.isSet(options.drop) && ParseNumber(parser.value(options.drop), number))
        sim.DropPacket(number);
    if (parser.isSet(options.corrupt) && ParseNumber(parser.value(options.corrupt), number))
        sim.CorruptPacket(number);
    // "n:k", n from 1 and k not negative, or the program ends saying so.
    const auto numberPair = [&parser](const QCommandLineOption& option, int& n, int& k) {
        // "4:10" gives n 4 and k 10. "4" fails for want of a second part, and "0:10" because
        // packets count from 1.
        const QStringList parts = parser.value(option).split(QLatin1Char(':'));
        if (parts.size() != 2 || !ParseNumber(parts[0], n) || !ParseNumber(parts[1], k) || n < 1 || k < 0)
            Fail(QStringLiteral("bad --%1 \"%2\": expected n:k, n from 1")
                     .arg(option.names().constFirst(), parser.value(option)));
    };
    int bytes = 0;
    if (parser.isSet(options.cutShort)) {
        numberPair(options.cutShort, number, bytes);
        sim.CutPacketShort(number, bytes);
    }
    if (parser.isSet(options.cutEvery)) {
        numberPair(options.cutEvery, number, bytes);
        sim.CutEveryPacketShort(number, bytes);
    }
    if (parser.isSet(options.cutToSync)) {
        if (!ParseNumber(parser.value(options.cutToSync), number) || number < 1)
            Fail(QStringLiteral("bad --cut-to-sync \"%1\": expected n, from 1").arg(parser.value(options.cutToSync)));
        sim.CutPacketToSync(number);
    }
    if (parser.isSet(options.stall)) {
        int ms = 0;
        numberPair(options.stall, number, ms);
        sim.StallAfterPackets(number, ms);
    }
    if (parser.isSet(options.disconnect) && ParseNumber(parser.value(options.disconnect), number))
        sim.DisconnectAfterPackets(number);
    if (parser.isSet(options.silentAfter) && ParseNumber(parser.value(options.silentAfter), number))
        sim.SilentAfterPackets(number);
    if (!parser.isSet(options.quiet)) {
        // Runs on the link's thread before the frame is answered, so a request is printed ahead of
        // its reply. A frame at 1234 ms shows as 1.234 s.
        sim.SetFrameObserver([](const SimFrameRecord& frame) {
            std::printf("%9.3f s  op %02X  %s\n", frame.elapsedMs / 1000.0, frame.op,
                frame.bytes.toHex(' ').toUpper().constData());
            // Output to a pipe or file is buffered in blocks; flushing shows each request as it
            // comes.
            std::fflush(stdout);
        });
    }
}

// Prints the name for the host to open: the terminal alone, or the link with the terminal it leads
// to.
void OpenOrFail(CSimLink& sim, const QString& linkPath)
{
    if (!sim.Open(linkPath))
        Fail(sim.LastError());
    if (sim.LinkPath().isEmpty())
        std::printf("%s\n", qPrintable(sim.SlavePath()));
    else
        std::printf("%s -> %s\n", qPrintable(sim.LinkPath()), qPrintable(sim.SlavePath()));
}

// Needs a running Qt application, since both the timer and the input notifier work through its
// event loop. The link must outlive the console, which keeps a reference to it.
CConsole::CConsole(CSimLink& sim, Reports reports)
    : m_sim(sim)
    , m_reports(std::move(reports))
    , m_input(STDIN_FILENO, QSocketNotifier::Read)
{
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    QObject::connect(&m_watch, &QTimer::timeout, [this] {
        // Looks ten times a second, so a signal, the quit command or a vanished logger ends the
        // program within about 100 ms.
        if (g_quit || !m_sim.IsOpen())
            QCoreApplication::quit();
    });
    m_watch.start(100);
    QObject::connect(&m_input, &QSocketNotifier::activated, [this] { ReadCommand(); });
}

void CConsole::ReadCommand()
{
    char line[256] = {};
    const ssize_t n = ::read(STDIN_FILENO, line, sizeof line - 1);
    if (n <= 0) {
        // At its end the input stays readable, so an enabled notifier would fire without pause.
        m_input.setEnabled(false); // standard input closed: keep running until a signal
        return;
    }
    const QString command = QString::fromLocal8Bit(line, int(n)).trimmed();
    // The program's own commands are looked up first, so one named like a built-in command takes
    // its place.
    const auto report = m_reports.constFind(command);
    if (report != m_reports.constEnd()) {
        // A report returns false when its bytes were not sent.
        if (!report.value()())
            std::fprintf(stderr, "nothing sent: the host has not spoken yet\n");
    } else if (command == QLatin1String("disconnect")) {
        // Also ends the program: once the link's thread has closed the terminal, the timer finds
        // the link no longer open.
        m_sim.Disconnect();
    } else if (command == QLatin1String("quit")) {
        g_quit = true;
    } else if (!command.isEmpty()) {
        std::fprintf(stderr, "unknown command \"%s\"\n", qPrintable(command));
    }
}

} // namespace LoggerSim
