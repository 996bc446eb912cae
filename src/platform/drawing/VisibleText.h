// VisibleHead and VisibleTail: long texts cut down to what a box of a given width can show.

#pragma once

#include <QString>
#include <functional>

// The part of a text that a box `room` pixels wide can show, so that a text of any
// length costs no more to measure or draw than the box can take.
//
// A text of at most room + 64 characters comes back whole. A longer one is cut: a text
// that starts at the box's left edge keeps its head, one aligned to the right edge its
// tail. The part kept is at least `room` pixels wide, by the sum of its measured chunks,
// or holds room + 64 characters (characters narrower than a pixel would show nothing
// more), so drawn where the whole text would start or end it shows the same in the box.
// Surrogate pairs are never split.
using TextWidthOf = std::function<double(const QString& text)>;
QString VisibleHead(const QString& text, double room, const TextWidthOf& widthOf);
QString VisibleTail(const QString& text, double room, const TextWidthOf& widthOf);
