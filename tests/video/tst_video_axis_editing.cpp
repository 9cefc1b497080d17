// What the mouse does to a video analysis's axis and object rectangle: which
// press starts which drag (by tool, by place, during a tracking or not), how a
// drag moves the axis, and which rectangle becomes the object's template.
// The axis hit areas are those of VideoGeometry (tested there).

#include "TestMetaType.h"
#include "video/VideoAxisEditor.h"

#include <QTest>

// Press is used as a test data column, and QtTest keeps column values in QVariant, so the type
// must be registered with Qt's meta-type system.
VELMO_TEST_METATYPE(CVideoAxisEditor::Press)

class VideoAxisEditingTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest pairs this slot with the test of the same name without _data and runs that test once
    // per row. Column names and types here must match the QFETCH calls there.
    void aPressStartsTheDragOfWhatItHits_data()
    {
        QTest::addColumn<bool>("objectTool");
        QTest::addColumn<QPoint>("at"); // video pixels; the axis is level at (30, 100)
        QTest::addColumn<bool>("tracking");
        QTest::addColumn<CVideoAxisEditor::Press>("press");
        QTest::newRow("origin") << false << QPoint(30, 100) << false << CVideoAxisEditor::Press::AxisDrag;
        QTest::newRow("x axis line") << false << QPoint(150, 100) << false << CVideoAxisEditor::Press::AxisDrag;
        QTest::newRow("elsewhere") << false << QPoint(150, 20) << false << CVideoAxisEditor::Press::Nothing;
        // Same point as the first row: tracking alone turns the axis drag into Nothing.
        QTest::newRow("origin while tracking") << false << QPoint(30, 100) << true << CVideoAxisEditor::Press::Nothing;
        // The object tool takes precedence even right on the origin, where a press without a tool
        // would drag the axis.
        QTest::newRow("object tool on the axis") << true << QPoint(30, 100) << false
                                                 << CVideoAxisEditor::Press::ObjectDrag;
        // Tracking blocks axis drags only; an object drag still starts.
        QTest::newRow("object tool while tracking") << true << QPoint(150, 20) << true
                                                    << CVideoAxisEditor::Press::ObjectDrag;
    }
    void aPressStartsTheDragOfWhatItHits()
    {
        QFETCH(bool, objectTool);
        QFETCH(QPoint, at);
        QFETCH(bool, tracking);
        QFETCH(CVideoAxisEditor::Press, press);
        CVideoAxisEditor editor;
        editor.SetAxis(QPoint(30, 100), 0);
        if (objectTool)
            editor.ToggleMode(CVideoAxisEditor::EditObject);
        // One point serves as both window and video position, because only the kind of drag is
        // checked and no move follows.
        QCOMPARE(editor.PressAt(at, at, tracking), press);
    }

    void toolsTakeTurns()
    {
        CVideoAxisEditor editor;
        editor.ToggleMode(CVideoAxisEditor::EditMoveAxis);
        // Choosing a second tool replaces the first rather than adding to it; toggling the active
        // tool again leaves none.
        editor.ToggleMode(CVideoAxisEditor::EditObject);
        QCOMPARE(editor.Mode(), int(CVideoAxisEditor::EditObject));
        editor.ToggleMode(CVideoAxisEditor::EditObject);
        QCOMPARE(editor.Mode(), int(CVideoAxisEditor::EditNone));
    }

    void draggingTheOriginMovesTheAxis()
    {
        CVideoAxisEditor editor;
        editor.SetAxis(QPoint(30, 100), 0);
        // The window position comes first, then the video position; here they differ by (5, 32).
        QCOMPARE(editor.PressAt(QPoint(35, 132), QPoint(30, 100), false), CVideoAxisEditor::Press::AxisDrag);
        QVERIFY(!editor.MoveTo(QPoint(35, 132), QPoint(30, 100))); // not moved: nothing to redraw
        QVERIFY(editor.MoveTo(QPoint(45, 142), QPoint(40, 110)));
        QCOMPARE(editor.Origin(), QPoint(40, 110));
        // Qt compares doubles with a relative tolerance, so against 0.0 only an exact zero passes:
        // moving the origin must not touch the angle.
        QCOMPARE(editor.Angle(), 0.0);
        // Ending an axis drag returns false, unlike an object drag, and needs neither a real
        // mapping nor a picture.
        QVERIFY(!editor.Release([](QPoint p) { return p; }, QImage()));
        QVERIFY(!editor.MoveTo(QPoint(60, 160), QPoint(60, 160))); // released: no drag
        QCOMPARE(editor.Origin(), QPoint(40, 110));
    }

    void draggingTheLineTurnsTheAxis()
    {
        CVideoAxisEditor editor;
        editor.SetAxis(QPoint(30, 100), 0);
        QCOMPARE(editor.PressAt(QPoint(150, 100), QPoint(150, 100), false), CVideoAxisEditor::Press::AxisDrag);
        // Up and right at 45 degrees (Y up).
        QVERIFY(editor.MoveTo(QPoint(80, 50), QPoint(80, 50)));
        // The pointer is 50 right of and 50 above the origin, hence 45 degrees; the origin stays
        // put as the pivot.
        QCOMPARE(editor.Origin(), QPoint(30, 100));
        QVERIFY(qAbs(editor.Angle() - 45.0) < 0.01);
    }

    void theObjectIsTheDraggedRectangleInsideTheFrame_data()
    {
        QTest::addColumn<QPoint>("from"); // window coordinates; video = window - (5, 32)
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<QRect>("object");
        // The moving corner runs ahead of the pointer by its last step: one
        // move from the press doubles the drag.
        QTest::newRow("inside") << QPoint(15, 42) << QPoint(20, 47) << true << QRect(QPoint(10, 10), QPoint(20, 20));
        // In video pixels the press is (60, 40) and the move (75, 58), a step of (15, 18). The
        // corner would run on to (90, 76) and is cut to (79, 59), the last pixel of the 80 x 60
        // frame.
        QTest::newRow("cut at the frame") << QPoint(65, 72) << QPoint(80, 90) << true
                                          << QRect(QPoint(60, 40), QPoint(79, 59));
        QTest::newRow("a click") << QPoint(15, 42) << QPoint(15, 42) << false << QRect(QPoint(10, 10), QPoint(10, 10));
        // The step of 18 takes the corner from y 28 to 46, but the width stays 1, so nothing is
        // selected although the rectangle is still reported.
        QTest::newRow("one pixel wide") << QPoint(15, 42) << QPoint(15, 60) << false
                                        << QRect(QPoint(10, 10), QPoint(10, 46));
    }
    void theObjectIsTheDraggedRectangleInsideTheFrame()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(bool, selected);
        QFETCH(QRect, object);
        const QPoint pictureAt(5, 32);
        QImage frame(80, 60, QImage::Format_RGB32);
        frame.fill(Qt::darkGray);
        CVideoAxisEditor editor;
        editor.ToggleMode(CVideoAxisEditor::EditObject);
        editor.PressAt(from, from - pictureAt, false);
        editor.MoveTo(to, to - pictureAt);
        // Release is true for every row, even a click, so it does not tell whether an object was
        // selected.
        QVERIFY(editor.Release([&](QPoint p) { return p - pictureAt; }, frame));
        QCOMPARE(editor.ObjectSelected(), selected);
        QCOMPARE(editor.ObjectRect(), object);
        // QRect built from two corners includes both, so the first row's template is 11 x 11. A
        // null QImage has size (0, 0), whereas a default QSize() would be (-1, -1).
        QCOMPARE(editor.ObjectTemplate().size(), selected ? object.size() : QSize(0, 0));
        editor.ClearObject();
        QVERIFY(!editor.ObjectSelected());
        QVERIFY(editor.ObjectTemplate().isNull());
    }
};

// The Q_OBJECT class is defined in this source file, so its moc output must be included after it.
QTEST_MAIN(VideoAxisEditingTest)
#include "tst_video_axis_editing.moc"
