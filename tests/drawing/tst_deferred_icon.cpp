// Deferred icons draw what an icon with the same files added draws, in every
// mode and at every size asked, and say they are null only without files.

#include "drawing/DeferredIcon.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

// A picture of one colour with a mark in one corner, so that scaling shows.
QString WritePicture(const QTemporaryDir& folder, const QString& name, QSize size, QColor colour)
{
    // A new QImage holds uninitialised pixels, so the fill must come before anything is painted.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    QPainter painter(&image);
    // Integer division sets the mark's size: 10x10 in a 32x32 picture, 21x21 in a 64x64 one.
    painter.fillRect(0, 0, size.width() / 3, size.height() / 3, Qt::black);
    painter.end();
    const QString path = folder.filePath(name);
    // Qt takes the file format from the suffix of the name, so names passed in need one such as
    // ".png".
    image.save(path);
    return path;
}

QImage Painted(const QIcon& icon, QSize size, QIcon::Mode mode)
{
    QImage image(size, QImage::Format_ARGB32);
    // The square pictures leave part of a 60x40 image uncovered. Without this fill those pixels
    // would be undefined, and two equal drawings could compare as different.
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
        // 32x32 and 64x64 each match a file, 20x20 is smaller than every file, and 60x40 is not
        // square. Four sizes in four modes give 16 rows.
        for (const QSize size : {QSize(32, 32), QSize(20, 20), QSize(60, 40), QSize(64, 64)})
            for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected})
                QTest::addRow("%dx%d mode %d", size.width(), size.height(), int(mode)) << size << int(mode);
    }
    void itDrawsAsTheIconWithItsFilesAdded()
    {
        QFETCH(QSize, size);
        QFETCH(int, mode);
        // Declared before the icons, so the files are still there whenever the deferred icon comes
        // to read them.
        QTemporaryDir folder;
        const QString normal = WritePicture(folder, QStringLiteral("normal.png"), QSize(32, 32), Qt::red);
        const QString large = WritePicture(folder, QStringLiteral("large.png"), QSize(64, 64), Qt::green);
        const QString disabled = WritePicture(folder, QStringLiteral("disabled.png"), QSize(32, 32), Qt::gray);
        QIcon eager;
        // An empty QSize names no size, so the size has to come from the picture itself. No file
        // is added for Active or Selected, so those rows compare which other mode's picture is
        // chosen instead.
        eager.addFile(normal, QSize(), QIcon::Normal);
        eager.addFile(large, QSize(), QIcon::Normal);
        eager.addFile(disabled, QSize(), QIcon::Disabled);
        const QIcon deferred
            = DeferredIcon({{normal, QIcon::Normal}, {large, QIcon::Normal}, {disabled, QIcon::Disabled}});
        const auto iconMode = QIcon::Mode(mode);
        QCOMPARE(deferred.actualSize(size, iconMode), eager.actualSize(size, iconMode));
        // An icon engine has separate entry points for making a pixmap and for painting, so both
        // are compared.
        QCOMPARE(deferred.pixmap(size, iconMode).toImage(), eager.pixmap(size, iconMode).toImage());
        QCOMPARE(Painted(deferred, size, iconMode), Painted(eager, size, iconMode));
        QCOMPARE(deferred.availableSizes(iconMode), eager.availableSizes(iconMode));
    }

    // Files that name their sizes are read one at a time, as sizes are asked
    // for; whatever is asked in whatever order, the answers are those of the
    // icon with every file added.
    void filesOfNamedSizesAnswerAsTheIconWithItsFilesAdded_data()
    {
        QTest::addColumn<QList<QSize>>("asked");
        QTest::addColumn<int>("mode");
        // After 100x100 the sizes go back to 8, 64 and 24, so small sizes are also asked for once
        // larger ones have been answered.
        const QList<QSize> sizes {QSize(16, 16), QSize(20, 20), QSize(32, 32), QSize(48, 48), QSize(100, 100),
            QSize(8, 8), QSize(64, 64), QSize(24, 24)};
        QList<QSize> backwards = sizes;
        std::reverse(backwards.begin(), backwards.end());
        for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active}) {
            QTest::addRow("growing, mode %d", int(mode)) << sizes << int(mode);
            QTest::addRow("shrinking, mode %d", int(mode)) << backwards << int(mode);
        }
    }
    void filesOfNamedSizesAnswerAsTheIconWithItsFilesAdded()
    {
        QFETCH(QList<QSize>, asked);
        QFETCH(int, mode);
        QTemporaryDir folder;
        QList<CIconFile> files;
        QIcon eager;
        // Gives each file to both icons in the same order, which matters for the two 32x32
        // pictures. The size named is the picture's true size.
        const auto add = [&](const QString& name, QSize size, QColor colour, QIcon::Mode fileMode) {
            const QString path = WritePicture(folder, name, size, colour);
            files.append({path, fileMode, QIcon::Off, size});
            eager.addFile(path, size, fileMode);
        };
        add(QStringLiteral("16.png"), QSize(16, 16), Qt::red, QIcon::Normal);
        add(QStringLiteral("32.png"), QSize(32, 32), Qt::green, QIcon::Normal);
        // Two of one size: the later one is Qt's choice.
        add(QStringLiteral("32b.png"), QSize(32, 32), Qt::cyan, QIcon::Normal);
        add(QStringLiteral("64.png"), QSize(64, 64), Qt::blue, QIcon::Normal);
        add(QStringLiteral("disabled.png"), QSize(24, 24), Qt::gray, QIcon::Disabled);
        // A file named but missing: Qt chooses among the others.
        const QString missing = folder.filePath(QStringLiteral("missing.png"));
        // 20x20 is one of the sizes asked for, so by its named size the missing file is the exact
        // match there.
        files.append({missing, QIcon::Normal, QIcon::Off, QSize(20, 20)});
        eager.addFile(missing, QSize(20, 20), QIcon::Normal);
        const QIcon deferred = DeferredIcon(files);
        const auto iconMode = QIcon::Mode(mode);
        // One deferred icon answers the whole list, so each answer is given in the state the
        // earlier ones left. A fresh icon for each size would not show a dependence on order.
        for (const QSize size : asked) {
            QCOMPARE(deferred.actualSize(size, iconMode), eager.actualSize(size, iconMode));
            QCOMPARE(deferred.pixmap(size, iconMode).toImage(), eager.pixmap(size, iconMode).toImage());
            QCOMPARE(Painted(deferred, size, iconMode), Painted(eager, size, iconMode));
        }
        QCOMPARE(deferred.availableSizes(iconMode), eager.availableSizes(iconMode));
        // 40x40 is not in the list and lies between the 32x32 and 64x64 pictures; it is asked for
        // after the available sizes have been listed.
        QCOMPARE(deferred.pixmap(QSize(40, 40), iconMode).toImage(), eager.pixmap(QSize(40, 40), iconMode).toImage());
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
        // Copies of a QIcon share their data until one is changed. Adding a file detaches the
        // copy, so the first icon must still list 24x24 alone.
        copy.addFile(WritePicture(folder, QStringLiteral("two.png"), QSize(48, 48), Qt::yellow));
        QCOMPARE(icon.availableSizes(), QList<QSize> {QSize(24, 24)});
        // The outer parentheses keep the macro from splitting its arguments at the comma between
        // the two sizes.
        QCOMPARE(copy.availableSizes(), (QList<QSize> {QSize(24, 24), QSize(48, 48)}));
        QCOMPARE(copy.pixmap(QSize(24, 24)).toImage(), icon.pixmap(QSize(24, 24)).toImage());
    }
};

// Makes the application object that QPixmap needs before any test runs.
QTEST_MAIN(DeferredIconTest)
#include "tst_deferred_icon.moc"
