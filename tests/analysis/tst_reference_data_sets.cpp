// The fits and the statistics against certified reference data sets
// (linear-regression sets with certified coefficients, univariate sets with
// certified mean and standard deviation): every certified coefficient of the
// polynomial sets to at least 7 significant digits, and the mean and standard
// deviation of the univariate sets to the digits their inputs allow.
#include "AnalysisFixture.h"
#include "analysis/CurveFits.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <cmath>

namespace {

using V = QVector<double>;

// The data sets are kept in the repository (tests/analysis/data): a set that
// cannot be read or parsed fails its row, never skips it.
QJsonObject ReadSet(const QString& fileName, QString* error)
{
    QFile file(QDir(QStringLiteral(VELMO_REFERENCE_DATA_DIR)).filePath(fileName));
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: %2").arg(file.fileName(), file.errorString());
        return QJsonObject();
    }
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parse);
    if (!document.isObject()) {
        *error = QStringLiteral("%1: %2").arg(file.fileName(), parse.errorString());
        return QJsonObject();
    }
    return document.object();
}

// The numbers are kept as the published text ("760.", ".11019", "0.1E-01").
V Numbers(const QJsonValue& value)
{
    V numbers;
    for (const QJsonValue& text : value.toArray()) {
        bool ok = false;
        numbers.append(text.toString().toDouble(&ok));
        if (!ok)
            numbers.append(std::nan(""));
    }
    return numbers;
}

double Number(const QJsonValue& value)
{
    return value.toString().toDouble();
}

// The number of significant digits a value agrees with its certified one
// (the log relative error; 15 for an exact match).
double Digits(double value, double certified)
{
    if (value == certified)
        return 15.0;
    if (certified == 0.0)
        return -std::log10(std::fabs(value));
    return -std::log10(std::fabs(value - certified) / std::fabs(certified));
}

} // namespace

class ReferenceDataSetsTest : public QObject
{
    Q_OBJECT

private slots:
    void polynomialFitsMatchTheCertifiedCoefficients_data();
    void polynomialFitsMatchTheCertifiedCoefficients();
    void statisticsMatchTheCertifiedMeanAndStandardDeviation_data();
    void statisticsMatchTheCertifiedMeanAndStandardDeviation();
};

void ReferenceDataSetsTest::polynomialFitsMatchTheCertifiedCoefficients_data()
{
    QTest::addColumn<QString>("file");
    for (const char* name : {"norris", "pontius", "wampler1", "wampler2", "wampler3", "wampler4", "wampler5", "filip"})
        QTest::newRow(name) << QStringLiteral("%1.json").arg(QLatin1String(name));
}

void ReferenceDataSetsTest::polynomialFitsMatchTheCertifiedCoefficients()
{
    QFETCH(QString, file);
    QString error;
    const QJsonObject set = ReadSet(file, &error);
    QVERIFY2(!set.isEmpty(), qPrintable(error));
    const V x = Numbers(set.value("x"));
    const V y = Numbers(set.value("y"));
    const QJsonObject certified = set.value("certified").toObject();
    const V coefficients = Numbers(certified.value("coefficients"));
    QCOMPARE(x.size(), set.value("n").toInt());
    QCOMPARE(coefficients.size(), set.value("degree").toInt() + 1);

    V sampleNumbers;
    for (int i = 0; i < x.size(); ++i)
        sampleNumbers.append(i);
    const AnalysisMath::Fit fit = AnalysisMath::PolynomialFit(sampleNumbers, x, y, coefficients.size());
    QCOMPARE(fit.failure, AnalysisMath::Failure::None);
    for (int j = 0; j < coefficients.size(); ++j) {
        const double digits = Digits(fit.coefficients.at(j), coefficients.at(j));
        QVERIFY2(digits >= 7.0,
            qPrintable(QStringLiteral("B%1 = %2, certified %3: %4 digits")
                           .arg(j)
                           .arg(fit.coefficients.at(j), 0, 'g', 17)
                           .arg(coefficients.at(j), 0, 'g', 15)
                           .arg(digits, 0, 'f', 1)));
    }
    const double r2 = Number(certified.value("r_squared"));
    QVERIFY2(std::fabs(fit.r2 - r2) < 1e-9, qPrintable(QStringLiteral("R² %1, certified %2").arg(fit.r2).arg(r2)));

    // The same set stored as a series over an X-axis series: the fitted curve
    // is the certified polynomial at each sample's x.
    AnalysisFixture f;
    const CDataBranch* source = f.AddSeries(y);
    const CDataBranch* axis = f.AddSeries(x);
    const CDataBranch* curve = f.functions.QuickFunctions(FunctionIdPolynomialFit, source->Key(), false, -1, -1,
        axis->Key(), false, axis->Key(), 1, 1, 1, "", "", coefficients.size());
    QVERIFY(curve);
    const V fitted = AnalysisFixture::Ys(curve);
    QCOMPARE(fitted.size(), y.size());
    double largest = 0.0;
    for (double v : y)
        largest = qMax(largest, std::fabs(v));
    for (int i = 0; i < x.size(); ++i) {
        long double value = 0.0L;
        long double terms = 0.0L; // the sum of the terms' sizes
        for (int j = coefficients.size() - 1; j >= 0; --j) {
            value = value * x.at(i) + coefficients.at(j);
            terms = terms * std::fabs(x.at(i)) + std::fabs(coefficients.at(j));
        }
        // The certified coefficients have 15 digits, so the certified curve
        // itself is uncertain by about 5e-16 of its terms' sizes: Filip's
        // terms reach 2e7 and cancel to values near 1, leaving it 8 digits.
        QVERIFY2(std::fabs(fitted.at(i) - double(value)) <= 1e-9 * largest + 1e-15 * double(terms),
            qPrintable(QStringLiteral("sample %1: %2, certified %3").arg(i).arg(fitted.at(i)).arg(double(value))));
    }
}

