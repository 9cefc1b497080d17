#pragma once

#include <QString>

// Units and numbers among the words of a right-to-left language. There the
// words' direction lays out a unit ("°C") or a signed number ("-18.891") that
// stands beside them backwards ("C°", "18.891-"); each is set apart as
// left-to-right text (a Unicode isolate), which reads as written whatever
// surrounds it. Under a left-to-right language the texts stay as they are.
// Paths and commands in messages go through PathText (core/LeftToRightText.h),
// which the layers below the windows use too.

// The text as a left-to-right isolate under a right-to-left language; an empty
// text stays empty.
QString LeftToRight(const QString& text);

// "name (unit)" with the unit set apart; the name alone when there is no unit.
QString NameWithUnit(const QString& name, const QString& unit);

// The text without its direction controls (the isolates above, the embeddings
// and overrides, and the marks U+200E, U+200F and U+061C), which show nothing:
// what is measured of a text is its letters. Qt lays a control out in a
// fallback face that has a glyph for it (on a desktop, Noto Sans Mono has the
// isolates), whose line is taller than the label's font's.
QString VisibleText(const QString& text);
