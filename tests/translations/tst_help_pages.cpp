// The help pages beside the program: every language folder has its index.html,
// the copy beside the program is the kept one, and every picture and page a
// page points to is there.

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

class HelpPagesTest : public QObject
{
    Q_OBJECT

private slots:
    void everyPageIsBesideTheProgramWithWhatItPointsTo_data()
    {
        QTest::addColumn<QString>("code");
        const QDir help(QStringLiteral(VELMO_SOURCE_DIR "/Help"));
        const QStringList codes = help.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        QVERIFY(codes.contains(QStringLiteral("en")));
        for (const QString& code : codes)
            QTest::newRow(qPrintable(code)) << code;
    }
    void everyPageIsBesideTheProgramWithWhatItPointsTo()
    {
        QFETCH(QString, code);
        const QString kept = QStringLiteral(VELMO_SOURCE_DIR "/Help/") + code;
        const QString beside = QStringLiteral(VELMO_BINARY_DIR "/Help/") + code;
        QFile page(kept + QStringLiteral("/index.html"));
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(page.readAll());
        QFile copy(beside + QStringLiteral("/index.html"));
        QVERIFY2(copy.open(QIODevice::ReadOnly), "the page is copied beside the program");
        QCOMPARE(QString::fromUtf8(copy.readAll()), html);

        static const QRegularExpression target(QStringLiteral("(?:src|href)=\"([^\"#:]+)(?:#[^\"]*)?\""));
        int pictures = 0;
        auto it = target.globalMatch(html);
        while (it.hasNext()) {
            const QString file = it.next().captured(1);
            QVERIFY2(QFile::exists(kept + QLatin1Char('/') + file), qPrintable(file));
            QVERIFY2(QFile::exists(beside + QLatin1Char('/') + file), qPrintable(file + QStringLiteral(" beside the program")));
            pictures += file.endsWith(QLatin1String(".png"));
        }
        QVERIFY2(pictures >= 5, "the guide shows the windows it describes");
    }
};

QTEST_GUILESS_MAIN(HelpPagesTest)

#include "tst_help_pages.moc"
