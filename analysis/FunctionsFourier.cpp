// The Fourier transform of the function library: the range's amplitude
// spectrum and its frequency axis as two series. The transform is in
// FourierTransform (FFTW).
#include "analysis/Functions.h"

#include "analysis/FourierTransform.h"
#include "core/DataBranch.h"
#include "core/DataManager.h"
#include "core/GlobalConstants.h"
#include "core/Utilities.h"

#include <cmath>

using AnalysisMath::Failure;

CDataBranch* CFunctions::FunctionFourier(
    CDataBranch* source, long start, long end, const QString& name, const QString& unitText, CDataBranch** frequencyOut)
{
    Q_UNUSED(unitText); // both series carry units of their own
    if (!source)
        return nullptr;
    CWorkingBuffers::TrimOnReturn trim {m_Buffers};
    CWorkingBuffers& b = m_Buffers;
    const int n = CWorkingBuffers::ReadRange(*source, start, end, &b.x, &b.y);
    // Two points are no spectrum: the mean and nothing else.
    if (n < 3) {
        m_Results.Report(Failure::TooFewSamples);
        return nullptr;
    }
    const double dt = source->m_SampleInterval;
    if (!(dt > 0.0) || !std::isfinite(dt)) {
        m_Results.Report(Failure::NoSampleInterval);
        return nullptr;
    }
    const int bins = (n - 1) / 2 + 1;
    b.outY.resize(bins);
    if (!AnalysisMath::AmplitudeSpectrum(b.y.constData(), n, b.outY.data())) {
        m_Results.Report(Failure::NoMemory);
        return nullptr;
    }

    // Point j of both series sits at the X of the series' j-th sample.
    source->CopySamples(0, n, &b.x2, nullptr);
    const double df = 1.0 / (n * dt);
    b.outX.resize(n);
    double* frequencies = b.outX.data();
    for (int j = 0; j < n; ++j)
        frequencies[j] = j * df;
    const QString title
        = QStringLiteral("%1(0 - %2%3) %4 %5")
              .arg(tr("Frequency"), Double2String(1.0 / (2.0 * dt), 3, false, false), tr("Hz"), tr("for"), name);
    CDataBranch* frequency = AddFunctionBranch(source->m_Key, b.x2.constData(), frequencies, n, title, title, dt,
        tr("Hz"), UnitPrefixNone, SpecialSensorFunction);
    if (!frequency) {
        m_Results.Report(Failure::NoMemory);
        return nullptr;
    }
    CDataBranch* amplitudes = AddFunctionBranch(source->m_Key, b.x2.constData(), b.outY.constData(), bins, name, name,
        dt, source->m_Unit, UnitPrefixNone, SpecialSensorFunction);
    if (!amplitudes) {
        // Both series or neither.
        m_Parts.store.DeleteDataBranch(frequency->m_Key);
        m_Results.Report(Failure::NoMemory);
        return nullptr;
    }
    if (frequencyOut)
        *frequencyOut = frequency;
    return amplitudes;
}
