#pragma once

class QColor;
class QPalette;
class QToolBar;
class QWidget;

// The palette of a window's own tool-bar strip and of the button that folds
// it: every frame and background role in the window's tool-bar colour.
QPalette WindowToolBarPalette(const QColor& background);

// A window's own tool-bar strip (the graph's, the table's): flat, fixed in
// place, 24-pixel pictures, in that palette.
QToolBar* NewWindowToolBar(QWidget& parent, const QColor& background);
