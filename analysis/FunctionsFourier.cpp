// The Fourier transform of the function library: the range's amplitude
// spectrum and its frequency axis as two series. The transform is in
// FourierTransform (FFTW).
#include "analysis/Functions.h"

#include "analysis/FourierTransform.h"
#include "analysis/LongWork.h"
#include "analysis/SeriesPieces.h"
#include "core/DataBranch.h"
#include "core/DataManager.h"
#include "core/GlobalConstants.h"
#include "core/Utilities.h"

#include <cmath>
#include <cstring>

using AnalysisMath::Failure;

namespace {

// Ranges from this many samples on are transformed on the thread pool, the
// window going on meanwhile: a million samples take a tenth of a second.
constexpr int LongRange = 1 << 20;

// The spectrum and frequency values of a range, computed straight into the
// storage of the two series they become: the range's present values are
// read once from the series' storage into the transform's input, and the
// amplitudes and frequencies are written where the results keep them. May
// run on another thread: it reads the source through a reader made before,
// and nothing else of the store.
struct FourierWork {
    CSamplesReader samples;
    SeriesPieces::SampleRange range;
    double interval = 0.0;

    Failure failure = Failure::None;
    int n = 0; // values transformed: the range's present samples
    CNewSamples frequencies;
    CNewSamples amplitudes;

    void Run()
    {
        // A missing sample takes no part.
        samples.VisitY(range.start, range.count, [&](const double* y, int length, int) {
            for (int j = 0; j < length; ++j)
                n += y[j] != NoSampleValue;
        });
        // Two points are no spectrum: the mean and nothing else.
        if (n < 3) {
            failure = Failure::TooFewSamples;
            return;
        }
        if (!(interval > 0.0) || !std::isfinite(interval)) {
            failure = Failure::NoSampleInterval;
            return;
        }
        // The plan is most of a first transform of a length: it is made
        // while the results' memory is taken and the frequencies written.
        AnalysisMath::PlanSpectrum(n);
        const int bins = (n - 1) / 2 + 1;
        if (!amplitudes.Reserve(bins, false) || !frequencies.Reserve(n, false)) {
            failure = Failure::NoMemory;
            return;
        }
        const double df = 1.0 / (n * interval);
        CColumnWriter frequency(frequencies.Y());
        for (int j = 0; j < n; ++j)
            frequency.Put(j * df);
        CColumnWriter spectrum(amplitudes.Y());
        const bool transformed = AnalysisMath::AmplitudeSpectrum(
            n,
            [&](double* input) {
                samples.VisitY(range.start, range.count, [&](const double* y, int length, int) {
                    if (!SeriesPieces::HasMissingValue(y, length)) {
                        std::memcpy(input, y, size_t(length) * sizeof(double));
                        input += length;
                        return;
                    }
                    for (int j = 0; j < length; ++j)
                        if (y[j] != NoSampleValue)
                            *input++ = y[j];
                });
            },
            [&](const double* values, int count) { spectrum.Put(values, count); });
        if (!transformed)
            failure = Failure::NoMemory;
    }
};

} // namespace

CDataBranch* CFunctions::FunctionFourier(
    CDataBranch* source, long start, long end, const QString& name, const QString& unitText, CDataBranch** frequencyOut)
{
    Q_UNUSED(unitText); // both series carry units of their own
    if (!source)
        return nullptr;
    FourierWork work;
    work.range = SeriesPieces::RangeOf(*source, start, end);
    work.interval = source->SampleInterval();
    work.samples = source->Reader();
    if (work.range.count >= LongRange) {
        // The functions dialog's name of the function says what is being done.
        LongWork::RunResponsively(
            QCoreApplication::translate("FunctionsDialog", "Fourier Transform"), [&] { work.Run(); });
    } else {
        work.Run();
    }
    if (work.failure != Failure::None) {
        m_Results.Report(work.failure);
        return nullptr;
    }

    // Point j of both series sits at the X of the series' j-th sample.
    const int n = work.n;
    const int bins = (n - 1) / 2 + 1;
    if (!SeriesPieces::TakeSourceX(*source, 0, n, &work.frequencies)
        || !SeriesPieces::TakeSourceX(*source, 0, bins, &work.amplitudes)) {
        m_Results.Report(Failure::NoMemory);
        return nullptr;
    }
    const double dt = work.interval;
    const QString title
        = QStringLiteral("%1(0 - %2%3) %4 %5")
              .arg(tr("Frequency"), Double2String(1.0 / (2.0 * dt), 3, false, false), tr("Hz"), tr("for"), name);
    CDataBranch* frequency = AddFunctionBranch(
        source->Key(), &work.frequencies, n, title, title, dt, tr("Hz"), UnitPrefixNone, SpecialSensorFunction);
    if (!frequency) {
        m_Results.Report(Failure::NoMemory);
        return nullptr;
    }
    CDataBranch* amplitudes = AddFunctionBranch(
        source->Key(), &work.amplitudes, bins, name, name, dt, source->Unit(), UnitPrefixNone, SpecialSensorFunction);
    if (!amplitudes) {
        // Both series or neither.
        m_Parts.store.DeleteDataBranch(frequency->Key());
        m_Results.Report(Failure::NoMemory);
        return nullptr;
    }
    if (frequencyOut)
        *frequencyOut = frequency;
    return amplitudes;
}
