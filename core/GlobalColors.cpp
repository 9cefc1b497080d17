/*
 * Holds the single definitions of the shared plot palette, the position in it, the fixed window
 * colours and the version text. The header's extern declarations give these constants external
 * linkage, which const alone would not.
 */
#include "core/GlobalColors.h"

const QColor colorsTable[35] = {
    QColor(0, 158, 152),
    QColor(234, 117, 177),
    QColor(238, 181, 0),
    QColor(144, 64, 214),
    QColor(81, 182, 238),
    QColor(238, 120, 41),
    QColor(10, 113, 197),
    QColor(238, 220, 89),
    QColor(216, 54, 174),
    QColor(228, 171, 128),
    QColor(96, 185, 179),
    QColor(223, 76, 33),
    QColor(126, 117, 173),
    QColor(231, 148, 25),
    QColor(0, 161, 222),
    QColor(221, 52, 96),
    QColor(173, 128, 176),
    QColor(163, 117, 8),
    QColor(159, 206, 208),
    QColor(2, 158, 161),
    QColor(197, 50, 55),
    QColor(1, 110, 54),
    QColor(164, 31, 200),
    QColor(77, 151, 12),
    QColor(134, 47, 0),
    QColor(0, 97, 162),
    QColor(193, 97, 19),
    QColor(8, 159, 48),
    QColor(122, 38, 43),
    QColor(0, 138, 178),
    QColor(95, 103, 51),
    QColor(202, 55, 0),
    QColor(4, 161, 121),
    QColor(47, 89, 190),
    QColor(72, 28, 27),
};
// Must equal the length of colorsTable; a new colour means changing the array bound here and in
// the header too.
const int colorTableSize = 35;
std::atomic<int> globalColorIndex {0};

const QColor gridBlue(168, 211, 231);
const QColor gridOrange(233, 211, 135);
const QColor xScaleTextColor(48, 48, 48);
const QColor xScaleColor(128, 128, 128);
const QColor toolbarBackColor(192, 192, 192);
const QColor topBarColor(232, 232, 232);
// The same grey as toolbarBackColor but a separate constant, so either can change alone.
const QColor table_toolbarBackColor(192, 192, 192);

const QString pv_majorVer = QStringLiteral("v4");
const QString pv_minorVer = QStringLiteral("20");
// Kept as text so that the leading zero survives.
const QString pv_build = QStringLiteral("06");
