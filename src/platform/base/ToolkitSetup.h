// What the process and the toolkit are given at start-up, before the first window.

#pragma once

namespace ToolkitSetup {

// A write past the system's limit on file size fails with an error instead of ending
// the program (the system's default answer to such a write).
void IgnoreFileSizeSignal();

// The toolkit's own texts (context menus, dialog buttons) in German, whatever the
// system's language. Needs the application object. Without the toolkit's translation
// files they stay English.
void LoadGermanTranslations();

// The toolkit's own messages (its debug, information, warning and critical notes, such
// as fonts that lack support for a script) go to the debug log instead of the terminal,
// for the life of the object: silent unless the debug log is switched on. The debug log's
// own lines and fatal messages take the toolkit's usual way. Only the program installs
// it; a test framework keeps its own handler.
class ToolkitMessagesToDebugLog {
  public:
    ToolkitMessagesToDebugLog();
    ~ToolkitMessagesToDebugLog();
    ToolkitMessagesToDebugLog(const ToolkitMessagesToDebugLog&) = delete;
    ToolkitMessagesToDebugLog& operator=(const ToolkitMessagesToDebugLog&) = delete;
};

}  // namespace ToolkitSetup