void ReferenceDataSetsTest::statisticsMatchTheCertifiedMeanAndStandardDeviation_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("sdDigits"); // what the inputs allow in double

    // The deviations of values such as 10000000.2 from their mean keep only
    // the digits of the values below their leading ones: each input carries a
    // rounding of about 1e-9, against deviations of 0.1.
    QTest::newRow("Lew") << "Lew" << 13.0;
    QTest::newRow("Lottery") << "Lottery" << 13.0;
    QTest::newRow("Mavro") << "Mavro" << 12.0;
    QTest::newRow("Michelso") << "Michelso" << 12.0;
    QTest::newRow("NumAcc1") << "NumAcc1" << 13.0;
    QTest::newRow("NumAcc2") << "NumAcc2" << 13.0;
    QTest::newRow("NumAcc3") << "NumAcc3" << 9.0;
    QTest::newRow("NumAcc4") << "NumAcc4" << 8.0;
}

void ReferenceDataSetsTest::statisticsMatchTheCertifiedMeanAndStandardDeviation()
{
    QFETCH(QString, name);
    QFETCH(double, sdDigits);
    QString error;
    const QJsonObject sets = ReadSet(QStringLiteral("univariate_strd.json"), &error);
    QVERIFY2(!sets.isEmpty(), qPrintable(error));
    QJsonObject set;
    for (const QJsonValue& entry : sets.value("datasets").toArray())
        if (entry.toObject().value("name").toString() == name)
            set = entry.toObject();
    QVERIFY2(!set.isEmpty(), qPrintable(name));
    const V y = Numbers(set.value("y"));
    QCOMPARE(y.size(), set.value("n").toInt());
    const QJsonObject certified = set.value("certified").toObject();

    AnalysisFixture f;
    const CDataBranch* series = f.AddSeries(y, 1.0);
    const CStatisticsInfo info = f.functions.FunctionStatistics(series->Key(), -1, -1);
    QCOMPARE(info.count, y.size());
    const double mean = Number(certified.value("mean"));
    QVERIFY2(Digits(info.mean, mean) >= 14.0,
        qPrintable(QStringLiteral("mean %1, certified %2").arg(info.mean, 0, 'g', 17).arg(mean, 0, 'g', 15)));
    // Certified: the sample form (divided by n - 1); the statistics give the
    // population form (divided by n).
    const double n = info.count;
    const double sample = info.standardDeviation * std::sqrt(n / (n - 1.0));
    const double sd = Number(certified.value("sd_sample"));
    QVERIFY2(Digits(sample, sd) >= sdDigits,
        qPrintable(QStringLiteral("standard deviation %1, certified %2: %3 digits")
                       .arg(sample, 0, 'g', 17)
                       .arg(sd, 0, 'g', 15)
                       .arg(Digits(sample, sd), 0, 'f', 1)));
}

QTEST_GUILESS_MAIN(ReferenceDataSetsTest)
#include "tst_reference_data_sets.moc"
