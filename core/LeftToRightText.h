#pragma once

#include <QString>

// Left-to-right text among the words of a right-to-left language. There the
// words' direction turns what stands beside them: a path "/dev/ttyACM0" shows
// as "dev/ttyACM0/", a command's options change places. Such text is set apart
// as a Unicode isolate, which reads as written whatever surrounds it.

// The text as a left-to-right isolate, whatever the language; an empty text
// stays empty.
QString LeftToRightIsolate(const QString& text);

// Text that must read as written (a list of sample numbers and ranges, "41–100,
// 120"), set apart as left-to-right text while the program is laid out right to
// left, and as it is otherwise.
QString AsWrittenText(const QString& text);

// A file or port path, or a command, as a message shows it: in the system's
// separators, and set apart as left-to-right text while the program is laid
// out right to left (the start lays it out so for a right-to-left language,
// whose catalogue then gives the words around it).
QString PathText(const QString& pathOrCommand);
