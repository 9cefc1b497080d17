#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

#include <functional>

// What the user places on a video-analysis picture with the mouse: the axis
// system (origin in video pixels, angle in degrees, shown or hidden) and the
// object rectangle whose picture an automatic tracking looks for. It keeps the
// edit tool chosen and the drag under way; the window hands it the pointer in
// window coordinates and in video pixels.
class CVideoAxisEditor
{
public:
    enum EditMode { EditNone = 0, EditMoveAxis = 1, EditAxisAngle = 2, EditObject = 3 };
    // What a press on the picture started.
    enum class Press { Nothing, ObjectDrag, AxisDrag };

    // A tool chosen twice is put down again; choosing one puts down another.
    void ToggleMode(EditMode mode) { m_editMode = m_editMode == mode ? EditNone : mode; }
    void PutDownTool() { m_editMode = EditNone; }
    int Mode() const { return m_editMode; }

    QPoint Origin() const { return m_axisOrigin; }
    double Angle() const { return m_axisAngle; }
    bool Visible() const { return m_axisVisible; }
    void ToggleVisible() { m_axisVisible = !m_axisVisible; }
    void SetAxis(QPoint origin, double angle)
    {
        m_axisOrigin = origin;
        m_axisAngle = angle;
    }
    // The axis of a new video frameHeight pixels high: near its lower left corner, level.
    void PlaceFor(int frameHeight) { SetAxis(QPoint(30, int(0.8 * frameHeight)), 0); }

    QRect ObjectRect() const { return m_objectRect; }
    bool ObjectSelected() const { return m_objectSelected; }
    const QImage& ObjectTemplate() const { return m_objectTemplate; }
    void ClearObject();

    // A press at windowPos (videoPos in video pixels): the object tool starts a
    // rectangle; otherwise, unless a tracking runs, a press on the origin moves
    // the axis and one on the X axis line turns it.
    Press PressAt(QPoint windowPos, QPoint videoPos, bool tracking);
    // Carries a drag on; true when the picture must be drawn again.
    bool MoveTo(QPoint windowPos, QPoint videoPos);
    // Ends a drag. True when it was the object rectangle's: the rectangle,
    // mapped to video pixels by toVideo, cut from frame is the object's
    // template when it is at least 2 x 2 pixels.
    bool Release(const std::function<QPoint(QPoint)>& toVideo, const QImage& frame);
    // The pointer's shape over videoPos.
    Qt::CursorShape CursorAt(QPoint videoPos, bool tracking) const;

    // Over a picture of the frame (of size frame) scaled to picture's size:
    // the axis, when shown.
    void DrawAxis(QImage* picture, QSize frame) const;
    // The rectangle being dragged (window coordinates; the picture is at
    // pictureAt in the window).
    void DrawObjectSelection(QImage* picture, QPoint pictureAt) const;
    // The template chosen, top left.
    void DrawObjectTemplate(QImage* picture) const;

private:
    enum Drag { DragNone = 0, DragOrigin = 1, DragAngle = 2, DragObject = 3 };

    QPoint m_axisOrigin = QPoint(30, 400);
    double m_axisAngle = 0;
    bool m_axisVisible = true;
    int m_editMode = EditNone;
    int m_mouseAction = DragNone;
    QPoint m_pressPos;
    QPoint m_lastMousePos;
    QRect m_objectRect = QRect(QPoint(0, 0), QPoint(-1, -1));
    bool m_objectSelected = false;
    QImage m_objectTemplate;
};
