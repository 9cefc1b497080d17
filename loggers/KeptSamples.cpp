/*
 * Gathers the stretches of samples that a run missed and puts into words what was kept and what
 * was not. CMissedSamples collects ranges as they are found, Take hands them over as a shortfall,
 * and KeptAndMissingText turns that into sentences, which IncompleteDownloadText frames with its
 * question. The kept numbers come from the store's newest run at the moment of the call. Samples
 * count from 0 in the ranges and from 1 in the texts.
 */
#include "loggers/KeptSamples.h"

#include "core/DataBranch.h"
#include "core/DataFolder.h"
#include "core/DataManager.h"
#include "core/GlobalConstants.h"
#include "core/LeftToRightText.h"

#include <QCoreApplication>
#include <QStringList>

// The texts keep the hot-plug manager's translation context, where the
// catalogues have the first of them.

namespace {

// A series the logger's samples went into, not one the program derived from them.
bool Measured(const CDataBranch& series)
{
    switch (series.Kind()) {
    case SpecialSensorFunction:
    case SpecialSensorFittedCurve:
    case SpecialSensorVideoTrack:
    case SpecialSensorManualX:
        return false;
    // A kind not listed above counts as measured, so a new derived kind has to be added there.
    default:
        return true;
    }
}

} // namespace

QString KeptSamplesText(const CDataManager& store, qint64 expected)
{
    const CDataFolder* run = store.GetLastDataFolder();
    if (!run)
        return QCoreApplication::translate("CDeviceDetectionManager", "No samples had arrived.");
    // -1 means that no measured series was seen yet; 0 is a real count of an empty series.
    int fewest = -1;
    int most = 0;
    const QVector<int> keys = run->BranchKeys().GetRange(0);
    for (int key : keys) {
        const CDataBranch* series = store.GetDataBranch(key);
        if (!series || !Measured(*series))
            continue;
        const int samples = series->GetSampleCount();
        fewest = fewest < 0 ? samples : qMin(fewest, samples);
        most = qMax(most, samples);
    }
    // Series with 100 and 80 samples give "up to 100". A run without a measured series counts as
    // even and reads 0.
    const bool even = fewest == most || fewest < 0;
    if (expected < 0)
        return (even
                ? QCoreApplication::translate("CDeviceDetectionManager", "Samples kept in \"%1\": %n.", nullptr, most)
                : QCoreApplication::translate(
                    "CDeviceDetectionManager", "Samples kept in \"%1\": up to %n.", nullptr, most))
            .arg(run->Name());
    // Name and number go in through one call, so a %2 within the run's name is left as it is.
    return (even
            ? QCoreApplication::translate("CDeviceDetectionManager", "Samples kept in \"%1\": %n of %2.", nullptr, most)
            : QCoreApplication::translate(
                "CDeviceDetectionManager", "Samples kept in \"%1\": up to %n of %2.", nullptr, most))
        .arg(run->Name(), QString::number(expected));
}

QString SampleRangesText(const QVector<SampleRange>& ranges)
{
    QStringList named;
    for (const SampleRange& range : ranges) {
        if (range.count <= 0)
            continue;
        // Tested after empty ranges are skipped, so the ellipsis appears only when a ninth real
        // range exists; exactly eight are named in full.
        if (named.size() == MaxNamedRanges) {
            named << QStringLiteral("…");
            break;
        }
        // From 0 to the user's count from 1: first 100 with count 100 becomes "101–200", first
        // 5000 with count 1 becomes "5001".
        const qint64 first = range.first + 1;
        const qint64 last = range.first + range.count;
        named << (first == last ? QString::number(first) : QStringLiteral("%1–%2").arg(first).arg(last));
    }
    return named.join(QStringLiteral(", "));
}

QString MissingSamplesText(const QVector<SampleRange>& ranges)
{
    const QString named = SampleRangesText(ranges);
    QString sentence = QCoreApplication::translate("CDeviceDetectionManager", "Missing samples: %1.");
    // "…." would read as an ellipsis and a stop: the ellipsis ends the list.
    if (named.endsWith(QChar(0x2026)) && sentence.endsWith(QLatin1String("%1.")))
        sentence.chop(1);
    // A range's dash between two numbers would turn it round among right-to-left words.
    return sentence.arg(AsWrittenText(named));
}

void CMissedSamples::Missed(const SampleRange& range)
{
    if (range.count > 0)
        m_missing.append(range);
}

// With nextSample 90 and announced 100 the tail {90, 10} is added, shown as 91–100. With announced
// -1 the total becomes 90 and no tail is added. The tail goes last, which keeps the list in order
// if the ranges were found in order.
SampleShortfall CMissedSamples::Take(qint64 nextSample, qint64 announced)
{
    SampleShortfall shortfall;
    shortfall.announced = announced >= 0 ? announced : nextSample;
    shortfall.missing = m_missing;
    if (nextSample < announced)
        shortfall.missing.append(SampleRange {nextSample, announced - nextSample});
    m_missing.clear();
    return shortfall;
}

QString KeptAndMissingText(const CDataManager& store, const SampleShortfall& shortfall)
{
    QString text = KeptSamplesText(store, shortfall.announced);
    if (!shortfall.missing.isEmpty()) {
        text += QLatin1Char('\n') + MissingSamplesText(shortfall.missing);
    }
    // The plural number of a translation is an int, so a larger 64-bit count is capped at the
    // largest int.
    if (shortfall.unplaced > 0) {
        // The samples are numbered by their places: where those may be wrong, no number is named.
        const int unplaced = shortfall.unplaced < 0x7FFFFFFF ? int(shortfall.unplaced) : 0x7FFFFFFF;
        text += QLatin1Char('\n')
            + QCoreApplication::translate("CDeviceDetectionManager",
                "Samples not received, at a place the logger does not tell: %n. The samples after that place "
                "may sit that many places early.",
                nullptr, unplaced);
    }
    return text;
}

QString IncompleteDownloadText(const CDataManager& store, const SampleShortfall& shortfall)
{
    return QCoreApplication::translate(
               "CDeviceDetectionManager", "The download is incomplete: some of its data did not arrive whole.")
        + QStringLiteral("\n\n") + KeptAndMissingText(store, shortfall) + QStringLiteral("\n\n")
        + QCoreApplication::translate("CDeviceDetectionManager", "The logger still holds the run. Download it again?");
}
