// The base of every window of the area, in the real window manager: the
// geometry record written and read back byte for byte, the reader's placing
// of the window inside the area and beside the set-up and history column, its
// refusal of what it cannot read, the 20-pixel grid on moves and resizes, and
// the unsaved-data notice.

#include "ShellFixture.h"
#include "StandInWindows.h"

#include "windowbase/PradovalWindow.h"

#include <QBuffer>
#include <QDataStream>
#include <QMenu>
#include <QTest>

namespace {

// A window of the area as the window manager adds one.
CPradovalWindow* AddWindow(CWindowsManager& wm)
{
    auto* window = new CPradovalWindow(wm, Qt::SubWindow);
    wm.addSubWindow(window, Qt::WindowFlags());
    window->initWindow();
    window->show();
    return window;
}

QByteArray Record(const std::function<void(QDataStream&)>& write)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    write(out);
    return bytes;
}

// Reads a record whose start tag has been read, as a window block's reader does.
int Load(CPradovalWindow* window, const QByteArray& bytes)
{
    QDataStream in(bytes);
    return window->loadFromFile(&in);
}

} // namespace

class WindowBaseTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UsePrivateConfigFolder(); }

    void theGeometryRecordIsWrittenTagByTagInBigEndian()
    {
        ShellFixture f;
        CPradovalWindow* window = AddWindow(f.wm());
        window->setWindowTitle(QStringLiteral("Graph"));
        window->setGeometry(40, 60, 400, 300);

        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        QCOMPARE(window->saveToFile(&out), 0);

        QByteArray expected = QByteArray::fromHex("0459"
                                                  "044c"
                                                  "0000000a")
            + QByteArray("\0G\0r\0a\0p\0h", 10);
        expected += QByteArray::fromHex("044d"
                                        "00000028"
                                        "044e"
                                        "0000003c"
                                        "044f"
                                        "00000190"
                                        "0450"
                                        "0000012c"
                                        "045a");
        QCOMPARE(bytes.toHex(), expected.toHex());
    }

    void aWindowReadsBackWhatAnotherWrote()
    {
        ShellFixture f;
        CPradovalWindow* first = AddWindow(f.wm());
        first->setWindowTitle(QStringLiteral("Run 3"));
        first->setGeometry(80, 40, 300, 200);
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            first->saveToFile(&out);
        }
        CPradovalWindow* second = AddWindow(f.wm());
        QDataStream in(bytes);
        qint16 tag = 0;
        in >> tag;
        QCOMPARE(tag, qint16(CPradovalWindow::TagGeometryStart));
        QCOMPARE(second->loadFromFile(&in), CPradovalWindow::LoadOk);
        QVERIFY(in.atEnd());
        QCOMPARE(second->windowTitle(), QStringLiteral("Run 3"));
        QCOMPARE(second->geometry(), QRect(80, 40, 300, 200));
    }

    // A record from a larger screen places its window as a new one is placed:
    // at its size and place where the area has room, else moved in, and cut
    // to the area only where it is larger.
    void theReaderKeepsAWindowInsideTheArea_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("fits: applied as stored") << "fits";
        QTest::newRow("past the right edge: moved in at its size") << "right";
        QTest::newRow("past the bottom: moved up at its size") << "bottom";
        QTest::newRow("wider than the area: as wide as the area") << "wide";
        QTest::newRow("taller than the area: as tall as the area") << "tall";
        QTest::newRow("placed far beyond the area: moved in") << "beyond";
        QTest::newRow("no size stored: its smallest size") << "no size";
        QTest::newRow("a negative size: its smallest size") << "negative";
    }
    void theReaderKeepsAWindowInsideTheArea()
    {
        QFETCH(QString, kind);
        ShellFixture f;
        CPradovalWindow* window = AddWindow(f.wm());
        const QRect area = f.wm().viewport()->rect();
        const QSize smallest = window->minimumSizeHint();
        QVERIFY(smallest.width() > 0 && smallest.height() > 0);
        QVERIFY(area.width() > 300 && area.height() > 200);

        qint32 x = 20, y = 40, width = 200, height = 100;
        QRect expected(x, y, width, height);
        if (kind == QLatin1String("right")) {
            x = area.width() - 100;
            expected.moveLeft(area.width() - width);
        } else if (kind == QLatin1String("bottom")) {
            y = area.height() - 50;
            expected.moveTop(area.height() - height);
        } else if (kind == QLatin1String("wide")) {
            width = area.width() + 300;
            expected = QRect(0, y, area.width(), height);
        } else if (kind == QLatin1String("tall")) {
            height = area.height() + 300;
            expected = QRect(x, 0, width, area.height());
        } else if (kind == QLatin1String("beyond")) {
            x = 2000000000;
            y = -2000000000;
            expected.moveTopLeft(QPoint(area.width() - width, 0));
        } else if (kind == QLatin1String("negative")) {
            width = -500;
            height = -2000000000;
            expected.setSize(smallest);
        }
        const bool sized = kind != QLatin1String("no size");
        if (!sized)
            expected.setSize(smallest);
        const QByteArray bytes = Record([&](QDataStream& out) {
            out << qint16(1100) << QStringLiteral("Table") << qint16(1101) << x << qint16(1102) << y;
            if (sized)
                out << qint16(1103) << width << qint16(1104) << height;
            out << qint16(1114);
        });
        // The grid would move the window again; the reader's result is what counts here.
        f.wm().onAlign2Grid(false);
        QCOMPARE(Load(window, bytes), CPradovalWindow::LoadOk);
        QCOMPARE(window->windowTitle(), QStringLiteral("Table"));
        QCOMPARE(window->geometry(), expected);
    }

    // A window right of the set-up and history column that must move in (a
    // file saved on a larger screen) is kept beside the column as the first
    // arrangement keeps the graph: cut to the room there, and over the column
    // only as far as its least width makes it. One the user put over the
    // column moves in at its size, as before.
    void aWindowRightOfTheColumnIsKeptBesideIt_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("wider than the room beside the column: as wide as the room") << "wide";
        QTest::newRow("past the right edge, narrower than the room: moved in at its size") << "right";
        QTest::newRow("too wide for the room at its least width: as far over the column as it must") << "least";
        QTest::newRow("over the column already: moved in at its size") << "over";
    }
    void aWindowRightOfTheColumnIsKeptBesideIt()
    {
        QFETCH(QString, kind);
        StandInWindows windows;
        ShellFixture f(&windows);
        QVERIFY(windows.history->isVisible());
        f.wm().onAlign2Grid(false);
        CPradovalWindow* window = AddWindow(f.wm());
        const QRect area = f.wm().viewport()->rect();
        const int column = CWindowsManager::ColumnWidth;
        const int room = area.width() - column;
        QVERIFY(room > 300);

        qint32 x = column + 260, width = area.width();
        QRect expected(column, 40, room, 200);
        if (kind == QLatin1String("right")) {
            x = area.width() - 100;
            width = room - 40;
            expected = QRect(area.width() - width, 40, width, 200);
        } else if (kind == QLatin1String("least")) {
            window->setMinimumWidth(room + 60);
            expected = QRect(column - 60, 40, room + 60, 200);
        } else if (kind == QLatin1String("over")) {
            x = column - 100;
            width = area.width() - 50;
            expected = QRect(area.width() - width, 40, width, 200);
        }
        const QByteArray bytes = Record([&](QDataStream& out) {
            out << qint16(1101) << x << qint16(1102) << qint32(40) << qint16(1103) << width << qint16(1104)
                << qint32(200) << qint16(1114);
        });
        QCOMPARE(Load(window, bytes), CPradovalWindow::LoadOk);
        QCOMPARE(window->geometry(), expected);
    }

    void aRecordTheReaderCannotFollowLeavesTheGeometryAlone_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("title");
        const QByteArray title = Record([](QDataStream& out) { out << qint16(1100) << QStringLiteral("Notes"); });
        QTest::newRow("ends after the title") << title << CPradovalWindow::LoadCutShort << "Notes";
        QTest::newRow("ends inside a number")
            << title + QByteArray::fromHex("044d0000") << CPradovalWindow::LoadCutShort << "Notes";
        QTest::newRow("ends inside the title")
            << QByteArray::fromHex("044c0000000a00410042") << CPradovalWindow::LoadCutShort << "before";
        // A tag of another record: what follows it cannot be told from tags.
        QTest::newRow("unknown tag") << title + QByteArray::fromHex("04570000000a044d00000028044e0000003c045a")
                                     << CPradovalWindow::LoadUnknownTag << "Notes";
        QTest::newRow("nothing at all") << QByteArray() << CPradovalWindow::LoadCutShort << "before";
    }
    void aRecordTheReaderCannotFollowLeavesTheGeometryAlone()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, result);
        QFETCH(QString, title);
        ShellFixture f;
        CPradovalWindow* window = AddWindow(f.wm());
        window->setWindowTitle(QStringLiteral("before"));
        window->setGeometry(100, 40, 320, 240);
        QCOMPARE(Load(window, bytes), result);
        QCOMPARE(window->windowTitle(), title);
        QCOMPARE(window->geometry(), QRect(100, 40, 320, 240));
    }

    void movesAndResizesSnapToTheGridWhileTheSwitchIsOn()
    {
        ShellFixture f;
        QVERIFY(f.wm().AlignToGrid());
        CPradovalWindow* window = AddWindow(f.wm());
        window->resize(300, 200);

        window->move(47, 133);
        QCOMPARE(window->pos(), QPoint(40, 120));
        window->move(-5, 30);
        QCOMPARE(window->pos(), QPoint(-5, 30));
        window->resize(419, 301);
        QCOMPARE(window->size(), QSize(400, 300));

        // The Align to Grid action switches it off.
        f.window->updateActions();
        MultiAction* align = f.Action(KeyAlignToGrid);
        QVERIFY(align->isChecked());
        align->toggle();
        QVERIFY(!f.wm().AlignToGrid());
        window->move(47, 133);
        QCOMPARE(window->pos(), QPoint(47, 133));
        window->resize(419, 301);
        QCOMPARE(window->size(), QSize(419, 301));
    }

    void aMaximisedWindowFillsTheAreaWhateverTheGrid()
    {
        ShellFixture f;
        CPradovalWindow* window = AddWindow(f.wm());
        window->showMaximized();
        QTRY_COMPARE(window->size(), f.wm().viewport()->size());
    }

    void aNewWindowHasNoSystemMenuAndAnEmptyIcon()
    {
        ShellFixture f;
        CPradovalWindow* window = AddWindow(f.wm());
        QVERIFY(window->systemMenu()->actions().isEmpty());
        QVERIFY(!window->windowIcon().isNull());
        const QImage icon = window->windowIcon().pixmap(16, 16).toImage();
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x)
                QCOMPARE(qAlpha(icon.pixel(x, y)), 0);
    }

    void aWindowThatChangesSavedDataMarksTheWorkspaceUnsaved()
    {
        ShellFixture f;
        CPradovalWindow* window = AddWindow(f.wm());
        QVERIFY(!f.wm().hasDataToSave());
        window->notifyHasNewDataToSave();
        QVERIFY(f.wm().hasDataToSave());
    }
};

QTEST_MAIN(WindowBaseTest)
#include "tst_window_base.moc"
