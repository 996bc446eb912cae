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

}  // namespace ToolkitSetup
