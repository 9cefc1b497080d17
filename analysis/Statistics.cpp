#include "analysis/Statistics.h"

#include "core/DataBranch.h"
#include "core/GlobalConstants.h"
#include "core/MemoryPages.h"
#include "core/SeriesCalculus.h"

#include <algorithm>
#include <cmath>
#include <limits>

CStatisticsSource::CStatisticsSource()
    : m_Permit(std::make_shared<Permit>())
{ }

CStatisticsSource::CStatisticsSource(const CDataBranch& series, int start, int count)
    : m_Samples(series.Reader())
    , m_Start(start)
    , m_Count(qBound(0, count, qMax(m_Samples.Count() - start, 0)))
    , m_Interval(series.SampleInterval())
    , m_Unit(series.Unit())
    , m_Permit(std::make_shared<Permit>())
{ }

void CStatisticsSource::Revoke() const
{
    QMutexLocker lock(&m_Permit->lock);
    m_Permit->revoked = true;
}

bool CStatisticsSource::Read(const std::function<void(const double* x, const double* y, int n)>& visit) const
{
    // Pieces of a few thousand samples: a revocation waits for one at most.
    constexpr int Piece = 4096;
    QVector<double> xBuffer;
    for (int done = 0; done < m_Count;) {
        const int length = qMin(Piece, m_Count - done);
        QMutexLocker lock(&m_Permit->lock);
        if (m_Permit->revoked)
            return false;
        const int first = m_Start + done;
        m_Samples.VisitY(first, length, [&](const double* y, int n, int position) {
            // The X values of the same samples, a piece of storage (or of the
            // progression) at a time.
            m_Samples.VisitX(
                position, n, &xBuffer, [&](const double* x, int m, int at) { visit(x, y + (at - position), m); });
        });
        done += length;
    }
    return true;
}

namespace AnalysisMath {

namespace {

// The figures gathered in one pass over the samples, in their order, as the
// plain form computes them, so both give the very same bits.
class CFirstPass
{
public:
    Q_ALWAYS_INLINE void Add(double x, double value)
    {
        // A compensated sum (Neumaier): the sum of millions of values far from
        // zero keeps its last digits.
        const double t = m_Sum + value;
        m_Compensation += std::fabs(m_Sum) >= std::fabs(value) ? (m_Sum - t) + value : (value - t) + m_Sum;
        m_Sum = t;
        m_Low = std::min(m_Low, value);
        m_High = std::max(m_High, value);
        // The area over X (sample numbers) by the one trapezoidal rule.
        if (m_Count > 0)
            m_Area += TrapezoidStep(m_LastX, m_LastValue, x, value);
        m_LastX = x;
        m_LastValue = value;
        ++m_Count;
    }

    // The figures, with the values kept for the median (reordered).
    CStatisticsInfo Finish(double* values, double interval) const
    {
        CStatisticsInfo info;
        const int n = m_Count;
        if (n <= 0)
            return info;
        info.sum = m_Sum + m_Compensation;
        info.mean = info.sum / n;
        info.min = m_Low;
        info.max = m_High;
        info.count = n;

        // Deviations from the mean, with the correction for the mean's own
        // rounding (the corrected two-pass form).
        double squares = 0.0;
        double deviations = 0.0;
        for (int i = 0; i < n; ++i) {
            const double d = values[i] - info.mean;
            squares += d * d;
            deviations += d;
        }
        info.standardDeviation = std::sqrt(std::max(0.0, (squares - deviations * deviations / n) / n));

        if (interval > 0.0) {
            info.rate = 1.0 / interval;
            // Times the seconds per X step.
            info.area = m_Area * interval;
        }

        // The median by selection rather than a full sort: the middle value,
        // or the mean of the two middle values for an even count.
        const int h = n / 2;
        std::nth_element(values, values + h, values + n);
        if (n % 2) {
            info.median = values[h];
        } else {
            const double upper = values[h];
            const double lower = *std::max_element(values, values + h);
            info.median = (lower + upper) / 2.0;
        }
        return info;
    }

private:
    double m_Sum = 0.0;
    double m_Compensation = 0.0;
    double m_Low = std::numeric_limits<double>::max();
    double m_High = std::numeric_limits<double>::lowest();
    double m_Area = 0.0;
    double m_LastX = 0.0;
    double m_LastValue = 0.0;
    int m_Count = 0;
};

} // namespace

CStatisticsInfo Statistics(const QVector<double>& x, QVector<double> y, double interval)
{
    const int n = std::min(x.size(), y.size());
    if (n <= 0)
        return CStatisticsInfo();
    y.resize(n);
    CFirstPass pass;
    const double* xs = x.constData();
    const double* v = y.constData();
    for (int i = 0; i < n; ++i)
        pass.Add(xs[i], v[i]);
    return pass.Finish(y.data(), interval);
}

CStatisticsInfo Statistics(const CStatisticsSource& source)
{
    const int capacity = source.Count();
    if (capacity <= 0)
        return CStatisticsInfo();
    // The values for the median's selection: the computation's own, written
    // whole at once (see MemoryPages).
    const MemoryPages::CBlock room(size_t(capacity) * sizeof(double));
    double* values = room.As<double>();
    if (!values)
        return CStatisticsInfo();
    CFirstPass pass;
    int kept = 0;
    const bool whole = source.Read([&](const double* x, const double* y, int n) {
        for (int j = 0; j < n; ++j) {
            // A missing sample takes no part.
            if (y[j] == NoSampleValue)
                continue;
            pass.Add(x[j], y[j]);
            values[kept++] = y[j];
        }
    });
    return whole ? pass.Finish(values, source.Interval()) : CStatisticsInfo();
}

} // namespace AnalysisMath
