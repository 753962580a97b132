#pragma once

// What a program with windows sets before its application object exists: the web
// engine's settings, the Chinese locale, and the real message boxes as the standard dialogs.
namespace WidgetEnvironment {
void prepare();
}
