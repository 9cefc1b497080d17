#pragma once

// A run data store with the function library on it, its messages answered by
// a script, and stored series made as the acquisition or a loaded file would
// leave them.

#include "ScriptedPrompts.h"
#include "analysis/Functions.h"
#include "core/GlobalConstants.h"
#include "core/TestStore.h"
#include "core/Utilities.h"

#include <QVector>
#include <cmath>

// The missing-sample value, short for tables.
constexpr double Gap = NoSampleValue;

class AnalysisFixture : public TestStore
{
public:
    CScriptedPrompts prompts;
    CFunctions functions {CFunctionsParts {store, prompts, hub}};

    // A stored series named Position in m (X 0, 1, 2 ... unless given).
    CDataBranch* AddSeries(const QVector<double>& y, double interval = 1.0, QVector<double> x = {})
    {
        if (x.isEmpty()) {
            // Sized once: series here run to hundreds of thousands of samples.
            x.resize(y.size());
            for (int i = 0; i < y.size(); ++i)
                x[i] = i;
        }
        const int key = store.CreateDataBranch(SpecialSensorNone, interval, 0, 0, -1);
        CDataBranch* series = store.GetDataBranch(key);
        series->Rename(QStringLiteral("Position"));
        series->SetUnit(QStringLiteral("m"));
        series->AppendSamples(x.constData(), y.constData(), qMin(x.size(), y.size()));
        return series;
    }

    static QVector<double> Xs(const CDataBranch* series)
    {
        QVector<double> x;
        series->CopySamples(0, -1, &x, nullptr);
        return x;
    }
    static QVector<double> Ys(const CDataBranch* series)
    {
        QVector<double> y;
        series->CopySamples(0, -1, nullptr, &y);
        return y;
    }
};

// Equal within tolerance relative to the expected value (at least 1), NaN to NaN.
inline bool SameValues(const QVector<double>& actual, const QVector<double>& expected, double tolerance, QString* why)
{
    auto text = [](const QVector<double>& v) {
        QStringList s;
        for (double d : v)
            s << QString::number(d, 'g', 17);
        return s.join(QStringLiteral(", "));
    };
    bool same = actual.size() == expected.size();
    for (int i = 0; same && i < actual.size(); ++i) {
        const double a = actual.at(i);
        const double e = expected.at(i);
        if (std::isnan(e))
            same = std::isnan(a);
        else
            same = std::fabs(a - e) <= tolerance * qMax(1.0, std::fabs(e));
    }
    if (!same)
        *why = QStringLiteral("got [%1], expected [%2]").arg(text(actual), text(expected));
    return same;
}

// Compares a result's samples with the expected ones inside a test function.
#define COMPARE_SAMPLES(series, xs, ys, tolerance)                                                                     \
    do {                                                                                                               \
        QString why_;                                                                                                  \
        QVERIFY2(SameValues(AnalysisFixture::Xs(series), xs, 0.0, &why_), qPrintable(QStringLiteral("X ") + why_));    \
        QVERIFY2(                                                                                                      \
            SameValues(AnalysisFixture::Ys(series), ys, tolerance, &why_), qPrintable(QStringLiteral("Y ") + why_));   \
    } while (false)
