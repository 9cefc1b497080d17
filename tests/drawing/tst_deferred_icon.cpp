// Deferred icons draw what an icon with the same files added draws, in every
// mode and at every size asked, and say they are null only without files.

#include "drawing/DeferredIcon.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A picture of one colour with a mark in one corner, so that scaling shows.
QString WritePicture(const QTemporaryDir& folder, const QString& name, QSize size, QColor colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    QPainter painter(&image);
    painter.fillRect(0, 0, size.width() / 3, size.height() / 3, Qt::black);
    painter.end();
    const QString path = folder.filePath(name);
    image.save(path);
    return path;
}

QImage Painted(const QIcon& icon, QSize size, QIcon::Mode mode)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(&painter, QRect(QPoint(), size), Qt::AlignCenter, mode);
    return image;
}

} // namespace

class DeferredIconTest : public QObject
{
    Q_OBJECT

private slots:
    void itDrawsAsTheIconWithItsFilesAdded_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("mode");
        for (const QSize size : {QSize(32, 32), QSize(20, 20), QSize(60, 40), QSize(64, 64)})
            for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected})
                QTest::addRow("%dx%d mode %d", size.width(), size.height(), int(mode)) << size << int(mode);
    }
    void itDrawsAsTheIconWithItsFilesAdded()
    {
        QFETCH(QSize, size);
        QFETCH(int, mode);
        QTemporaryDir folder;
        const QString normal = WritePicture(folder, QStringLiteral("normal.png"), QSize(32, 32), Qt::red);
        const QString large = WritePicture(folder, QStringLiteral("large.png"), QSize(64, 64), Qt::green);
        const QString disabled = WritePicture(folder, QStringLiteral("disabled.png"), QSize(32, 32), Qt::gray);
        QIcon eager;
        eager.addFile(normal, QSize(), QIcon::Normal);
        eager.addFile(large, QSize(), QIcon::Normal);
        eager.addFile(disabled, QSize(), QIcon::Disabled);
        const QIcon deferred
            = DeferredIcon({{normal, QIcon::Normal}, {large, QIcon::Normal}, {disabled, QIcon::Disabled}});
        const auto iconMode = QIcon::Mode(mode);
        QCOMPARE(deferred.actualSize(size, iconMode), eager.actualSize(size, iconMode));
        QCOMPARE(deferred.pixmap(size, iconMode).toImage(), eager.pixmap(size, iconMode).toImage());
        QCOMPARE(Painted(deferred, size, iconMode), Painted(eager, size, iconMode));
        QCOMPARE(deferred.availableSizes(iconMode), eager.availableSizes(iconMode));
    }

    void anIconOfNoFilesIsNullAndOneWithAMissingFileIsNot()
    {
        QVERIFY(DeferredIcon({}).isNull());
        // As Qt's: a missing file leaves an icon that draws nothing.
        const QIcon missing = DeferredIcon({{QStringLiteral(":/no/such/picture.png")}});
        QVERIFY(missing.pixmap(QSize(16, 16)).isNull());
    }

    void aCopyDrawsTheSame()
    {
        QTemporaryDir folder;
        const QString path = WritePicture(folder, QStringLiteral("one.png"), QSize(24, 24), Qt::blue);
        QIcon icon = DeferredIcon({{path}});
        QIcon copy = icon;
        copy.addFile(WritePicture(folder, QStringLiteral("two.png"), QSize(48, 48), Qt::yellow));
        QCOMPARE(icon.availableSizes(), QList<QSize> {QSize(24, 24)});
        QCOMPARE(copy.availableSizes(), (QList<QSize> {QSize(24, 24), QSize(48, 48)}));
        QCOMPARE(copy.pixmap(QSize(24, 24)).toImage(), icon.pixmap(QSize(24, 24)).toImage());
    }
};

QTEST_MAIN(DeferredIconTest)
#include "tst_deferred_icon.moc"
