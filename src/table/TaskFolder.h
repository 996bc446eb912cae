// The task folder "Aufgaben" next to the program, and the folder the open and save dialogs
// start in.
#pragma once

#include <QString>

#include "platform/base/FolderItem.h"

namespace TaskFolder {

// The folder "Aufgaben" in the folder that holds the program; it need not exist.
FolderItem Folder();

// Where the open and save dialogs start: the folder of the task file last read or saved
// in this run, before that (or once that folder is gone) the task folder; empty, so that
// the dialog takes its own default, when neither exists.
QString DialogStart();

// Notes the folder of a task file just read or saved.
void Remember(const FolderItem& file);

// Forgets the noted folder, as at start-up.
void Forget();

}  // namespace TaskFolder
