#pragma once

// Printing on a printer that may print into a file (a PDF chosen in the print
// dialog): the file is written whole or not at all, as every file the
// program writes. Qt's PDF printer writes the file itself and reports no
// failure, so it is given a pipe to print into, and the file is written from
// what came through it.

#include <functional>

class CPromptService;
class QPrinter;
class QWidget;

// Paints through paint on printer. A printer that prints into a file leaves
// the file that was there as it was when the new one could not be written,
// and the user is told why, in a message that names the file (parent: the
// message's window); false then. Nothing is written when nothing was printed.
bool CheckedPrint(QPrinter& printer, CPromptService& prompts, QWidget* parent,
    const std::function<void(QPrinter*)>& paint);
