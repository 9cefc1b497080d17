#pragma once

// What velmo-loggersim does alike for every logger family: the options that
// act on the link and on a run's data packets, opening the link, and the
// console (standard input's commands, signals) that runs until it is told to
// quit.

#include "tools/loggersim/SimLink.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QMap>
#include <QSocketNotifier>
#include <QString>
#include <QTimer>

#ifdef VELMO_LOGGERSIM_WITH_CATALOGUE
#include "sensors/SensorInfo.h"
#endif

#include <functional>
#include <memory>

namespace LoggerSim {

// Decimal, or hexadecimal after "0x".
bool ParseNumber(const QString& text, int& value);
// Says why on standard error and ends the program with code 2.
[[noreturn]] void Fail(const QString& text);

// Hands the program's sensor catalogue to `fill`, which copies what the family
// reads of it into the family's table; a build without the catalogue hands
// nothing and leaves the table empty.
template <typename Fill> void FillFromSensorCatalogue(Fill fill)
{
#ifdef VELMO_LOGGERSIM_WITH_CATALOGUE
    auto sensors = std::make_unique<CSensorInfo>();
    sensors->LoadSensorInfo();
    fill(*sensors);
#else
    (void)fill;
#endif
}

// Sensors are chosen by catalogue slot: a build without the catalogue ends the
// program saying so.
void RequireSensorCatalogue();

// The options every family takes; each program adds them to its parser, in its
// own order among its own options.
struct CommonOptions {
    // The link's default name, and what --corrupt-packet does to the family's packets.
    CommonOptions(const QString& defaultLink, const QString& corruptHelp);

    const QCommandLineOption link;
    const QCommandLineOption bootLoader;
    const QCommandLineOption fast;
    const QCommandLineOption noAck;
    const QCommandLineOption silent;
    const QCommandLineOption garbage;
    const QCommandLineOption drop;
    const QCommandLineOption corrupt;
    const QCommandLineOption cutShort;
    const QCommandLineOption cutEvery;
    const QCommandLineOption cutToSync;
    const QCommandLineOption stall;
    const QCommandLineOption disconnect;
    const QCommandLineOption silentAfter;
    const QCommandLineOption quiet;
    const QCommandLineOption readings;
    const QCommandLineOption seed;
};

// Sets what the common options say, and has every request printed unless quiet.
void ApplyCommonOptions(const QCommandLineParser& parser, const CommonOptions& options, CSimLink& sim);

// What --readings and --seed ask for: the counting readings (exact values), or
// the realistic ones drawn with this seed; ends the program on a bad value.
struct ReadingChoice {
    bool counting = false;
    quint32 seed = 1;
};
ReadingChoice ReadingsOf(const QCommandLineParser& parser, const CommonOptions& options);

// Gives the simulator the readings chosen; `counting` is its family's counting source.
template <typename Simulator>
void ApplyReadings(const ReadingChoice& choice, Simulator& sim, typename Simulator::ValueSource counting)
{
    sim.SetSeed(choice.seed);
    sim.SetValueSource(choice.counting ? std::move(counting) : typename Simulator::ValueSource());
}

// Opens the link, or ends the program saying why, and prints the port to open.
void OpenOrFail(CSimLink& sim, const QString& linkPath);

// While it lives: standard input's commands ("disconnect", "quit" and the
// family's reports) act on the simulator, and the application quits on a
// signal, on "quit" or when the logger vanished.
class CConsole
{
public:
    // A report sends an unsolicited frame; false when the host has not spoken yet.
    using Reports = QMap<QString, std::function<bool()>>;

    explicit CConsole(CSimLink& sim, Reports reports = Reports());

private:
    void ReadCommand();

    CSimLink& m_sim;
    const Reports m_reports;
    QTimer m_watch;
    QSocketNotifier m_input;
};

} // namespace LoggerSim
