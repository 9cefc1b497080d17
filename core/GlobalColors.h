#pragma once

#include <QColor>
#include <QString>
#include <atomic>

// The plot colours that new series take in turn (see GetNextGlobalColor).
extern const QColor colorsTable[35];
extern const int colorTableSize;

// Running position in colorsTable; only GetNextGlobalColor advances it. Atomic
// because series are created on the GUI thread and on a logger's data thread.
extern std::atomic<int> globalColorIndex;

// Fixed colours of the graph window.
extern const QColor gridBlue;
extern const QColor gridOrange;
extern const QColor xScaleTextColor;
extern const QColor xScaleColor;
extern const QColor toolbarBackColor;
extern const QColor topBarColor;

// Fixed colour of the table window.
extern const QColor table_toolbarBackColor;

// Version text of the about box, shown joined by full stops (v4.20.06).
extern const QString pv_majorVer;
extern const QString pv_minorVer;
extern const QString pv_build;
