#pragma once

#include <QLabel>

// The picture of a video window. Mouse input is left to the widget underneath,
// which does the window's mouse handling.
class CVideoImageLabel : public QLabel
{
    Q_OBJECT

public:
    explicit CVideoImageLabel(QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};
