#include "views/TableRows.h"

#include "core/DataBranch.h"

#include <QVector>

#include <climits>
#include <limits>

namespace {

// X truncated toward zero, kept inside int for any X a file may hold.
int Truncated(double x)
{
    if (x >= 2147483648.0)
        return INT_MAX;
    if (!(x > -2147483648.0))
        return INT_MIN;
    return int(x);
}

// Entries of series long gone are dropped now and then; a series that comes
// back is checked again.
constexpr int MaxRemembered = 1024;

} // namespace

int CTableRows::FirstRow(const CDataBranch& series)
{
    const double first = series.GetXSample(0);
    if (!(first > -2147483648.0 && first < 2147483648.0))
        return 0;
    return int(first);
}

bool CTableRows::Forward(const CDataBranch& series) const
{
    const int count = series.GetSampleCount();
    if (m_Orders.size() > MaxRemembered && !m_Orders.contains(&series))
        m_Orders.clear();
    Order& order = m_Orders[&series];
    // Another series at the same address, or an edit: look again.
    if (order.version != series.GetVersion() || order.checked > count) {
        order = Order();
        order.version = series.GetVersion();
        order.last = -std::numeric_limits<double>::infinity();
    }
    if (!order.forward || order.checked >= count)
        return order.forward;
    if (order.checked == 0 && series.HasImplicitX()) {
        // A progression goes forward as its step does; what is appended
        // after it breaks is looked at from here on.
        const double first = series.GetXSample(0);
        const double step = count > 1 ? series.GetXSample(1) - first : 0.0;
        order.forward = first == first && step >= 0.0;
        order.checked = count;
        order.last = series.GetXSample(count - 1);
        return order.forward;
    }
    QVector<double> x;
    const int copied = series.CopySamples(order.checked, count - order.checked, &x, nullptr);
    for (double value : x) {
        // Not-a-number counts as going back: it has no place among the rows.
        if (!(value >= order.last)) {
            order.forward = false;
            break;
        }
        order.last = value;
    }
    order.checked += copied;
    return order.forward;
}

int CTableRows::SampleAt(const CDataBranch& series, int row) const
{
    const int count = series.GetSampleCount();
    if (count < 1 || row < 0)
        return -1;
    if (!Forward(series)) {
        const int sample = row - FirstRow(series);
        return sample >= 0 && sample < count ? sample : -1;
    }
    // A series without gaps before the row has its sample where counting
    // from the first row puts it: two reads instead of a search.
    const int counted = row - FirstRow(series);
    if (counted >= 0 && counted < count && Truncated(series.GetXSample(counted)) == row
        && (counted == 0 || Truncated(series.GetXSample(counted - 1)) < row))
        return counted;
    // The first sample whose row is at or after this one.
    int low = 0;
    int high = count;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (Truncated(series.GetXSample(middle)) < row)
            low = middle + 1;
        else
            high = middle;
    }
    return low < count && Truncated(series.GetXSample(low)) == row ? low : -1;
}

int CTableRows::RowCount(const CDataBranch& series) const
{
    const int count = series.GetSampleCount();
    if (count < 1)
        return 0;
    if (!Forward(series))
        return qMax(0, int(qMin<qint64>(qint64(count) + FirstRow(series), INT_MAX)));
    const int last = Truncated(series.GetXSample(count - 1));
    return last < 0 ? 0 : (last == INT_MAX ? INT_MAX : last + 1);
}
