// ListBoxKeyText: the key texts that the list box hands to its key handlers.

#pragma once

#include <QString>

class QKeyEvent;

// The one-character text by which the list box reports a key: the typed character, or
// a control character for keys that type none: Backspace "\b" (8), Tab and Backtab "\t"
// (9), Return and Enter "\r" (13), Escape "\x1b" (27), Delete "\x7f" (127), and Control
// with a letter the matching code from 1 to 26. Keys that have no character, such as the
// arrow keys or a modifier on its own, give an empty text and are not reported.
QString ListBoxKeyText(const QKeyEvent& event);
